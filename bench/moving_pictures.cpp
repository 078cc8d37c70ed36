// The floor of a race: six 57 x 77 pictures moved up an opaque 896 x 539
// picture at the race timer's pace, each tick repainting only what moved,
// as cheaply as Qt Widgets allow. It reports as the probe does:
//
//   bench: racing
//   bench: raced races=<n>
//
// TOLLIVANE_BENCH_RACES sets the number of races.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kTickMs = 35;            // the game's race timer
constexpr int kMeanStep = 10;          // pixels a picture climbs per tick, on average: a race of about 1.5 s
constexpr int kColumns[] = { 76, 220, 356, 496, 636, 780 };
constexpr QSize kWall(896, 539);
constexpr QSize kPicture(57, 77);

// Draws `pixmap` over the parts of the event's region, one rectangle at a
// time, so that every copy is a plain blit.
void paintRegion(QWidget& widget, const QPixmap& pixmap, const QPaintEvent& event)
{
    QPainter painter(&widget);
    for (const QRect& rect : event.region()) {
        painter.setClipRect(rect);
        painter.drawPixmap(rect.topLeft(), pixmap, rect);
    }
}

class Picture : public QWidget {
public:
    Picture(QWidget* parent, const QPixmap& pixmap) : QWidget(parent), pixmap(pixmap) { resize(kPicture); }

protected:
    void paintEvent(QPaintEvent* event) override { paintRegion(*this, pixmap, *event); }

private:
    const QPixmap& pixmap;
};

class Wall : public QWidget {
public:
    Wall() : wall(kWall), picture(kPicture)
    {
        setFixedSize(kWall);
        setAttribute(Qt::WA_OpaquePaintEvent);
        wall.fill(Qt::lightGray);
        QPainter tiles(&wall);
        for (int x = 0; x < kWall.width(); x += 69)
            for (int y = 0; y < kWall.height(); y += 41)
                tiles.drawRect(x, y, 68, 40);
        picture.fill(Qt::transparent);
        QPainter body(&picture);
        body.setRenderHint(QPainter::Antialiasing);
        body.setBrush(Qt::black);
        body.drawEllipse(QRect(QPoint(8, 8), kPicture - QSize(16, 16)));
        for (std::size_t i = 0; i < pictures.size(); ++i)
            pictures[i] = new Picture(this, picture);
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
    void paintEvent(QPaintEvent* event) override { paintRegion(*this, wall, *event); }

private:
    void toStart()
    {
        for (std::size_t i = 0; i < pictures.size(); ++i)
            pictures[i]->move(kColumns[i], kWall.height() - kPicture.height());
    }

    void tick()
    {
        bool won = false;
        for (Picture* p : pictures) {
            p->move(p->x(), p->y() - int(QRandomGenerator::global()->bounded(2 * kMeanStep + 1)));
            won = won || p->y() <= 0;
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
    std::array<Picture*, 6> pictures {};
    QTimer ticker;
    int racesLeft = 0;
    int races = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Wall window;
    window.show();
    const char* races = std::getenv("TOLLIVANE_BENCH_RACES");
    // Begun once start-up has settled, as the game's races are.
    QTimer::singleShot(300, &window, [&window, races] { window.race(races ? std::max(1, std::atoi(races)) : 1); });
    return app.exec();
}
