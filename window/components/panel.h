#pragma once

#include <QColor>
#include <QWidget>

// A panel: from its edge inwards an optional 2-pixel sunken edge (single
// border), a raised outer bevel, a band of its colour, an inner bevel, then
// its interior in its colour.
class TPanel : public QWidget {
    Q_OBJECT
public:
    enum class Bevel { Lowered, Raised };
    explicit TPanel(QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const { return fill; }
    void setBevels(int bevelWidth, Bevel inner, int borderWidth, bool singleBorder);

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual QColor highlightColor() const;
    virtual QColor shadowColor() const;

private:
    QColor fill;
    int bevelWidth = 1;
    Bevel inner = Bevel::Lowered;
    int borderWidth = 0;
    bool singleBorder = false;
};

// Whether a shown panel stacked above the widget, or above one of the
// widget's parents, hides the whole of it: a covered control is out of
// reach, by the pointer as by the keyboard and a screen reader.
bool isCoveredByPanel(const QWidget* widget);
