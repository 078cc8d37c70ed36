#pragma once

#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class QPainter;
class QWidget;

// How many device pixels a drawing of `size` (in 96-dpi pixels) takes at
// pixel ratio `ratio`: every partly covered pixel is drawn.
QSize devicePixels(QSize size, qreal ratio);

// Copies `pixmap` to `at` one rectangle of the painter's clip at a time.
// Qt blends a pixmap clipped to a region of several rectangles span by span
// and hands the spans of a tall region to its thread pool, whose threads
// would then wake at every tick of a race; clipped to one rectangle, the
// copy is a plain blit on this thread.
void drawPixmapByRect(QPainter& painter, QPoint at, const QPixmap& pixmap);

// A drawing kept as a pixmap at the pixel ratio of the screen it shows on,
// so that a control whose look has not changed only copies pixels when
// something moving past it makes it repaint. It is drawn again after
// clear(), when its size or the pixel ratio changes, or when the `look`
// that the control names it by changes.
class CachedDrawing {
public:
    using Draw = std::function<void(QPainter&)>;

    // Copies the drawing to `at`, first drawing it at `size` (in 96-dpi
    // pixels) onto a transparent pixmap if it is out of date.
    void paint(QPainter& onto, QPoint at, QSize size, qreal ratio, const Draw& draw, const QString& look = {});
    void clear();

    // The same for a control drawn whole from its cache, at its size and
    // pixel ratio: `look` makes the drawing of the control as it looks now,
    // and is called only when there is a drawing to make.
    using Look = std::function<Draw()>;
    void paint(QWidget& control, const Look& look, const QString& lookName = {});

    // `draw` done once at `size` onto a transparent pixmap of that ratio.
    static QPixmap drawn(QSize size, qreal ratio, const Draw& draw);

private:
    bool holds(QSize size, qreal ratio, const QString& look) const;

    QPixmap pixmap;
    QSize drawnSize;
    QString drawnLook;
};

// A control's look drawn for one paint onto a transparent pixmap of its
// size and pixel ratio, copied as a kept drawing is, and let go: the same
// pixels, for a control that nothing moves past, which repaints only when
// its look changes and so would draw a kept drawing again anyway.
void paintDrawnOnce(QWidget& control, const CachedDrawing::Draw& draw);

// A cached drawing that controls which look alike share (the six flies):
// `look` names everything that shapes the drawing but its size and pixel
// ratio. The drawing lives while a control keeps it; call clear() when the
// control's look changes.
class SharedDrawing {
public:
    using Make = std::function<QPixmap(QSize size, qreal ratio)>;

    // Copies the drawing of `look` to `at`, first having `make` draw it
    // unless this or another control already holds it at this size and ratio.
    void paint(QPainter& onto, QPoint at, const QString& look, QSize size, qreal ratio, const Make& make);
    void clear() { pixmap.reset(); }

private:
    std::shared_ptr<const QPixmap> pixmap;
    QSize drawnSize;
};
