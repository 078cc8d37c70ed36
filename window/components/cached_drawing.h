#pragma once

#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <functional>

class QPainter;

// A drawing kept as a pixmap at the pixel ratio of the screen it shows on,
// so that a control whose look has not changed only copies pixels when
// something moving past it makes it repaint. It is drawn again after
// clear(), or when its size or the pixel ratio changes.
class CachedDrawing {
public:
    using Draw = std::function<void(QPainter&)>;

    // Copies the drawing to `at`, first drawing it at `size` (in 96-dpi
    // pixels) onto a transparent pixmap if it is out of date.
    void paint(QPainter& onto, QPoint at, QSize size, qreal ratio, const Draw& draw);
    void clear() { pixmap = QPixmap(); }

private:
    QPixmap pixmap;
    QSize drawnSize;
};
