#pragma once

#include "window/components/panel.h"

// A panel whose bevels are drawn in its own highlight and shadow colours.
class TNewPanel : public TPanel {
    Q_OBJECT
public:
    explicit TNewPanel(QWidget* parent = nullptr);
    void setBevelColors(const QColor& highlight, const QColor& shadow);

protected:
    QColor highlightColor() const override { return highlight; }
    QColor shadowColor() const override { return shadow; }

private:
    QColor highlight;
    QColor shadow;
};
