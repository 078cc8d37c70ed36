#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// The arrow shape: an arrow pointing right or left, filled with its brush
// colour over a shadow, with a centred caption.
class TLMDShapeControl : public QWidget {
    Q_OBJECT
public:
    enum class Direction { Right, Left };
    explicit TLMDShapeControl(Direction direction, QWidget* parent = nullptr);
    QString caption() const { return text; }
    void setCaption(const QString& caption);
    void setBrushColor(const QColor& color);
    QColor brushColor() const { return brush; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Direction direction;
    QString text;
    QColor brush = Qt::yellow;
};
