#pragma once

#include <QColor>
#include <QPushButton>

// A push button filled with its colour inside a raised bevel, of its bevel
// size, in a lighter and a darker shade of that colour; while it is pressed
// the bevel is drawn the other way round. The caption is centred; a dotted
// rectangle shows the focus. Space or Enter clicks it while it has the focus,
// and so does the Alt accelerator of its caption; disabled, its caption is
// embossed and it takes no clicks.
class TColorButton : public QPushButton {
    Q_OBJECT
public:
    explicit TColorButton(QWidget* parent = nullptr);
    void setColor(const QColor& color);
    void setBevelSize(int size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor fill;
    int bevel = 2;
};
