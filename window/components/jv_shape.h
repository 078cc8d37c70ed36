#pragma once

#include "window/components/cached_drawing.h"

#include <QColor>
#include <QWidget>

// The gradient shape: an even gradient from the brush colour to the second
// colour, top to bottom or from the top-right corner to the bottom-left one
// in bands parallel to the other diagonal, outlined by a 1-pixel line in the
// pen colour.
class TjvShape : public QWidget {
    Q_OBJECT
public:
    enum class Direction { Vertical, Diagonal };
    explicit TjvShape(QWidget* parent = nullptr);
    void setGradient(const QColor& first, const QColor& second, Direction direction);
    QColor secondColor() const { return second; }
    void setPenColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void redraw();
    void fillGradient(QPainter& painter, const QRectF& area) const;

    QColor first = Qt::black;
    QColor second = Qt::gray;
    QColor pen = Qt::black;
    Direction direction = Direction::Vertical;
    CachedDrawing drawing; // the whole shape (paintEvent() says when)
    QPixmap keptColumn;    // else one column of its upright gradient
};
