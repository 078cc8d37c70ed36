#include "window/game_pictures.h"

#include <QPainter>

namespace {

// Stand-in drawings until the embedded pictures are decoded.
class SketchPicture final : public PictureSource {
public:
    explicit SketchPicture(QColor c) : colour(c) {}
    void draw(QPainter& p, const QRectF& target) const override
    {
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
        p.drawEllipse(target.adjusted(target.width() / 4, 2, -target.width() / 4, -2));
    }

private:
    QColor colour;
};

class TiledWall final : public PictureSource {
public:
    void draw(QPainter& p, const QRectF& target) const override
    {
        p.fillRect(target, QColor(190, 190, 190));
        const qreal w = target.width() / 13, h = target.height() / 13;
        p.setPen(QColor(120, 120, 120));
        for (int i = 0; i < 13; ++i)
            for (int j = 0; j < 13; ++j)
                p.drawRect(QRectF(target.left() + i * w, target.top() + j * h, w - 1, h - 1));
    }
};

} // namespace

std::shared_ptr<const PictureSource> wallPicture()
{
    static auto picture = std::make_shared<TiledWall>();
    return picture;
}

std::shared_ptr<const PictureSource> flyPicture()
{
    static auto picture = std::make_shared<SketchPicture>(Qt::black);
    return picture;
}

std::shared_ptr<const PictureSource> spiderPicture()
{
    static auto picture = std::make_shared<SketchPicture>(QColor(40, 20, 20));
    return picture;
}
