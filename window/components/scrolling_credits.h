#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

class GameTimer;

// The scrolling help text: its lines move up one pixel a step while it is
// shown; after the last line has passed, the text starts again below the box.
class TScrollingCredits : public QWidget {
    Q_OBJECT
public:
    explicit TScrollingCredits(QWidget* parent = nullptr);

    void setLines(const QStringList& lines);
    void setBackground(const QColor& color);
    QColor background() const { return fill; }
    // Offset of the first line's top edge from the box's top edge.
    int textTop() const { return offset; }
    // One step of the scroll, as the box's timer does it every 50 ms.
    void step();
    GameTimer* stepTimer() const { return timer; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QStringList lines;
    QColor fill = Qt::white;
    int offset = 0;
    GameTimer* timer;
};
