#include "window/components/graphic_label.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {

// The chair transform: the letters are drawn at kEndScale of the font's
// size at both ends of the caption and at kMiddleScale in its middle.
constexpr qreal kEndScale = 1.25;
constexpr qreal kMiddleScale = 0.75;

// How much the chair transform scales the letters at `u` (0 at the caption's
// left end, 1 at its right end).
qreal chairScale(qreal u)
{
    const qreal fromMiddle = 2 * u - 1;
    return kMiddleScale + (kEndScale - kMiddleScale) * fromMiddle * fromMiddle;
}

// Where the chair transform takes the point `u` of the way along a caption
// of width `w`: the integral of chairScale, so that each letter is as much
// wider as it is taller.
qreal chairX(qreal u, qreal w)
{
    const qreal fromMiddle = 2 * u - 1;
    return w * (kMiddleScale * u + (kEndScale - kMiddleScale) * (fromMiddle * fromMiddle * fromMiddle + 1) / 6);
}

// Scales the letters about their baseline (y = 0) by chairScale, so they
// shrink towards the middle of the caption and grow again towards its end,
// and stay joined as one word.
QPainterPath chairTransformed(QPainterPath path)
{
    const QRectF box = path.boundingRect();
    if (box.width() <= 0)
        return path;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const qreal u = (e.x - box.left()) / box.width();
        path.setElementPositionAt(i, box.left() + chairX(u, box.width()), e.y * chairScale(u));
    }
    return path;
}

// The letters filled once in `colour` on a transparent image of `pixels` at
// `ratio`.
QImage filled(const QPainterPath& path, QSize pixels, qreal ratio, const QColor& colour)
{
    QImage letters(pixels, QImage::Format_ARGB32_Premultiplied);
    letters.setDevicePixelRatio(ratio);
    letters.fill(Qt::transparent);
    QPainter p(&letters);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, colour);
    return letters;
}

// Qt hands a fill of more than 95 rows to its thread pool, whose threads
// then stay alive; a band of 64 rows is filled on this thread.
constexpr int kRowsAFill = 64;

// The same letters in another colour, each pixel as much covered as before.
void recolour(QImage& letters, const QColor& colour)
{
    const qreal ratio = letters.devicePixelRatio();
    letters.setDevicePixelRatio(1); // painted in device pixels
    {
        QPainter p(&letters);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        for (int top = 0; top < letters.height(); top += kRowsAFill)
            p.fillRect(QRect(0, top, letters.width(), kRowsAFill), colour);
    }
    letters.setDevicePixelRatio(ratio);
}

} // namespace

TLMDGraphicLabel::TLMDGraphicLabel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLMDGraphicLabel::setCaption(const QString& caption)
{
    text = caption;
    setAccessibleName(caption);
    redraw();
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
    redraw();
}

void TLMDGraphicLabel::setLightEdge(const QColor& c, int depth)
{
    lightColor = c;
    lightDepth = depth;
    redraw();
}

void TLMDGraphicLabel::setShadow(const QColor& c, int depth)
{
    shadowColor = c;
    shadowDepth = depth;
    redraw();
}

void TLMDGraphicLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        redraw();
    QWidget::changeEvent(event);
}

// The caption's outline after the chair transform, turned by the angle.
QPainterPath TLMDGraphicLabel::letters() const
{
    QPainterPath path;
    path.addText(0, 0, font(), text);
    QTransform turn;
    turn.rotate(-degrees); // a positive angle turns counter-clockwise on the screen
    return turn.map(chairTransformed(path));
}

// The size of the drawn caption, with its light edge and shadow and one
// pixel of room on each side for the smoothed edges. resize() keeps the
// top-left corner.
void TLMDGraphicLabel::fitToText()
{
    const int room = lightDepth + shadowDepth + 2;
    auto known = shapeAt.constFind(degrees);
    if (known == shapeAt.cend())
        known = shapeAt.insert(degrees, letters());
    shape = *known;
    resize(shape.boundingRect().toAlignedRect().size() + QSize(room, room));
}

// Something that shapes every angle's drawing changed.
void TLMDGraphicLabel::redraw()
{
    drawnAt.clear();
    shapeAt.clear();
    fitToText();
    update();
}

CachedDrawing::Draw TLMDGraphicLabel::currentLook() const
{
    return [shape = shape, color = color, lightColor = lightColor, shadowColor = shadowColor,
            lightDepth = lightDepth, shadowDepth = shadowDepth](QPainter& p) {
        QPainterPath path = shape;
        path.translate(-path.boundingRect().topLeft() + QPointF(lightDepth + 1, lightDepth + 1));
        // The edge and the shadow are built up one device pixel at a time, so
        // that they stay smooth on a dense screen. Moved by whole device
        // pixels, the letters cover the same pixels moved: they are filled
        // once, and each layer is a copy of them in its colour.
        const qreal ratio = p.device()->devicePixelRatioF();
        QImage letters = filled(path, QSize(p.device()->width(), p.device()->height()), ratio, shadowColor);
        // Whole device pixels apart, each copy is a plain blit on this
        // thread; smoothed, Qt would hand a tall one to its thread pool.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        for (int d = int(shadowDepth * ratio); d >= 1; --d)
            p.drawImage(QPointF(d / ratio, d / ratio), letters);
        recolour(letters, lightColor);
        for (int d = int(lightDepth * ratio); d >= 1; --d)
            p.drawImage(QPointF(-d / ratio, -d / ratio), letters);
        recolour(letters, color);
        p.drawImage(QPointF(0, 0), letters);
    };
}

void TLMDGraphicLabel::paintAt(QPainter& painter, QPoint at) const
{
    drawnAt[degrees].paint(painter, at, size(), devicePixelRatioF(), [this](QPainter& p) { currentLook()(p); });
}

void TLMDGraphicLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintAt(painter, QPoint(0, 0));
}
