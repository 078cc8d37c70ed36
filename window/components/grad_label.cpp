#include "window/components/grad_label.h"

#include "window/colours.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kOutline = 1;
constexpr int kShadowDepth = 1; // right and down

} // namespace

TGradLabel::TGradLabel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void TGradLabel::setCaption(const QString& caption)
{
    if (caption == text)
        return;
    text = caption;
    setAccessibleName(caption);
    redraw();
}

void TGradLabel::setFontColor(const QColor& color)
{
    textColor = color;
    redraw();
}

void TGradLabel::setShadow(bool on)
{
    shadowOn = on;
    redraw();
}

int TGradLabel::drawnWidth() const
{
    if (text.isEmpty())
        return 0;
    return fontMetrics().horizontalAdvance(text) + 2 * kOutline + (shadowOn ? kShadowDepth : 0);
}

void TGradLabel::redraw()
{
    drawing.clear();
    update();
}

void TGradLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        redraw();
    QWidget::changeEvent(event);
}

CachedDrawing::Draw TGradLabel::currentLook() const
{
    // Drawn from the font's glyph cache rather than as a stroked path: the
    // outline is the caption laid down once for each of the eight pixels
    // around its place, which costs a fraction of stroking the letters.
    return [text = text, font = font(), textColor = textColor, shadowOn = shadowOn](QPainter& p) {
        p.setFont(font);
        const QPoint origin(kOutline, QFontMetrics(font).ascent() + kOutline);
        const auto drawAt = [&](QPoint offset, const QColor& colour) {
            p.setPen(colour);
            p.drawText(origin + offset, text);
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


void TGradLabel::paintEvent(QPaintEvent*)
{
    if (text.isEmpty())
        return;
    drawing.paint(*this, [this] { return currentLook(); });
}

void TGradLabel::mousePressEvent(QMouseEvent* event)
{
    clicks.press(*event);
}

void TGradLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (clicks.release(*event, rect()))
        emit clicked();
}

void TGradLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (clicks.doubleClick(*event))
        emit doubleClicked();
}
