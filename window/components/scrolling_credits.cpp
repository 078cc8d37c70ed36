#include "window/components/scrolling_credits.h"

#include "platform/game_timer.h"

#include <QPainter>

TScrollingCredits::TScrollingCredits(QWidget* parent) : QWidget(parent), timer(new GameTimer(50, this))
{
    connect(timer, &QTimer::timeout, this, &TScrollingCredits::step);
}

void TScrollingCredits::setLines(const QStringList& l)
{
    lines = l;
    update();
}

void TScrollingCredits::setBackground(const QColor& color)
{
    fill = color;
    update();
}

void TScrollingCredits::step()
{
    --offset;
    const int textHeight = int(lines.size()) * fontMetrics().height();
    if (offset + textHeight < 0)
        offset = height();
    update();
}

void TScrollingCredits::showEvent(QShowEvent*)
{
    offset = height();
    timer->start();
}

void TScrollingCredits::hideEvent(QHideEvent*)
{
    timer->stop();
}

void TScrollingCredits::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), fill);
    int y = offset;
    for (const QString& line : lines) {
        const int h = fontMetrics().height();
        p.drawText(QRect(0, y, width(), h), Qt::AlignCenter, line);
        y += h;
    }
}
