#pragma once

#include "window/components/clickable_drawing.h"

#include <QColor>
#include <QString>

// The arrow shape: an arrow pointing right or left, filled with its brush
// colour over a shadow of its own colour and depth, with its caption centred
// in the caption font (the control's font). A screen reader knows it as a
// button (window/accessibility.h).
class TLMDShapeControl : public ClickableDrawing {
    Q_OBJECT
public:
    enum class Direction { Right, Left };
    explicit TLMDShapeControl(Direction direction, QWidget* parent = nullptr);
    QString caption() const { return text; }
    void setCaption(const QString& caption);
    void setBrushColor(const QColor& color);
    void setShadow(const QColor& color, int depth);

protected:
    CachedDrawing::Draw currentLook() const override;

private:
    Direction direction;
    QString text;
    QColor brush = Qt::yellow;
    QColor shadowColor = Qt::gray;
    int shadowDepth = 1;
};
