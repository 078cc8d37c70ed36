#pragma once

#include "window/components/cached_drawing.h"

#include <QColor>
#include <QHash>
#include <QPainterPath>
#include <QString>
#include <QWidget>

// The effect label: its caption as raised three-dimensional letters in the
// font colour, with a light edge up and to the left and a shadow down and to
// the right, each of its own colour and depth. The chair transform makes the
// letters largest at both ends of the caption and smallest in the middle,
// and the whole caption is turned by the angle, in degrees counter-clockwise.
// No background. The label sizes itself to the drawn caption and keeps its
// top-left corner. Each angle's letters and drawing are kept, so turning the
// title to and fro between races shapes and draws it only once per angle.
class TLMDGraphicLabel : public QWidget {
    Q_OBJECT
public:
    explicit TLMDGraphicLabel(QWidget* parent = nullptr);
    QString caption() const { return text; }
    void setCaption(const QString& caption);
    int angle() const { return degrees; }
    void setAngle(int angle);
    void setFontColor(const QColor& color);
    void setLightEdge(const QColor& color, int depth);
    void setShadow(const QColor& color, int depth);
    // Copies the caption's kept drawing to `at` (its place on the painter),
    // first drawing it if it is out of date.
    void paintAt(QPainter& painter, QPoint at) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPainterPath letters() const;
    void fitToText();
    void redraw();
    // The caption as it looks now: a drawing that holds copies of all it uses.
    CachedDrawing::Draw currentLook() const;

    QString text;
    QColor color = Qt::blue;
    QColor lightColor = Qt::white;
    QColor shadowColor = Qt::black;
    int lightDepth = 1;
    int shadowDepth = 1;
    int degrees = 0;
    QPainterPath shape; // letters() at the angle fitToText() last fitted, for drawing
    QHash<int, QPainterPath> shapeAt;
    mutable QHash<int, CachedDrawing> drawnAt;
};
