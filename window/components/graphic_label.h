#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// The effect label: raised three-dimensional letters turned by an angle in
// degrees (counter-clockwise). It sizes itself to the drawn caption and keeps
// its top-left corner.
class TLMDGraphicLabel : public QWidget {
    Q_OBJECT
public:
    explicit TLMDGraphicLabel(QWidget* parent = nullptr);
    QString caption() const { return text; }
    void setCaption(const QString& caption);
    int angle() const { return degrees; }
    void setAngle(int angle);
    void setFontColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitToText();

    QString text;
    QColor color = Qt::blue;
    int degrees = 0;
};
