#include "window/components/picture.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void TImage::setPicture(std::shared_ptr<const PictureSource> picture)
{
    source = std::move(picture);
    drawing.clear();
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (!source)
        return;
    QPainter p(this);
    drawing.paint(p, QPoint(0, 0), size(), devicePixelRatioF(),
                  [this](QPainter& cp) { source->draw(cp, QRectF(rect())); });
}
