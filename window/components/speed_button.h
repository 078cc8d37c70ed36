#pragma once

#include <QToolButton>

// A speed button: a push button that never takes the keyboard focus; the Alt
// accelerator of its caption clicks it while it is enabled.
class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent = nullptr) : QToolButton(parent)
    {
        setFocusPolicy(Qt::NoFocus);
        setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
};
