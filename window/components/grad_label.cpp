#include "window/components/grad_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

TGradLabel::TGradLabel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void TGradLabel::setCaption(const QString& caption)
{
    if (caption == text)
        return;
    text = caption;
    setAccessibleName(caption);
    update();
}

void TGradLabel::setFontColor(const QColor& color)
{
    textColor = color;
    update();
}

void TGradLabel::setOutlineColor(const QColor& color)
{
    outlineColor = color;
    update();
}

void TGradLabel::setShadow(bool on)
{
    shadowOn = on;
    update();
}

void TGradLabel::setShadowColor(const QColor& color)
{
    shadowColor = color;
    update();
}

void TGradLabel::setShadowDepth(int depth)
{
    shadowDepth = depth;
    update();
}

void TGradLabel::paintEvent(QPaintEvent*)
{
    if (text.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(rect());
    const QFontMetrics fm(font());
    QPainterPath path;
    path.addText(1, fm.ascent() + 1, font(), QString(text).remove('&'));
    if (shadowOn)
        p.fillPath(path.translated(shadowDepth, shadowDepth), shadowColor);
    p.strokePath(path, QPen(outlineColor, 2));
    p.fillPath(path, textColor);
}

void TGradLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void TGradLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}
