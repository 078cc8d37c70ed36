#include "window/components/cached_drawing.h"

#include <QHash>
#include <QPainter>
#include <cmath>

QPixmap CachedDrawing::drawn(QSize size, qreal ratio, const Draw& draw)
{
    QPixmap pixmap(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(painter);
    return pixmap;
}

void CachedDrawing::paint(QPainter& onto, QPoint at, QSize size, qreal ratio, const Draw& draw)
{
    if (size.isEmpty())
        return;
    if (pixmap.isNull() || drawnSize != size || pixmap.devicePixelRatio() != ratio) {
        pixmap = drawn(size, ratio, draw);
        drawnSize = size;
    }
    onto.drawPixmap(at, pixmap);
}

void SharedDrawing::paint(QPainter& onto, QPoint at, const QString& look, QSize size, qreal ratio, const Draw& draw)
{
    if (size.isEmpty())
        return;
    if (!pixmap || drawnSize != size || pixmap->devicePixelRatio() != ratio) {
        // Every drawing that some control still holds; the others are let go.
        static QHash<QString, std::weak_ptr<const QPixmap>> held;
        const QString key = QStringLiteral("%1 %2x%3@%4").arg(look).arg(size.width()).arg(size.height()).arg(ratio);
        pixmap = held.value(key).lock();
        if (!pixmap) {
            held.removeIf([](const auto& entry) { return entry.value().expired(); });
            pixmap = std::make_shared<const QPixmap>(CachedDrawing::drawn(size, ratio, draw));
            held.insert(key, pixmap);
        }
        drawnSize = size;
    }
    onto.drawPixmap(at, *pixmap);
}
