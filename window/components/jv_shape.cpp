#include "window/components/jv_shape.h"

#include "window/components/bevel.h"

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
    redraw();
}

void TjvShape::setSecondColor(const QColor& color)
{
    second = color;
    redraw();
}

void TjvShape::setPenColor(const QColor& color)
{
    pen = color;
    redraw();
}

void TjvShape::redraw()
{
    drawing.clear();
    update();
}

void TjvShape::drawShape(QPainter& p) const
{
    const QRectF r = rect();
    QLinearGradient g = direction == Direction::Vertical ? QLinearGradient(r.topLeft(), r.bottomLeft())
                                                         : QLinearGradient(r.topRight(), r.bottomLeft());
    g.setColorAt(0, first);
    g.setColorAt(1, second);
    p.fillRect(r, g);
    drawBevel(p, rect(), 1, pen, pen);
}

void TjvShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawing.paint(p, QPoint(0, 0), size(), devicePixelRatioF(), [this](QPainter& cp) { drawShape(cp); });
}
