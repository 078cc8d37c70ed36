#pragma once

#include "window/components/cached_drawing.h"
#include "window/components/click_tracker.h"

#include <QColor>
#include <QString>
#include <QWidget>

// The arrow shape: an arrow pointing right or left, filled with its brush
// colour over a shadow of its own colour and depth, with its caption centred
// in the caption font (the control's font). A screen reader knows it as a
// button (window/accessibility.h).
class TLMDShapeControl : public QWidget {
    Q_OBJECT
public:
    enum class Direction { Right, Left };
    explicit TLMDShapeControl(Direction direction, QWidget* parent = nullptr);
    QString caption() const { return text; }
    void setCaption(const QString& caption);
    void setBrushColor(const QColor& color);
    void setShadow(const QColor& color, int depth);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void redraw();
    // The arrow as it looks now: a drawing that holds copies of all it uses.
    CachedDrawing::Draw currentLook() const;

    Direction direction;
    QString text;
    QColor brush = Qt::yellow;
    QColor shadowColor = Qt::gray;
    int shadowDepth = 1;
    ClickTracker clicks;
    CachedDrawing drawing;
};
