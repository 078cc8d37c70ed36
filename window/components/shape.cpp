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
    // A frame of the pen's colour and width along the edge, the brush within.
    p.fillRect(rect(), pen);
    p.fillRect(rect().adjusted(penWidth, penWidth, -penWidth, -penWidth), brush);
}
