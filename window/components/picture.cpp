#include "window/components/picture.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void TImage::setPicture(std::shared_ptr<const PictureSource> picture)
{
    source = std::move(picture);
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
                  [this](QPainter& cp) { source->draw(cp, QRectF(rect())); });
}
