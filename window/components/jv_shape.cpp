#include "window/components/jv_shape.h"

#include <QLinearGradient>
#include <QPainter>

TjvShape::TjvShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TjvShape::setGradient(const QColor& a, const QColor& b, Direction d)
{
    first = a;
    second = b;
    direction = d;
    update();
}

void TjvShape::setSecondColor(const QColor& color)
{
    second = color;
    update();
}

void TjvShape::setPenColor(const QColor& color)
{
    pen = color;
    update();
}

void TjvShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF r = rect();
    QLinearGradient g = direction == Direction::Vertical
        ? QLinearGradient(r.topLeft(), r.bottomLeft())
        : QLinearGradient(r.topRight(), r.bottomLeft());
    g.setColorAt(0, first);
    g.setColorAt(1, second);
    p.fillRect(r, g);
    p.setPen(pen);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
