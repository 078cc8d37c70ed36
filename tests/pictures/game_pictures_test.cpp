#include "image_checks.h"
#include "window/game_pictures.h"

#include <QPainter>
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
    const QImage wall = drawn(*wallPicture(), QSize(896, 539));
    EXPECT_EQ(pixelsLike(wall, wall.rect(), QColor(160, 160, 160), 100), 896 * 539);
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
