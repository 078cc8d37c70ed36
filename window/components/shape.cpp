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
    p.fillRect(rect(), pen);
    const int inset = penWidth / 2;
    p.fillRect(rect().adjusted(inset, inset, -inset, -inset), brush);
}
