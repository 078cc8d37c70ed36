/*
 * Shows a picture on a layer from a kept drawing, and tells the layer which areas to repaint. A
 * TImage adds itself to its layer when built; its setters then mark areas there, and paint() goes
 * through the shared drawing, with the source's drawn() as the way to make the pixmap.
 */
#include "window/components/picture.h"

#include "window/components/picture_layer.h"

#include <QPainter>

QPixmap PictureSource::drawn(QSize size, qreal ratio) const
{
    return CachedDrawing::drawn(size, ratio, [&](QPainter& p) { draw(p, QRectF(QPointF(0, 0), size)); });
}

TImage::TImage(PictureLayer* layer) : QObject(layer), layer(*layer)
{
    layer->add(this);
}

void TImage::setPicture(std::shared_ptr<const PictureSource> picture)
{
    source = std::move(picture);
    // The control holds its picture, so no other picture can take its address.
    look = QStringLiteral("picture %1").arg(quintptr(source.get()));
    drawing.clear();
    markForRepaint(place);
}

void TImage::setGeometry(const QRect& geometry)
{
    if (geometry == place)
        return;
    const QRect old = place;
    place = geometry;
    // A fly that climbs leaves and enters one upright strip: one area to repaint.
    const QRect both = old | place;
    // A 20 by 30 picture moved from y 100 to 90 spans 40 rows, within 30 + 30, so one area is
    // marked; moved to 40 it spans 90, so two are.
    if (old.left() == place.left() && old.right() == place.right() && both.height() <= old.height() + place.height())
        return markForRepaint(both);
    markForRepaint(old);
    markForRepaint(place);
}

void TImage::setVisible(bool visible)
{
    if (visible == !hidden)
        return;
    hidden = !visible;
    // Goes to the layer directly: markForRepaint() skips a hidden control, and one just hidden
    // must still be wiped from its place.
    layer.update(place);
}

bool TImage::isVisible() const
{
    return !hidden && layer.isVisible();
}

bool TImage::isOpaque() const
{
    return source && source->isOpaque();
}

void TImage::markForRepaint(const QRect& area) const
{
    if (!hidden)
        layer.update(area);
}

void TImage::paint(QPainter& painter) const
{
    if (!source || hidden)
        return;
    drawing.paint(painter, place.topLeft(), look, place.size(), layer.devicePixelRatioF(),
                  [this](QSize size, qreal ratio) { return source->drawn(size, ratio); });
}
