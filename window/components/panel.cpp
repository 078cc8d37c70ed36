#include "window/components/panel.h"

#include <QPainter>

TPanel::TPanel(QWidget* parent) : QWidget(parent), fill(palette().color(QPalette::Button))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::setColor(const QColor& color)
{
    fill = color;
    update();
}

void TPanel::setBevels(int bevel, Bevel innerBevel, int border, bool single)
{
    bevelWidth = bevel;
    inner = innerBevel;
    borderWidth = border;
    singleBorder = single;
    update();
}

QRect TPanel::interior() const
{
    const int edge = (singleBorder ? 2 : 0) + 2 * bevelWidth + borderWidth;
    return rect().adjusted(edge, edge, -edge, -edge);
}

QColor TPanel::highlightColor() const
{
    return palette().color(QPalette::Light);
}

QColor TPanel::shadowColor() const
{
    return palette().color(QPalette::Dark);
}

static void drawBevel(QPainter& p, QRect r, int width, const QColor& topLeft, const QColor& bottomRight)
{
    for (int i = 0; i < width; ++i) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
        r.adjust(1, 1, -1, -1);
    }
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, fill);
    if (singleBorder) {
        drawBevel(p, r, 2, shadowColor(), highlightColor());
        r.adjust(2, 2, -2, -2);
    }
    drawBevel(p, r, bevelWidth, highlightColor(), shadowColor());
    r.adjust(bevelWidth + borderWidth, bevelWidth + borderWidth, -bevelWidth - borderWidth,
             -bevelWidth - borderWidth);
    if (inner == Bevel::Lowered)
        drawBevel(p, r, bevelWidth, shadowColor(), highlightColor());
    else
        drawBevel(p, r, bevelWidth, highlightColor(), shadowColor());
}
