// A kept drawing is the one that the control shows, pixel for pixel, and
// never one that its look has left behind.
#include "window/components/cached_drawing.h"
#include "window/components/fonts.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

CachedDrawing::Draw caption(const QString& text, const QColor& colour)
{
    return [text, colour, font = gameFont(Face::ArialBlack, 19)](QPainter& p) {
        p.setFont(font);
        p.setPen(colour);
        p.drawText(QPointF(2, 20), text);
    };
}

// What paint() puts on a blank surface of `size`.
QImage painted(CachedDrawing& drawing, QSize size, qreal ratio, const CachedDrawing::Draw& draw)
{
    QImage onto(size, QImage::Format_ARGB32_Premultiplied);
    onto.fill(Qt::transparent);
    QPainter p(&onto);
    drawing.paint(p, QPoint(0, 0), size, ratio, draw);
    return onto;
}

const QSize kSize(120, 30);

// A control names its look; a new name draws anew, the same name only copies.
TEST(CachedDrawing, ANewLookNameDrawsAgainAndTheSameOneDoesNot)
{
    CachedDrawing drawing;
    CachedDrawing red, green;
    const QImage redOnly = painted(red, kSize, 1, caption("Start", Qt::red));
    const QImage greenOnly = painted(green, kSize, 1, caption("Start", Qt::green));
    const auto shown = [&](const QColor& colour, const QString& look) {
        QImage onto(kSize, QImage::Format_ARGB32_Premultiplied);
        onto.fill(Qt::transparent);
        QPainter p(&onto);
        drawing.paint(p, QPoint(0, 0), kSize, 1, caption("Start", colour), look);
        return onto;
    };
    EXPECT_EQ(shown(Qt::red, "up"), redOnly);
    EXPECT_EQ(shown(Qt::green, "up"), redOnly); // same look: the kept drawing
    EXPECT_EQ(shown(Qt::green, "down"), greenOnly);
}

// A drawing copied into a clip of several rectangles, one at a time, puts
// down exactly the pixels that one copy clipped to the whole region does.
TEST(CachedDrawing, CopiedByRectangleAsWhole)
{
    const QRegion clip = QRegion(0, 0, 50, 40) + QRegion(60, 10, 40, 100) + QRegion(120, 50, 60, 60)
                         + QRegion(10, 90, 30, 30);
    for (qreal ratio : { 1.0, 2.0 }) {
        const QPixmap pixmap = CachedDrawing::drawn(QSize(150, 100), ratio, [](QPainter& p) {
            p.setBrush(Qt::blue);
            p.drawEllipse(QRect(5, 5, 140, 90));
        });
        const auto onto = [&](const std::function<void(QPainter&)>& copy) {
            QImage image(QSize(200, 130) * ratio, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            image.paintEngine()->setSystemClip(QTransform::fromScale(ratio, ratio).map(clip));
            QPainter p(&image);
            copy(p);
            return image;
        };
        const QImage whole = onto([&](QPainter& p) { p.drawPixmap(QPoint(20, 15), pixmap); });
        EXPECT_EQ(onto([&](QPainter& p) { drawPixmapByRect(p, QPoint(20, 15), pixmap); }), whole) << ratio;
    }
}

// A control drawn for one paint shows, over its background, what a kept
// drawing of it shows. Smoothed letters laid in layers (an outline and the
// caption over it) round otherwise when laid straight onto the background
// than onto a transparent picture that is then copied.
TEST(CachedDrawing, DrawnOnceShowsWhatAKeptDrawingShows)
{
    const CachedDrawing::Draw outlined = [font = gameFont(Face::ArialBlack, 19)](QPainter& p) {
        const QString text = QStringLiteral("Winner");
        p.setFont(font);
        p.setPen(Qt::black);
        for (const QPointF& at : { QPointF(4, 21), QPointF(3, 22), QPointF(2, 21), QPointF(3, 20) })
            p.drawText(at, text);
        p.setPen(QColor(255, 255, 160));
        p.drawText(QPointF(3, 21), text);
    };
    class Control : public QWidget {
    public:
        explicit Control(CachedDrawing::Draw draw) : draw(std::move(draw)) {}
        void paintEvent(QPaintEvent*) override { paintDrawnOnce(*this, draw); }
        CachedDrawing::Draw draw;
    };
    const QColor background(0, 0, 128);
    Control control(outlined);
    control.resize(kSize);
    QPalette palette = control.palette();
    palette.setColor(QPalette::Window, background);
    control.setPalette(palette);
    QImage kept(kSize, QImage::Format_RGB32);
    kept.fill(background);
    QPainter p(&kept);
    CachedDrawing drawing;
    drawing.paint(p, QPoint(0, 0), kSize, 1, outlined);
    p.end();
    EXPECT_EQ(control.grab().toImage().convertToFormat(QImage::Format_RGB32), kept);
}

} // namespace
