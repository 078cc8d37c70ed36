/*
 * Checks the metafile reader in two stages: Metafile::parse() on whole, cut and damaged data, then
 * play() on a canvas whose pixels are compared before and after. The embedded fly and spider serve
 * for the frame, cuts, coverage and colours. Small files from MetafileBytes serve where exact
 * coordinates or a single broken record matter. Damaged inputs go through parse() alone, so their
 * faults must be found before anything is drawn.
 */
#include "common/fake_platform.h"
#include "damage_case.h"
#include "image_checks.h"
#include "metafile_bytes.h"
#include "platform/game_error.h"
#include "platform/metafile_player.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

using F = MetafileFunction;

QByteArray asset(const char* name)
{
    return readFile(QStringLiteral(":/assets/") + name);
}

// Paints on a copy, so `before` stays as it was and can be compared with the result.
QImage played(const Metafile& picture, const QImage& before, const QRect& target)
{
    QImage image = before;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.play(painter, target);
    return image;
}

TEST(MetafileAssets, BothPicturesHaveTheirFrame)
{
    for (const char* name : {"fly.wmf", "spider.wmf"}) {
        SCOPED_TRACE(name);
        const Metafile picture = Metafile::parse(asset(name));
        // At 25.4 mm to the inch, 69.85 mm is 2.75 inches.
        EXPECT_NEAR(picture.frameMillimetres().width(), 69.85, 0.005);
        EXPECT_NEAR(picture.frameMillimetres().height(), 53.97, 0.005);
    }
}

TEST(MetafileAssets, EveryCutIsRejected)
{
    for (const char* name : {"fly.wmf", "spider.wmf"}) {
        const QByteArray whole = asset(name);
        // Without this, an asset that failed to load would give a loop of no rounds and a test
        // that passes.
        ASSERT_FALSE(whole.isEmpty()) << name;
        // Runs from no bytes up to one byte short of the whole, so even a missing last byte must
        // be noticed.
        for (qsizetype size = 0; size < whole.size(); ++size)
            EXPECT_THROW(Metafile::parse(whole.first(size)), GameError) << name << " cut at " << size;
    }
}

// `data` is a copy of its own, so the caller's bytes keep their value; `at` must lie inside it.
QByteArray withByte(QByteArray data, qsizetype at, char value)
{
    data[at] = value;
    return data;
}

// The expected words tell which check fired, so the rest of each input has to get past the checks
// before it. For example, the bad checksum flips one bit of the checksum and leaves key and frame
// alone. The raw bytes after the polygon claim a record of 256 words where 3 remain, and 40 points
// need 80 words where 4 follow the count. New objects are expected to fill slots from 0, so the
// deleted brush is object 0, and a pen after a brush overflows a table of one.
const DamageCase badMetafiles[] = {
    {"empty", [] { return QByteArray(); }, "too short"},
    {"headers only, cut", [] { return MetafileBytes().end().bytes().first(firstRecordAt - 1); }, "too short"},
    {"bad key", [] { return withByte(asset("fly.wmf"), placeableKeyAt, 0); }, "not a placeable metafile"},
    {"bad checksum", [] { QByteArray d = asset("fly.wmf"); return withByte(d, placeableChecksumAt, char(d[placeableChecksumAt] ^ 1)); }, "checksum"},
    {"empty frame", [] { MetafileBytes m; m.right = 0; return m.end().bytes(); }, "frame is empty"},
    {"wrong metafile header", [] { return withByte(MetafileBytes().end().bytes(), 22 + 2, 5); }, "metafile header"},
    {"record size past end", [] { return MetafileBytes().record(F::Polygon, {1, 0, 0}).bytes() + QByteArray("\x00\x01\x00\x00\x02\x01", 6); }, "wrong size"},
    {"record size past end of a whole file", [] { return withByte(MetafileBytes().record(F::SetBkMode, {1}).end().bytes(), firstRecordAt, 40); }, "wrong size"},
    {"record size of zero", [] { return withByte(MetafileBytes().record(F::SetBkMode, {1}).end().bytes(), firstRecordAt, 0); }, "wrong size"},
    {"object never created", [] { return MetafileBytes().record(F::SelectObject, {2}).end().bytes(); }, "object 2"},
    {"object past the table", [] { return MetafileBytes(2).record(F::SelectObject, {7}).end().bytes(); }, "object 7"},
    {"object used after deleting it", [] { return MetafileBytes().solidBrush(1, 2, 3).record(F::DeleteObject, {0}).record(F::SelectObject, {0}).end().bytes(); }, "object 0"},
    {"more objects than declared", [] { return MetafileBytes(1).solidBrush(1, 2, 3).solidPen(1, 1, 2, 3).end().bytes(); }, "more objects"},
    {"points past the record", [] { return MetafileBytes().record(F::Polygon, {40, 1, 1, 2, 2}).end().bytes(); }, "too short"},
    {"pen cut short", [] { return MetafileBytes().record(F::CreatePenIndirect, {0, 1}).end().bytes(); }, "too short"},
    {"ellipse cut short", [] { return MetafileBytes().record(F::Ellipse, {1, 2}).end().bytes(); }, "too short"},
    {"window without size", [] { return MetafileBytes().record(F::SetWindowExt, {0, 100}).end().bytes(); }, "no size"},
    {"missing end record", [] { return MetafileBytes().record(F::SetBkMode, {1}).bytes(); }, "end record"},
};

class DamagedMetafile : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedMetafile, IsRejectedWithItsReason)
{
    // Hands over parse() itself as the reader: a short ellipse or an unknown object must fail
    // here, without a call to play().
    expectRejected(GetParam(), Metafile::parse, "The metafile picture cannot be read: ");
}

// caseName turns spaces and commas into underscores, as test names need, so two rows must not
// differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(Pictures, DamagedMetafile, testing::ValuesIn(badMetafiles), caseName);

// The fly at its size on the wall and the spider at its own, each also larger.
struct Placement {
    const char* name;
    // In canvas pixels; the picture is stretched to fill it, whatever the proportions of its own
    // frame.
    QRect target;
};

class PlayedAsset : public testing::TestWithParam<Placement> {};

TEST_P(PlayedAsset, PaintsInsideItsTargetAndNoBackground)
{
    const QRect target = GetParam().target;
    // Leaves bare canvas past the right and bottom edges, where stray paint would show: for the
    // target 30,12 of 57 x 77, right() is 86 and the canvas 117 wide, so 30 columns remain.
    const QImage before = canvas(target.right() + 31, target.bottom() + 23);
    const QImage after = played(Metafile::parse(asset(GetParam().name)), before, target);

    // Counts single changed pixels, so even a faint antialiased edge outside the target fails.
    EXPECT_EQ(changedOutside(before, after, target), 0);
    // The corners of the target show what lay there before.
    for (const QPoint corner : {target.topLeft(), target.topRight(), target.bottomLeft(), target.bottomRight()})
        EXPECT_EQ(after.pixel(corner), before.pixel(corner));
    // Both are black creatures.
    EXPECT_GT(pixelsLike(after, target, Qt::black), target.width() * target.height() / 10);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PlayedAsset,
                         testing::Values(Placement{"fly.wmf", QRect(30, 12, 57, 77)},
                                         Placement{"fly.wmf", QRect(5, 9, 285, 385)},
                                         Placement{"spider.wmf", QRect(17, 40, 105, 105)},
                                         Placement{"spider.wmf", QRect(3, 3, 400, 400)}));

TEST(MetafilePlay, SpiderHasYellowAndRedEyesNearItsLowerEnd)
{
    const QRect target(0, 0, 210, 210);
    const QImage image = played(Metafile::parse(asset("spider.wmf")), canvas(210, 210), target);
    // The halves meet without overlap: rows 0 to 104 and rows 105 to 209.
    const QRect upperHalf(0, 0, 210, 105), lowerHalf(0, 105, 210, 105);
    // With a tolerance of 40, yellow needs green of at least 190 and red needs green of at most
    // 40, so no pixel counts as both.
    EXPECT_GT(pixelsLike(image, lowerHalf, QColor(255, 230, 0), 40), 30);
    EXPECT_GT(pixelsLike(image, lowerHalf, QColor(220, 0, 0), 40), 10);
    EXPECT_EQ(pixelsLike(image, upperHalf, QColor(255, 230, 0), 40), 0);
    EXPECT_EQ(pixelsLike(image, upperHalf, QColor(220, 0, 0), 40), 0);
}

// The window of a metafile maps onto the whole target, x to x and y to y.
TEST(MetafilePlay, WindowMapsOntoTheTarget)
{
    // The window spans x 100 to 500 and y 200 to 300. On a target of 80 x 40 that is 0.2 pixels
    // per unit across and 0.4 down, so swapped axes would show. The polygon lands on x 10 to 50, y
    // 20 to 60, and the ellipse on x 50 to 90, y 40 to 60.
    const QByteArray data = MetafileBytes()
                                .record(F::SetWindowOrg, {200, 100}) // y, x
                                .record(F::SetWindowExt, {100, 400}) // height, width
                                .solidBrush(255, 0, 0)
                                .record(F::SelectObject, {0})
                                .record(F::CreatePenIndirect, {5, 0, 0, 0, 0}) // no outline
                                .record(F::SelectObject, {1})
                                // the left half of the window, as a polygon
                                .record(F::Polygon, {4, 100, 200, 300, 200, 300, 300, 100, 300})
                                // the bottom right quarter, as an ellipse: bottom, right, top, left
                                .record(F::Ellipse, {300, 500, 250, 300})
                                .end()
                                .bytes();
    const QRect target(10, 20, 80, 40);
    const QImage image = played(Metafile::parse(data), canvas(100, 70), target);
    const QColor red(255, 0, 0);
    // The areas keep 2 pixels off the shape edges, where antialiasing blends colours and a
    // tolerance of 0 would fail.
    EXPECT_EQ(pixelsLike(image, QRect(12, 22, 36, 36), red, 0), 36 * 36);  // left half
    EXPECT_EQ(pixelsLike(image, QRect(52, 22, 36, 16), red, 0), 0);        // top right quarter
    // The ellipse is centred on 70,50, and this square reaches 4 pixels from there each way, well
    // inside its radii of 20 and 10.
    EXPECT_EQ(pixelsLike(image, QRect(66, 46, 8, 8), red, 0), 8 * 8);      // middle of bottom right
}

TEST(MetafilePlay, StaysInsideTheTargetWhereShapesReachPastTheWindow)
{
    // The ellipse spans -500 to 1500 by -500 to 1300 around a frame of 1000 x 800. A frame corner
    // lies 500 and 400 from its centre, with radii 1000 and 900: 0.25 + 0.20 is below 1, so the
    // whole frame is covered.
    const QByteArray data = MetafileBytes()
                                .solidBrush(255, 0, 0)
                                .record(F::SelectObject, {0})
                                .solidPen(300, 0, 0, 255)
                                .record(F::SelectObject, {1})
                                .record(F::Ellipse, {1300, 1500, -500, -500})
                                .record(F::Polyline, {2, -300, 400, 1300, 400})
                                .end()
                                .bytes();
    const QRect target(20, 30, 50, 40);
    const QImage before = canvas(90, 100);
    const QImage after = played(Metafile::parse(data), before, target);
    EXPECT_EQ(changedOutside(before, after, target), 0);
    EXPECT_EQ(pixelsLike(after, target, canvasColour, 0), 0); // all of it painted
}

TEST(MetafilePlay, OpaqueBackgroundModePaintsNoBackground)
{
    const QByteArray data = MetafileBytes()
                                .record(F::SetBkMode, {2}) // opaque
                                .solidBrush(0, 0, 0)
                                .record(F::SelectObject, {0})
                                .record(F::Ellipse, {500, 600, 300, 400})
                                .end()
                                .bytes();
    const QRect target(0, 0, 100, 80);
    const QImage before = canvas(100, 80);
    const QImage after = played(Metafile::parse(data), before, target);
    // At a tenth of a pixel per unit the ellipse covers x 40 to 60 and y 30 to 50; the allowed
    // area adds a one-pixel margin for its outline. A filled background would change pixels beyond
    // it.
    EXPECT_EQ(changedOutside(before, after, QRect(39, 29, 22, 22)), 0);
    // A filled circle 20 pixels across has about 314 pixels, so 200 leaves room for blended edges.
    EXPECT_GT(pixelsLike(after, target, Qt::black), 200);
}

TEST(MetafilePlay, HollowBrushAndNullPenPaintNothing)
{
    // Brush style 1 is hollow and pen style 5 draws no line, even with a width of 9. Both shapes
    // reach the edges of the frame, so a default brush or pen left in use would mark the canvas.
    const QByteArray data = MetafileBytes()
                                .record(F::CreateBrushIndirect, {1, 0, 0, 0})
                                .record(F::SelectObject, {0})
                                .record(F::CreatePenIndirect, {5, 9, 0, 0, 0})
                                .record(F::SelectObject, {1})
                                .record(F::Polygon, {3, 0, 0, 1000, 0, 500, 800})
                                .record(F::Ellipse, {800, 1000, 0, 0})
                                .end()
                                .bytes();
    const QImage before = canvas(60, 50);
    EXPECT_EQ(played(Metafile::parse(data), before, QRect(0, 0, 60, 50)), before);
}

} // namespace
