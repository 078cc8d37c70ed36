#pragma once

#include <QLineEdit>

// A one-line edit. A kind of its own, so that a screen reader is given the
// game's reading of it (window/accessibility.h), which gives its text whole.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
};
