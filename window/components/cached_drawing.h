#pragma once

#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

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

    // `draw` done once at `size` onto a transparent pixmap of that ratio.
    static QPixmap drawn(QSize size, qreal ratio, const Draw& draw);

private:
    QPixmap pixmap;
    QSize drawnSize;
};

// A cached drawing that controls which look alike share (the six flies):
// `look` names everything that shapes the drawing but its size and pixel
// ratio. The drawing lives while a control keeps it; call clear() when the
// control's look changes.
class SharedDrawing {
public:
    using Draw = CachedDrawing::Draw;

    // Copies the drawing of `look` to `at`, first drawing it unless this or
    // another control already holds it at this size and ratio.
    void paint(QPainter& onto, QPoint at, const QString& look, QSize size, qreal ratio, const Draw& draw);
    void clear() { pixmap.reset(); }

private:
    std::shared_ptr<const QPixmap> pixmap;
    QSize drawnSize;
};
