/*
 * Draws the wall, fly and spider and checks the resulting pixels. The drawn() helper paints on a
 * transparent image, so alpha tells painted pixels from bare ones: the wall may leave none bare,
 * while the creatures must leave their corners bare. The wall is also compared with decodeJpeg()
 * run on the embedded file, and the address of its pixels shows whether they were copied.
 */
#include "image_checks.h"
#include "platform/jpeg_image.h"
#include "window/game_pictures.h"
#include "window/wall_pixels.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

QImage drawn(const PictureSource& picture, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.draw(painter, QRectF(QPointF(0, 0), size));
    return image;
}

TEST(GamePictures, WallCoversItsWholeRectangle)
{
    // A tolerance of 100 around 160 admits channels from 60 to 255, but pixelsLike() also demands
    // full alpha, so one uncovered pixel spoils the count.
    const QImage wall = drawn(*wallPicture(), QSize(896, 539));
    EXPECT_EQ(pixelsLike(wall, wall.rect(), QColor(160, 160, 160), 100), 896 * 539);
}

// At its drawn size, on a plain screen and on one of twice its density, the
// wall is the build's decoding of wall.jpg, shown from the program's own
// data; at any other size it is decoded then.
TEST(GamePictures, WallIsTheDecodedJpegShownWhereTheProgramHoldsIt)
{
    QFile jpeg(":/assets/wall.jpg");
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    const QByteArray data = jpeg.readAll();
    for (int ratio : { 1, 2 }) {
        const QImage wall = wallPicture()->drawn(QSize(896, 539), ratio).toImage();
        EXPECT_EQ(wall, decodeJpeg(data, QSize(896, 539) * ratio)) << ratio;
        const uchar* bits = wall.constBits();
        EXPECT_TRUE(bits >= tollivane_wall_pixels && bits < tollivane_wall_pixels_end) << "a copy at " << ratio;
    }
    // 448 x 270 at ratio 2 asks for 540 rows, one more than the wall's own 539; at 1.5 the 808.5
    // rows round up to 809.
    EXPECT_EQ(wallPicture()->drawn(QSize(448, 270), 2).toImage(), decodeJpeg(data, QSize(896, 540)));
    EXPECT_EQ(wallPicture()->drawn(QSize(896, 539), 1.5).toImage(), decodeJpeg(data, QSize(1344, 809)));
}

TEST(GamePictures, FlyAndSpiderLeaveTheWallShowingAroundThem)
{
    for (const auto& [picture, size] : {std::pair{flyPicture(), QSize(57, 77)}, std::pair{spiderPicture(), QSize(105, 105)}}) {
        const QImage image = drawn(*picture, size);
        const QRect all = image.rect();
        for (const QPoint corner : {all.topLeft(), all.topRight(), all.bottomLeft(), all.bottomRight()})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
        EXPECT_GT(pixelsLike(image, all, Qt::black), size.width() * size.height() / 16);
    }
}

} // namespace
