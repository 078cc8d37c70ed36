#include "window/components/shape.h"

#include <QPainter>

TShape::TShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TShape::setBrushColor(const QColor& color)
{
    brush = color;
    update();
}

void TShape::setPen(const QColor& color, int width)
{
    pen = color;
    penWidth = width;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The pen is centred on a rectangle half its width inside the edge, so
    // the frame it draws is its full width wide.
    p.fillRect(rect(), pen);
    p.fillRect(rect().adjusted(penWidth, penWidth, -penWidth, -penWidth), brush);
}
