// The floor of a race: six 57 x 77 pictures moved up an opaque 896 x 539
// wall as the game's flies climb it (from where Reset leaves them to the
// winning line, each tick a step below the medium speed's), at the race
// timer's pace, as carefully as Qt Widgets allow. One widget of the game's
// client size paints the wall and the pictures itself; each tick marks the
// one strip each picture left and entered, and each rectangle repainted is
// one clip, under which the wall is a plain copy and a picture one blend.
// The wall and the picture are made once, at the screen's pixel density, in
// the formats the backing store takes without a conversion (opaque RGB32,
// premultiplied ARGB32). It reports as the probe does:
//
//   bench: racing
//   bench: raced races=<n>
//
// TOLLIVANE_BENCH_RACES sets the number of races.
#include "core/geometry.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kTickMs = 35; // the game's race timer
constexpr QSize kClient(geometry::kClientWidth, geometry::kClientHeight);
constexpr QRect kWall(0, geometry::kWallTop, geometry::kClientWidth, geometry::kWallHeight);
constexpr QSize kPicture(57, 77);
// Where the game's race layer lies: the wall and above it, not the bottom bar
// that hides the lower part of a fly at the start.
constexpr QRect kRaceArea(0, 0, geometry::kClientWidth, geometry::kWallTop + geometry::kWallHeight);

QSize devicePixels(QSize size, qreal ratio)
{
    return QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
}

QPixmap wallAt(qreal ratio)
{
    QImage wall(devicePixels(kWall.size(), ratio), QImage::Format_RGB32);
    wall.setDevicePixelRatio(ratio);
    wall.fill(Qt::lightGray);
    QPainter tiles(&wall);
    for (int x = 0; x < kWall.width(); x += 69)
        for (int y = 0; y < kWall.height(); y += 41)
            tiles.drawRect(x, y, 68, 40);
    tiles.end();
    return QPixmap::fromImage(wall);
}

QPixmap pictureAt(qreal ratio)
{
    QImage picture(devicePixels(kPicture, ratio), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter body(&picture);
    body.setRenderHint(QPainter::Antialiasing);
    body.setBrush(Qt::black);
    body.drawEllipse(QRect(QPoint(8, 8), kPicture - QSize(16, 16)));
    body.end();
    return QPixmap::fromImage(picture);
}

class Race : public QWidget {
public:
    Race()
    {
        setFixedSize(kClient);
        setAttribute(Qt::WA_OpaquePaintEvent);
        toStart();
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(kTickMs);
        connect(&ticker, &QTimer::timeout, this, [this] { tick(); });
    }

    void race(int count)
    {
        races = racesLeft = count;
        std::printf("bench: racing\n");
        std::fflush(stdout);
        ticker.start();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (wall.isNull() || wall.devicePixelRatio() != devicePixelRatioF()) {
            wall = wallAt(devicePixelRatioF());
            picture = pictureAt(devicePixelRatioF());
        }
        QPainter painter(this);
        for (const QRect& rect : event->region()) {
            painter.setClipRect(rect);
            if (!kWall.contains(rect))
                painter.fillRect(rect, Qt::darkGray);
            painter.drawPixmap(kWall.topLeft(), wall);
            for (const QPoint& at : places)
                if (QRect(at, kPicture).intersects(rect))
                    painter.drawPixmap(at, picture);
        }
    }

private:
    void toStart()
    {
        for (std::size_t i = 0; i < places.size(); ++i) {
            update(QRect(places[i], kPicture) & kRaceArea);
            places[i] = QPoint(geometry::kFlyColumns[i + 1], geometry::kFlyStartTop);
            update(QRect(places[i], kPicture) & kRaceArea);
        }
    }

    void tick()
    {
        bool won = false;
        for (QPoint& at : places) {
            const QRect left(at, kPicture);
            at.ry() -= int(QRandomGenerator::global()->bounded(flySteps::kMedium));
            update((left | QRect(at, kPicture)) & kRaceArea); // one strip
            won = won || at.y() < geometry::kWinningLine;
        }
        if (!won)
            return;
        toStart();
        if (--racesLeft > 0)
            return;
        std::printf("bench: raced races=%d\n", races);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QPixmap wall;
    QPixmap picture;
    std::array<QPoint, 6> places {};
    QTimer ticker;
    int racesLeft = 0;
    int races = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Race window;
    window.show();
    const char* races = std::getenv("TOLLIVANE_BENCH_RACES");
    // Begun once start-up has settled, as the game's races are.
    QTimer::singleShot(300, &window, [&window, races] { window.race(races ? std::max(1, std::atoi(races)) : 1); });
    return app.exec();
}
