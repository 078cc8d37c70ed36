/*
 * Scrolls centred lines of text up through a framed box. Each timer step lowers the offset `top`
 * by one pixel and asks for a repaint, and painting stacks the lines downward from that offset.
 * Fonts and heights come from a layout built on first use and dropped when the lines or the box's
 * font change. Becoming shown sets the offset to the bottom edge and starts the timer; becoming
 * hidden stops it.
 */
#include "window/components/scrolling_credits.h"

#include "platform/game_timer.h"
#include "window/components/bevel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>

CreditLine styledCreditLine(const QString& source, const QFont& boxFont)
{
    static const QRegularExpression sizeTag(QStringLiteral("^&s(\\d+);"));
    const QRegularExpressionMatch tag = sizeTag.match(source);
    if (!tag.hasMatch())
        return { source, boxFont };
    // The layout is in 96-dpi pixels, so a size in points becomes points * 96 / 72 pixels.
    QFont font = boxFont;
    // For "&s12;" this gives 12 * 96 / 72 = 16 pixels. Dividing by 72.0 keeps the fraction for the
    // rounding: 10 points are 13.33 and become 13.
    font.setPixelSize(qRound(tag.captured(1).toInt() * 96 / 72.0));
    return { source.mid(tag.capturedLength()), font };
}

TScrollingCredits::TScrollingCredits(QWidget* parent) : QWidget(parent), ticker(new GameTimer(kStepIntervalMs, this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Hidden explicitly, so that showing the parent later does not show the box along with it.
    QWidget::setVisible(false);
    connect(ticker, &QTimer::timeout, this, &TScrollingCredits::step);
}

void TScrollingCredits::setLines(const QStringList& lines)
{
    sourceLines = lines;
    relayOut();
}

void TScrollingCredits::setBackground(const QColor& color)
{
    fill = color;
    update();
}

void TScrollingCredits::setFontColor(const QColor& color)
{
    ink = color;
    update();
}

void TScrollingCredits::setFrameColor(const QColor& color)
{
    frame = color;
    update();
}

void TScrollingCredits::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // A second show in a row must not send the text back to the bottom edge.
    if (visible == shownState)
        return;
    shownState = visible;
    if (visible) {
        restartBelow();
        ticker->start();
    } else {
        ticker->stop();
    }
}

void TScrollingCredits::step()
{
    if (!shownState)
        return;
    --top;
    // With 100 pixels of text, a top of -99 still leaves one row in view; at -100 the pass is
    // over.
    if (top + layout().height <= 0)
        restartBelow();
    update();
}

void TScrollingCredits::restartBelow()
{
    top = height();
    update();
}

const TScrollingCredits::Layout& TScrollingCredits::layout() const
{
    if (!laidOut) {
        Layout fresh;
        for (const QString& source : sourceLines) {
            CreditLine line = styledCreditLine(source, font());
            const int lineHeight = QFontMetrics(line.font).height();
            fresh.lines.append({ std::move(line), lineHeight });
            fresh.height += lineHeight;
        }
        laidOut = std::move(fresh);
    }
    return *laidOut;
}

void TScrollingCredits::relayOut()
{
    laidOut.reset();
    update();
}

void TScrollingCredits::changeEvent(QEvent* event)
{
    // The kept layout holds fonts and heights worked out from the old box font.
    if (event->type() == QEvent::FontChange)
        relayOut();
    QWidget::changeEvent(event);
}

void TScrollingCredits::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(rect(), fill);
    p.setPen(ink);
    const QRect dirty = event->rect();
    int y = top;
    for (const PlacedLine& entry : layout().lines) {
        const QRect lineRect(0, y, width(), entry.height);
        if (lineRect.intersects(dirty) && !entry.line.text.isEmpty()) {
            p.setFont(entry.line.font);
            p.drawText(lineRect, Qt::AlignHCenter | Qt::AlignVCenter, entry.line.text);
        }
        // Skipped and empty lines move y on too, so an empty line leaves a gap of its font's
        // height.
        y += entry.height;
    }
    // Drawn last, so that text crossing the edge does not cover the frame.
    drawBevel(p, rect(), 1, frame, frame);
}

QString TScrollingCredits::shownText() const
{
    QStringList shown;
    for (const QString& line : sourceLines)
        shown << styledCreditLine(line, font()).text;
    return shown.join('\n');
}
