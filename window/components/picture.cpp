#include "window/components/picture.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void TImage::setPicture(std::shared_ptr<const PictureSource> picture)
{
    source = std::move(picture);
    cache = QPixmap();
    update();
}

void TImage::resizeEvent(QResizeEvent*)
{
    cache = QPixmap();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (!source)
        return;
    const qreal ratio = devicePixelRatioF();
    if (cache.isNull() || cache.devicePixelRatio() != ratio) {
        cache = QPixmap(size() * ratio);
        cache.setDevicePixelRatio(ratio);
        cache.fill(Qt::transparent);
        QPainter cp(&cache);
        cp.setRenderHint(QPainter::Antialiasing);
        cp.setRenderHint(QPainter::SmoothPixmapTransform);
        source->draw(cp, QRectF(0, 0, width(), height()));
    }
    QPainter p(this);
    p.drawPixmap(0, 0, cache);
}
