#pragma once

#include "window/components/cached_drawing.h"

#include <QToolButton>

// A speed button: a push button in button face inside a raised 3-D edge,
// sunken while it is pressed, its caption embossed while it is disabled. It
// never takes the keyboard focus; the Alt accelerator of its caption clicks
// it while it is enabled.
class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Everything the button's drawing shows, by name and as a drawing that
    // holds copies of all it uses.
    QString lookName() const;
    CachedDrawing::Draw currentLook() const;

    // One drawing for each of up, down, enabled and disabled, so that Start
    // and Reset, enabled and disabled at every race, are drawn only once.
    CachedDrawing drawings[4];
};
