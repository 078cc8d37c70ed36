#pragma once

#include <QRadioButton>

// A radio button of the game's own kind, for the buttons that lie beside
// their group's frame instead of inside it (the speed buttons on the
// configuration panel): its screen-reader reading (window/accessibility.h)
// names that frame as the group's label, as Qt does for a button inside a
// group box.
class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TRadioButton(QWidget* parent = nullptr) : QRadioButton(parent) {}
};
