#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QString;

// The frames that panels and buttons are drawn with, in whole 96-dpi pixels.

// `width` nested lines just inside `r`: the top and left sides in `topLeft`,
// the bottom and right sides (their corners included) in `bottomRight`.
void drawBevel(QPainter& painter, QRect r, int width, const QColor& topLeft, const QColor& bottomRight);

// The classic 2-pixel edge in the system colours: raised for a button,
// sunken for a panel with a single border.
enum class Edge { Raised, Sunken };
void drawEdge(QPainter& painter, const QRect& r, Edge edge);

// A push button's caption, centred, its accelerator underlined, moved one
// pixel right and down while the button is down. A disabled button's caption
// is embossed: a light copy one pixel right and down under a dark one.
struct CaptionLook {
    QColor text;
    QColor embossLight;
    QColor embossDark;
};
void drawButtonCaption(QPainter& painter, const QRect& r, const QString& caption, bool down, bool enabled,
                       const CaptionLook& look);
