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

TEST(WallJpeg, EmbeddedWallDecodesAtFullSize)
{
    const QImage wall = decodeJpeg(wallJpeg());
    EXPECT_EQ(wall.size(), QSize(1024, 768));
    EXPECT_EQ(wall.format(), QImage::Format_RGB32); // drawn as it is, with no converted copy
    // Grey tiles: no pixel strays far from grey.
    for (int y = 0; y < wall.height(); y += 7) {
        for (int x = 0; x < wall.width(); x += 7) {
            const QColor c = wall.pixelColor(x, y);
            ASSERT_LE(std::abs(c.red() - c.blue()), 16) << x << "," << y;
        }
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
    {"a side of no pixels", [] { return wallClaiming(1024, 0); }, ""},
};

class DamagedJpeg : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedJpeg, GivesAClearErrorAndPrintsNothing)
{
    testing::internal::CaptureStderr();
    expectRejected(GetParam(), decodeJpeg, "The JPEG picture cannot be read: ");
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
    }
}

} // namespace
