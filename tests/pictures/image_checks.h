#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdlib>

// Pixels of `after` that differ from `before` outside `area`.
inline int changedOutside(const QImage& before, const QImage& after, const QRect& area)
{
    int changed = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (!area.contains(x, y) && after.pixel(x, y) != before.pixel(x, y))
                ++changed;
    return changed;
}

// Pixels inside `area` that are (nearly) the colour `wanted`.
inline int pixelsLike(const QImage& image, const QRect& area, QColor wanted, int tolerance = 24)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 255 && std::abs(c.red() - wanted.red()) <= tolerance
                && std::abs(c.green() - wanted.green()) <= tolerance
                && std::abs(c.blue() - wanted.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

// A canvas filled with a colour no picture uses, so any paint shows.
inline const QColor canvasColour(20, 200, 120);

inline QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(canvasColour);
    return image;
}
