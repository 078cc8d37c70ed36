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
    keptColumn = QPixmap();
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

void TjvShape::fillGradient(QPainter& p, const QRectF& r) const
{
    QLinearGradient g = direction == Direction::Vertical ? QLinearGradient(r.topLeft(), r.bottomLeft())
                                                         : diagonalGradient(r);
    g.setColorAt(0, first);
    g.setColorAt(1, second);
    p.fillRect(r, g);
}

void TjvShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const qreal ratio = devicePixelRatioF();
    // Every column of an upright gradient is the same. On a screen whose
    // pixel ratio is whole, one column is kept, device pixel for device
    // pixel as the whole shape would be, and stretched across under the
    // solid outline; at any other ratio the shape's edges fall inside device
    // pixels, and the shape is kept whole.
    if (direction == Direction::Vertical && ratio == std::floor(ratio)) {
        const QSize column(1, height());
        if (keptColumn.devicePixelRatio() != ratio || keptColumn.size() != devicePixels(column, ratio))
            keptColumn = CachedDrawing::drawn(column, ratio,
                                              [&](QPainter& cp) { fillGradient(cp, QRect(QPoint(0, 0), column)); });
        p.drawPixmap(rect(), keptColumn);
        drawBevel(p, rect(), 1, pen, pen);
        return;
    }
    drawing.paint(p, QPoint(0, 0), size(), ratio, [this](QPainter& cp) {
        fillGradient(cp, rect());
        drawBevel(cp, rect(), 1, pen, pen);
    });
}
