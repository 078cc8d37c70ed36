/*
 * Draws a push button as fill, bevel and caption, the bevel's shades derived from the fill, and
 * adds Enter to the keys that click it.
 */
#include "window/components/color_button.h"

#include "window/components/colours.h"
#include "window/components/bevel.h"

#include <QKeyEvent>
#include <QPainter>

TColorButton::TColorButton(QWidget* parent) : QPushButton(parent), fill(colours::buttonFace)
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

// A push button outside a dialog ignores Enter; this one takes it as Space.
void TColorButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter arrives with KeypadModifier set, so that bit is masked out; Enter with
    // Ctrl, Shift or Alt goes on to QPushButton.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TColorButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), fill);
    const QColor light = fill.lighter(150), dark = fill.darker(170);
    const bool down = isDown();
    drawBevel(p, rect(), bevel, down ? dark : light, down ? light : dark);
    drawButtonCaption(p, rect(), text(), down, isEnabled(),
                      { palette().color(QPalette::ButtonText), colours::buttonHighlight, colours::buttonShadow });
    if (hasFocus()) {
        p.setPen(QPen(colours::black, 0, Qt::DotLine));
        // drawRect's outline reaches one pixel beyond its rectangle at the right and bottom, so
        // those sides come in one more: with bevel 2, three pixels stay clear on each side.
        p.drawRect(rect().adjusted(bevel + 1, bevel + 1, -bevel - 2, -bevel - 2));
    }
}
