#include "window/components/jv_shape.h"

#include "window/components/bevel.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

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

namespace {

// The diagonal gradient runs in bands parallel to the line from the top-left
// to the bottom-right corner: along the normal of that line through the
// centre, from the top-right corner's band to the bottom-left corner's. Both
// other corners lie on the middle band.
QLinearGradient diagonalGradient(const QRectF& r)
{
    const QPointF normal(r.height(), -r.width()); // towards the top-right corner
    const double length = std::hypot(normal.x(), normal.y());
    if (length == 0)
        return QLinearGradient(r.topRight(), r.bottomLeft());
    // How far the top-right corner lies from the centre along the normal.
    const QPointF toCorner = normal * (r.width() * r.height() / (length * length));
    return QLinearGradient(r.center() + toCorner, r.center() - toCorner);
}

} // namespace

void TjvShape::drawShape(QPainter& p) const
{
    const QRectF r = rect();
    QLinearGradient g = direction == Direction::Vertical ? QLinearGradient(r.topLeft(), r.bottomLeft())
                                                         : diagonalGradient(r);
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
