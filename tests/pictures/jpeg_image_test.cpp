#include "common/fake_platform.h"
#include "damage_case.h"
#include "platform/game_error.h"
#include "platform/jpeg_image.h"

#include <gtest/gtest.h>

namespace {

QByteArray wallJpeg()
{
    return readFile(":/assets/wall.jpg");
}

// The wall with the size in its frame header replaced, as a lying file would.
QByteArray wallClaiming(quint16 width, quint16 height)
{
    QByteArray data = wallJpeg();
    const qsizetype frame = data.indexOf("\xFF\xC0");
    if (frame < 0)
        return {};
    // Marker, length, precision, then height and width, big-endian.
    data[frame + 5] = char(height >> 8);
    data[frame + 6] = char(height & 0xFF);
    data[frame + 7] = char(width >> 8);
    data[frame + 8] = char(width & 0xFF);
    return data;
}

// The game carries the wall at the size it is drawn at.
TEST(WallJpeg, EmbeddedWallDecodesAtItsDrawnSize)
{
    const QImage wall = decodeJpeg(wallJpeg());
    EXPECT_EQ(wall.size(), QSize(896, 539));
    EXPECT_EQ(wall.format(), QImage::Format_RGB32); // drawn as it is, with no converted copy
    // Grey tiles: no pixel strays far from grey.
    for (int y = 0; y < wall.height(); y += 7) {
        for (int x = 0; x < wall.width(); x += 7) {
            const QColor c = wall.pixelColor(x, y);
            ASSERT_LE(std::abs(c.red() - c.blue()), 16) << x << "," << y;
        }
    }
}

// Decoded at the size it is drawn at on any screen (pixel ratios 2, 1.25,
// 1.1 and 1), the wall looks as the whole picture
// smoothly scaled to that size does, and is of the format drawn with no
// conversion.
TEST(WallJpeg, DecodesAtTheDrawnSizeAsTheScaledWholePicture)
{
    const QImage whole = decodeJpeg(wallJpeg());
    for (const QSize size : { QSize(1792, 1078), QSize(1120, 674), QSize(986, 593), QSize(896, 539) }) {
        const QImage wall = decodeJpeg(wallJpeg(), size);
        ASSERT_EQ(wall.size(), size);
        EXPECT_EQ(wall.format(), QImage::Format_RGB32);
        const QImage scaled = whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        long long difference = 0;
        int largest = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const int d = std::abs(qGray(wall.pixel(x, y)) - qGray(scaled.pixel(x, y)));
                difference += d;
                largest = std::max(largest, d);
            }
        // Bevel edges one pixel wide may land a pixel apart; the tiles match.
        EXPECT_LT(double(difference) / (size.width() * size.height()), 3.0) << size.width() << "x" << size.height();
        EXPECT_LT(largest, 128) << size.width() << "x" << size.height();
    }
}

const DamageCase badJpegs[] = {
    {"empty", [] { return QByteArray(); }, "Empty input"},
    {"not a JPEG", [] { return QByteArray("GIF89a this is no JPEG at all"); }, "Not a JPEG"},
    {"garbage", [] { return QByteArray(4096, '\x5A'); }, "Not a JPEG"},
    {"start marker only", [] { return QByteArray("\xFF\xD8", 2); }, ""},
    {"cut in the tables", [] { return wallJpeg().first(120); }, ""},
    {"cut in the picture", [] { return wallJpeg().first(wallJpeg().size() / 2); }, "Premature end"},
    {"cut before its end marker", [] { return wallJpeg().chopped(2); }, "Premature end"},
    {"damaged in the middle", [] { QByteArray d = wallJpeg(); d.replace(d.size() / 2, 64, QByteArray(64, '\xFF')); return d; }, ""},
    {"lying about its size", [] { return wallClaiming(60000, 60000); }, "too large"},
    {"a side of no pixels", [] { return wallClaiming(896, 0); }, ""},
};

class DamagedJpeg : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedJpeg, GivesAClearErrorAndPrintsNothing)
{
    testing::internal::CaptureStderr();
    for (const QSize size : { QSize(), QSize(896, 539) })
        expectRejected(GetParam(), [size](const QByteArray& data) { return decodeJpeg(data, size); },
                       "The JPEG picture cannot be read: ");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

INSTANTIATE_TEST_SUITE_P(Pictures, DamagedJpeg, testing::ValuesIn(badJpegs), caseName);

TEST(WallJpeg, EveryCutOfTheWallIsRejected)
{
    const QByteArray wall = wallJpeg();
    constexpr int cuts = 40;
    for (int cut = 0; cut < cuts; ++cut) {
        const qsizetype size = wall.size() * cut / cuts;
        EXPECT_THROW(decodeJpeg(wall.first(size)), GameError) << size;
        EXPECT_THROW(decodeJpeg(wall.first(size), QSize(896, 539)), GameError) << size;
    }
}

} // namespace
