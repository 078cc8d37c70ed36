/*
 * Draws a control's look into a transparent pixmap and copies that to the screen. CachedDrawing
 * keeps one pixmap and draws it again when the size, pixel ratio or look name differs from the one
 * it was made with. paintDrawnOnce keeps none, and SharedDrawing first looks for an equal pixmap
 * that another control still holds. Each of them ends in drawPixmapByRect.
 */
#include "window/components/cached_drawing.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <cmath>

QSize devicePixels(QSize size, qreal ratio)
{
    // Rounded up: 11 pixels at ratio 1.25 come to 13.75, which takes 14.
    return QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
}

namespace {

QImage drawnImage(QSize size, qreal ratio, const CachedDrawing::Draw& draw)
{
    QImage image(devicePixels(size, ratio), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that draw works in 96-dpi coordinates while the image holds
    // device pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(painter);
    return image;
}

} // namespace

void drawPixmapByRect(QPainter& painter, QPoint at, const QPixmap& pixmap)
{
    const QRegion clip = painter.paintEngine()->systemClip();
    // A painter with a clip of its own gets the plain copy, because setClipRect in the loop below
    // would replace that clip.
    if (clip.rectCount() <= 1 || painter.hasClipping()) {
        painter.drawPixmap(at, pixmap);
        return;
    }
    // The clip is in device pixels, the pixmap's place in the painter's own.
    const QTransform toPainter = painter.deviceTransform().inverted();
    const QRectF target(at, pixmap.deviceIndependentSize());
    painter.save();
    for (const QRect& rect : clip) {
        const QRect part = toPainter.mapRect(QRectF(rect)).toAlignedRect() & target.toAlignedRect();
        if (part.isEmpty())
            continue;
        painter.setClipRect(part);
        painter.drawPixmap(at, pixmap);
    }
    painter.restore();
}

QPixmap CachedDrawing::drawn(QSize size, qreal ratio, const Draw& draw)
{
    return QPixmap::fromImage(drawnImage(size, ratio, draw));
}

bool CachedDrawing::holds(QSize size, qreal ratio, const QString& look) const
{
    // clear() drops only the pixmap and leaves the size and look behind, so the null test is what
    // forces a new drawing.
    return !pixmap.isNull() && drawnSize == size && pixmap.devicePixelRatio() == ratio && drawnLook == look;
}

void CachedDrawing::paint(QPainter& onto, QPoint at, QSize size, qreal ratio, const Draw& draw, const QString& look)
{
    if (size.isEmpty())
        return;
    if (!holds(size, ratio, look)) {
        pixmap = drawn(size, ratio, draw);
        drawnSize = size;
        drawnLook = look;
    }
    drawPixmapByRect(onto, at, pixmap);
}

void CachedDrawing::paint(QWidget& control, const Look& look, const QString& lookName)
{
    QPainter painter(&control);
    paint(painter, QPoint(0, 0), control.size(), control.devicePixelRatioF(), [&](QPainter& p) { look()(p); },
          lookName);
}

void paintDrawnOnce(QWidget& control, const CachedDrawing::Draw& draw)
{
    if (control.size().isEmpty())
        return;
    QPainter painter(&control);
    drawPixmapByRect(painter, QPoint(0, 0), CachedDrawing::drawn(control.size(), control.devicePixelRatioF(), draw));
}

void CachedDrawing::clear()
{
    pixmap = QPixmap();
}

void SharedDrawing::paint(QPainter& onto, QPoint at, const QString& look, QSize size, qreal ratio, const Make& make)
{
    if (size.isEmpty())
        return;
    // The look is not compared here: a control that holds a pixmap keeps showing it under a new
    // look until clear() is called.
    if (!pixmap || drawnSize != size || pixmap->devicePixelRatio() != ratio) {
        // Every drawing that some control still holds; the others are let go.
        static QHash<QString, std::weak_ptr<const QPixmap>> held;
        const QString key = QStringLiteral("%1 %2x%3@%4").arg(look).arg(size.width()).arg(size.height()).arg(ratio);
        pixmap = held.value(key).lock();
        if (!pixmap) {
            // The map's weak pointers let drawings die but leave their keys behind; sweeping them
            // before each insertion keeps the map from growing.
            held.removeIf([](const auto& entry) { return entry.value().expired(); });
            pixmap = std::make_shared<const QPixmap>(make(size, ratio));
            held.insert(key, pixmap);
        }
        drawnSize = size;
    }
    drawPixmapByRect(onto, at, *pixmap);
}
