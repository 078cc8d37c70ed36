#include "window/components/graphic_label.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

TLMDGraphicLabel::TLMDGraphicLabel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLMDGraphicLabel::setCaption(const QString& caption)
{
    text = caption;
    setAccessibleName(caption);
    fitToText();
}

void TLMDGraphicLabel::setAngle(int angle)
{
    if (angle == degrees)
        return;
    degrees = angle;
    fitToText();
    update();
}

void TLMDGraphicLabel::setFontColor(const QColor& c)
{
    color = c;
    update();
}

void TLMDGraphicLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
    QWidget::changeEvent(event);
}

static QPainterPath turnedCaption(const QString& text, const QFont& font, int degrees)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    QTransform turn;
    turn.rotate(-degrees);
    return turn.map(path);
}

void TLMDGraphicLabel::fitToText()
{
    const QRectF box = turnedCaption(text, font(), degrees).boundingRect().adjusted(-4, -4, 4, 4);
    resize(box.size().toSize());
}

void TLMDGraphicLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path = turnedCaption(text, font(), degrees);
    path.translate(-path.boundingRect().topLeft() + QPointF(2, 2));
    p.fillPath(path.translated(3, 3), Qt::black);
    p.fillPath(path, color);
}
