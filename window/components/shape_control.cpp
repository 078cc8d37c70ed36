/*
 * Draws an arrow with a shadow and a centred caption. The setters store a value and ask for a
 * repaint. currentLook() packs copies of all those values into a function, so the drawing can run
 * without reading the control again.
 */
#include "window/components/shape_control.h"

#include <QPainter>
#include <QPolygonF>

TLMDShapeControl::TLMDShapeControl(Direction d, QWidget* parent) : ClickableDrawing(parent), direction(d) {}

void TLMDShapeControl::setCaption(const QString& caption)
{
    text = caption;
    update();
}

void TLMDShapeControl::setBrushColor(const QColor& color)
{
    brush = color;
    update();
}

void TLMDShapeControl::setShadow(const QColor& color, int depth)
{
    shadowColor = color;
    shadowDepth = depth;
    update();
}

CachedDrawing::Draw TLMDShapeControl::currentLook() const
{
    return [size = size(), direction = direction, text = text, font = font(), brush = brush,
            shadowColor = shadowColor, shadowDepth = shadowDepth,
            textColor = palette().color(QPalette::WindowText)](QPainter& p) {
        // The arrow leaves room for its shadow at the right and the bottom.
        const qreal w = size.width() - shadowDepth, h = size.height() - shadowDepth;
        const qreal neck = w * 0.5;
        // With w = 100 and h = 40 the shaft runs from y 10 to 30, and the head from x 50 to its
        // tip at (100, 20).
        QPolygonF arrow { { 0, h * 0.25 }, { neck, h * 0.25 }, { neck, 0 }, { w, h / 2 },
                          { neck, h },     { neck, h * 0.75 }, { 0, h * 0.75 } };
        // Mirrored within w: the tip moves from 100 to 0, while the neck at half the width stays
        // put.
        if (direction == Direction::Left)
            for (QPointF& point : arrow)
                point.setX(w - point.x());
        p.setPen(Qt::NoPen);
        p.setBrush(shadowColor);
        p.drawPolygon(arrow.translated(shadowDepth, shadowDepth));
        p.setBrush(brush);
        p.drawPolygon(arrow);
        p.setFont(font);
        p.setPen(textColor);
        p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, text);
    };
}
