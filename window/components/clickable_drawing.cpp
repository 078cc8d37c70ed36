/*
 * Paints a control from its subclass's currentLook() and turns mouse events into signals, one flag
 * carrying the left press to its release.
 */
#include "window/components/clickable_drawing.h"

#include <QMouseEvent>

ClickableDrawing::ClickableDrawing(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void ClickableDrawing::paintEvent(QPaintEvent*)
{
    paintDrawnOnce(*this, currentLook());
}

void ClickableDrawing::mousePressEvent(QMouseEvent* event)
{
    pressed = event->button() == Qt::LeftButton;
}

void ClickableDrawing::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Reset before the signal goes out, so a slot finds the control ready for the next press.
    pressed = false;
    if (click)
        emit clicked();
}

void ClickableDrawing::mouseDoubleClickEvent(QMouseEvent* event)
{
    pressed = false;
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}
