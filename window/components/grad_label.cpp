#include "window/components/grad_label.h"

#include "window/components/colours.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

namespace {

constexpr int kOutline = 1;
constexpr int kShadowDepth = 1; // right and down

} // namespace

TGradLabel::TGradLabel(QWidget* parent) : ClickableDrawing(parent) {}

void TGradLabel::setCaption(const QString& caption)
{
    if (caption == text)
        return;
    // A hidden label repaints nothing, and needs no font to say so.
    const bool shown = isVisible();
    const QRect before = shown ? drawnArea() : QRect();
    text = caption;
    setAccessibleName(caption);
    // Only where the letters were and are: an overlapping neighbour is not
    // painted again, nor the bar beneath the rest of the label.
    if (shown)
        update(QRegion(before) | drawnArea());
}

void TGradLabel::setFontColor(const QColor& color)
{
    textColor = color;
    update();
}

void TGradLabel::setShadow(bool on)
{
    shadowOn = on;
    update();
}

int TGradLabel::drawnWidth() const
{
    if (text.isEmpty())
        return 0;
    return fontMetrics().horizontalAdvance(text) + 2 * kOutline + (shadowOn ? kShadowDepth : 0);
}

QRect TGradLabel::drawnArea() const
{
    if (text.isEmpty())
        return {};
    // The letters' ink on the baseline where currentLook() lays it, grown by
    // the outline around it and the shadow below and to the right.
    const QFontMetricsF metrics(font());
    const int shadow = shadowOn ? kShadowDepth : 0;
    return metrics.boundingRect(text)
        .translated(kOutline, fontMetrics().ascent() + kOutline) // the whole-pixel baseline the drawing uses
        .toAlignedRect()
        .adjusted(-kOutline, -kOutline, kOutline + shadow, kOutline + shadow)
        & rect();
}

CachedDrawing::Draw TGradLabel::currentLook() const
{
    // Drawn from the font's glyph cache rather than as a stroked path: the
    // outline is the caption laid down once for each of the eight pixels
    // around its place, which costs a fraction of stroking the letters. The
    // caption is shaped once and its glyphs laid down ten times.
    return [text = text, font = font(), textColor = textColor, shadowOn = shadowOn](QPainter& p) {
        QTextLayout layout(text, font, p.device());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> glyphs = layout.glyphRuns();
        // The runs are placed from the line's top; the caption's baseline lies
        // where the font's whole-pixel ascent puts it.
        const QPointF origin(kOutline, QFontMetrics(font).ascent() + kOutline - line.ascent());
        const auto drawAt = [&](QPoint offset, const QColor& colour) {
            p.setPen(colour);
            for (const QGlyphRun& run : glyphs)
                p.drawGlyphRun(origin + offset, run);
        };
        if (shadowOn)
            drawAt(QPoint(kShadowDepth, kShadowDepth), colours::black);
        for (int dy = -kOutline; dy <= kOutline; ++dy)
            for (int dx = -kOutline; dx <= kOutline; ++dx)
                if (dx != 0 || dy != 0)
                    drawAt(QPoint(dx, dy), colours::black);
        drawAt(QPoint(0, 0), textColor);
    };
}

void TGradLabel::paintEvent(QPaintEvent* event)
{
    if (!text.isEmpty())
        ClickableDrawing::paintEvent(event);
}

void TGradLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (press && !(event->modifiers() & ~Qt::KeypadModifier)) {
        emit clicked();
        return;
    }
    ClickableDrawing::keyPressEvent(event);
}
