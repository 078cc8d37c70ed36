#include "window/components/picture_layer.h"

#include "window/components/graphic_label.h"
#include "window/components/picture.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <tuple>

namespace {

// The region as upright strips: its rectangles (which Qt keeps in bands
// across the whole region) joined wherever one continues another straight
// down. A fly that climbed leaves one strip, so each is painted with one clip
// instead of one per band.
QList<QRect> strips(const QRegion& region)
{
    QList<QRect> rects(region.begin(), region.end());
    std::sort(rects.begin(), rects.end(), [](const QRect& a, const QRect& b) {
        const auto key = [](const QRect& r) { return std::tuple(r.left(), r.right(), r.top()); };
        return key(a) < key(b);
    });
    QList<QRect> joined;
    for (const QRect& rect : rects) {
        QRect* last = joined.isEmpty() ? nullptr : &joined.last();
        if (last && last->left() == rect.left() && last->right() == rect.right() && last->bottom() + 1 == rect.top())
            last->setBottom(rect.bottom());
        else
            joined.append(rect);
    }
    return joined;
}

} // namespace

PictureLayer::PictureLayer(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureLayer::carry(TLMDGraphicLabel* label)
{
    label->stackUnder(this);
    carried.append(label);
    connect(label, &QObject::destroyed, this, [this, label] { carried.removeOne(label); });
}

void PictureLayer::add(const TImage* picture)
{
    pictures.append(picture);
}

void PictureLayer::paintEvent(QPaintEvent* event)
{
    QList<const TImage*> shown;
    for (const TImage* picture : pictures)
        if (picture && !picture->isHidden() && event->region().intersects(picture->geometry()))
            shown.append(picture);
    QList<std::pair<const TLMDGraphicLabel*, QRect>> labels;
    for (const TLMDGraphicLabel* label : carried) {
        const QRect place = label->geometry().translated(-pos()); // from the parent's coordinates to the layer's
        if (!label->isHidden() && event->region().intersects(place))
            labels.append({ label, place });
    }
    QPainter painter(this);
    for (const QRect& strip : strips(event->region())) {
        // Clipped to one rectangle, every copy below is a plain blit.
        painter.setClipRect(strip);
        QRegion bare(strip);
        for (const TImage* picture : shown)
            if (picture->isOpaque())
                bare -= picture->geometry();
        for (const QRect& rect : bare)
            painter.fillRect(rect, palette().window());
        for (const TImage* picture : shown)
            if (picture->geometry().intersects(strip))
                picture->paint(painter);
        for (const auto& [label, place] : labels)
            if (place.intersects(strip))
                label->paintAt(painter, place.topLeft());
    }
}
