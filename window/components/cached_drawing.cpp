#include "window/components/cached_drawing.h"

#include <QPainter>
#include <cmath>

void CachedDrawing::paint(QPainter& onto, QPoint at, QSize size, qreal ratio, const Draw& draw)
{
    if (size.isEmpty())
        return;
    if (pixmap.isNull() || drawnSize != size || pixmap.devicePixelRatio() != ratio) {
        pixmap = QPixmap(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        drawnSize = size;
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        draw(painter);
    }
    onto.drawPixmap(at, pixmap);
}
