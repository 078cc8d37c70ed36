#pragma once

#include <QColor>
#include <QPushButton>

// A push button filled with its colour inside a raised bevel of lighter and
// darker shades of that colour, pressed the other way round.
class TColorButton : public QPushButton {
    Q_OBJECT
public:
    explicit TColorButton(QWidget* parent = nullptr);
    QColor color() const { return fill; }
    void setColor(const QColor& color);
    void setBevelSize(int size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill;
    int bevel = 2;
};
