/*
 * One flag, set by a left press, decides whether the next release is a click.
 */
#include "window/components/click_tracker.h"

#include <QMouseEvent>
#include <QRect>

void ClickTracker::press(const QMouseEvent& event)
{
    pressed = event.button() == Qt::LeftButton;
}

bool ClickTracker::release(const QMouseEvent& event, const QRect& area)
{
    const bool click = pressed && event.button() == Qt::LeftButton && area.contains(event.position().toPoint());
    // A release of any button clears it, so one press gives at most one click.
    pressed = false;
    return click;
}

bool ClickTracker::doubleClick(const QMouseEvent& event)
{
    pressed = false;
    return event.button() == Qt::LeftButton;
}
