#include "window/components/color_button.h"

#include <QPainter>

TColorButton::TColorButton(QWidget* parent) : QPushButton(parent), fill(palette().color(QPalette::Button))
{
    setFocusPolicy(Qt::StrongFocus);
}

void TColorButton::setColor(const QColor& color)
{
    fill = color;
    update();
}

void TColorButton::setBevelSize(int size)
{
    bevel = size;
    update();
}

void TColorButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, fill);
    const QColor light = fill.lighter(150), dark = fill.darker(170);
    const bool down = isDown();
    for (int i = 0; i < bevel; ++i) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), down ? dark : light);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), down ? dark : light);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), down ? light : dark);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), down ? light : dark);
        r.adjust(1, 1, -1, -1);
    }
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : fill.darker(150));
    p.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(r.adjusted(1, 1, -2, -2));
    }
}
