#include "window/components/picture.h"

#include <QPainter>

QPixmap PictureSource::drawn(QSize size, qreal ratio) const
{
    return CachedDrawing::drawn(size, ratio, [&](QPainter& p) { draw(p, QRectF(QPointF(0, 0), size)); });
}

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void TImage::setPicture(std::shared_ptr<const PictureSource> picture)
{
    source = std::move(picture);
    setAttribute(Qt::WA_OpaquePaintEvent, source && source->isOpaque());
    // The control holds its picture, so no other picture can take its address.
    look = QStringLiteral("picture %1").arg(quintptr(source.get()));
    drawing.clear();
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (!source)
        return;
    QPainter p(this);
    drawing.paint(p, QPoint(0, 0), look, size(), devicePixelRatioF(),
                  [this](QSize size, qreal ratio) { return source->drawn(size, ratio); });
}
