// A drawing made in advance on a drawing thread is the one that the control
// shows, pixel for pixel, and never one that its look has left behind.
#include "window/components/cached_drawing.h"
#include "window/fonts.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

CachedDrawing::Draw caption(const QString& text, const QColor& colour)
{
    return [text, colour, font = unsharedCopy(gameFont(Face::ArialBlack, 19))](QPainter& p) {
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

TEST(CachedDrawing, APreparedDrawingIsTheOneDrawnHere)
{
    for (qreal ratio : { 1.0, 2.0 }) {
        CachedDrawing direct;
        const QImage expected = painted(direct, kSize, ratio, caption("Player1", Qt::red));
        CachedDrawing prepared;
        prepared.prepare(kSize, ratio, caption("Player1", Qt::red));
        // Were it drawn again here, it would come out green.
        EXPECT_EQ(painted(prepared, kSize, ratio, caption("Player1", Qt::green)), expected) << ratio;
    }
}

TEST(CachedDrawing, APreparedDrawingThatNoLongerFitsIsDrawnAgain)
{
    CachedDrawing resized;
    resized.prepare(QSize(60, 30), 1, caption("Player1", Qt::red));
    CachedDrawing direct;
    EXPECT_EQ(painted(resized, kSize, 1, caption("Player1", Qt::red)),
              painted(direct, kSize, 1, caption("Player1", Qt::red)));

    CachedDrawing changed;
    changed.prepare(kSize, 1, caption("Player1", Qt::red));
    changed.clear(); // its look changed before it was shown
    CachedDrawing green;
    EXPECT_EQ(painted(changed, kSize, 1, caption("Player1", Qt::green)),
              painted(green, kSize, 1, caption("Player1", Qt::green)));
}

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

    drawing.prepare(kSize, 1, caption("Start", Qt::red), "up");
    EXPECT_EQ(shown(Qt::green, "up"), redOnly); // prepared under that look
}

// Many drawings prepared at once, their fonts used on several threads
// while this one draws with the same faces.
TEST(CachedDrawing, ManyPreparedAtOnceAllComeOutWhole)
{
    std::vector<CachedDrawing> drawings(24);
    for (CachedDrawing& d : drawings)
        d.prepare(kSize, 1, caption("Race: 10", Qt::blue));
    CachedDrawing direct;
    const QImage expected = painted(direct, kSize, 1, caption("Race: 10", Qt::blue));
    for (CachedDrawing& d : drawings)
        EXPECT_EQ(painted(d, kSize, 1, caption("Race: 10", Qt::blue)), expected);
}

} // namespace
