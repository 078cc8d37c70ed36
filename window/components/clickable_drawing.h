#pragma once

#include "window/components/cached_drawing.h"

#include <QWidget>

// A custom control drawn whole at each paint from a drawing of its look
// (paintDrawnOnce()), on no background of its own, and clicked with the
// mouse as the game expects: a press and a release of the left button
// inside the control is one click; the second press of a double click is
// the double click, and its release is no second click.
class ClickableDrawing : public QWidget {
    Q_OBJECT
public:
    explicit ClickableDrawing(QWidget* parent = nullptr);

signals:
    void clicked();
    void doubleClicked();

protected:
    // The control as it looks now: a drawing that holds copies of all it uses.
    virtual CachedDrawing::Draw currentLook() const = 0;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed = false;
};
