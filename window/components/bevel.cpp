/*
 * Paints edges as nested one-pixel rectangles, a two-tone edge being two drawBevel calls one pixel
 * apart, and captions that shift or emboss with the button's state.
 */
#include "window/components/bevel.h"

#include "window/components/colours.h"

#include <QPainter>

void drawBevel(QPainter& p, QRect r, int width, const QColor& topLeft, const QColor& bottomRight)
{
    // A 3 x 3 rectangle shrinks to 1 x 1 and then to an invalid one, so a width too large for r
    // ends the loop early.
    for (int i = 0; i < width && r.isValid(); ++i) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        // Filled after the top and left lines, so the corners they share take bottomRight.
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
        r.adjust(1, 1, -1, -1);
    }
}

void drawEdge(QPainter& p, const QRect& r, Edge edge)
{
    using namespace colours;
    const QRect inner = r.adjusted(1, 1, -1, -1);
    if (edge == Edge::Raised) {
        drawBevel(p, r, 1, buttonFace, darkShadow);
        drawBevel(p, inner, 1, buttonHighlight, buttonShadow);
    } else {
        drawBevel(p, r, 1, buttonShadow, buttonHighlight);
        drawBevel(p, inner, 1, darkShadow, buttonFace);
    }
}

void drawButtonCaption(QPainter& p, const QRect& r, const QString& caption, bool down, bool enabled,
                       const CaptionLook& look)
{
    constexpr int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    const QRect area = down ? r.translated(1, 1) : r;
    p.save();
    if (enabled) {
        p.setPen(look.text);
    } else {
        p.setPen(look.embossLight);
        p.drawText(area.translated(1, 1), flags, caption);
        p.setPen(look.embossDark);
    }
    p.drawText(area, flags, caption);
    p.restore();
}
