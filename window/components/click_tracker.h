#pragma once

class QMouseEvent;
class QRect;

// Turns a custom control's mouse events into clicks and double clicks as the
// game expects them: a press and a release of the left button inside the
// control is one click; the second press of a double click is the double
// click, and its release is no second click.
class ClickTracker {
public:
    void press(const QMouseEvent& event);
    // True when this release completes a click on `area`.
    bool release(const QMouseEvent& event, const QRect& area);
    // True for a double click of the left button.
    bool doubleClick(const QMouseEvent& event);

private:
    bool pressed = false;
};
