#include "window/components/shape_control.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

TLMDShapeControl::TLMDShapeControl(Direction d, QWidget* parent) : QWidget(parent), direction(d) {}

void TLMDShapeControl::setCaption(const QString& caption)
{
    text = caption;
    setAccessibleName(caption);
    update();
}

void TLMDShapeControl::setBrushColor(const QColor& color)
{
    brush = color;
    update();
}

void TLMDShapeControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width() - 1, h = height() - 1;
    QPolygonF arrow { { 0, h * 0.25 }, { w * 0.55, h * 0.25 }, { w * 0.55, 0 },
                      { w, h / 2 }, { w * 0.55, h }, { w * 0.55, h * 0.75 }, { 0, h * 0.75 } };
    if (direction == Direction::Left)
        for (QPointF& pt : arrow)
            pt.setX(w - pt.x());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(192, 192, 192));
    p.drawPolygon(arrow.translated(1, 1));
    p.setBrush(brush);
    p.drawPolygon(arrow);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), Qt::AlignCenter, text);
}

void TLMDShapeControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
