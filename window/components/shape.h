#pragma once

#include <QColor>
#include <QWidget>

// A plain shape: a rectangle filled with its brush and framed by its pen.
class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);
    void setBrushColor(const QColor& color);
    void setPen(const QColor& color, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brush = Qt::white;
    QColor pen = Qt::black;
    int penWidth = 1;
};
