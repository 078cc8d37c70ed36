#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <optional>

class GameTimer;

// One line of the scrolling text as it is drawn: a leading size tag
// "&s<points>;" is taken off the text and sets the line's font size.
struct CreditLine {
    QString text;
    QFont font;
};
CreditLine styledCreditLine(const QString& source, const QFont& boxFont);

// The scrolling help text. The box has a shown state of its own, set by
// show() and hide() as for any widget but kept apart from its parent's: a
// shown box scrolls on while its panel is hidden. While shown its lines move
// up one pixel a step, one step every 50 ms; when it becomes shown, and after
// its last line has passed the top edge, the text starts again just below the
// bottom edge. A hidden box neither steps nor draws. The box is created hidden.
class TScrollingCredits : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStepIntervalMs = 50;

    explicit TScrollingCredits(QWidget* parent = nullptr);

    void setLines(const QStringList& lines);
    QStringList lines() const { return sourceLines; }
    // The lines as they read, size tags taken off, one a line.
    QString shownText() const;
    void setBackground(const QColor& color);
    QColor background() const { return fill; }
    void setFontColor(const QColor& color);
    // The colour of the 1-pixel line that frames the box.
    void setFrameColor(const QColor& color);

    bool isShown() const { return shownState; }
    void setVisible(bool visible) override;

    // Offset of the first line's top edge from the box's top edge.
    int textTop() const { return top; }
    // The height of all lines together: one pass scrolls this far plus the box's height.
    int textHeight() const { return layout().height; }
    // One step of the scroll; the box's timer calls it. Does nothing while hidden.
    void step();
    const GameTimer* stepTimer() const { return ticker; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct PlacedLine {
        CreditLine line;
        int height;
    };
    struct Layout {
        QList<PlacedLine> lines;
        int height = 0;
    };
    // Laid out when first needed, so a box that is never shown resolves none
    // of its lines' fonts.
    const Layout& layout() const;
    void relayOut();
    void restartBelow();

    QStringList sourceLines;
    mutable std::optional<Layout> laidOut;
    QColor fill = Qt::white;
    QColor ink = Qt::black;
    QColor frame = Qt::black;
    int top = 0;
    bool shownState = false;
    GameTimer* ticker;
};
