// Linked into each program the benchmark starts. It reports on stdout, one
// line at a time, as each step happens:
//
//   bench: frame app_ns=<n> app_rss_kb=<n> frame_ns=<n> frame_cpu_ns=<n> frame_peak_kb=<n>
//   bench: settled threads=<n>
//   bench: idle idle_ms=<n> idle_cpu_ns=<n>          (TOLLIVANE_BENCH_IDLE_MS)
//   bench: games games_open_ns=<n>                   (TOLLIVANE_BENCH_OPEN_GAMES)
//   bench: racing                                    (TOLLIVANE_BENCH_RACES)
//   bench: raced races=<n>
//
// and quits, and as the application ends (after the game has written its
// lists back):
//
//   bench: exit peak_kb=<n>
// app_ns and frame_ns are CLOCK_MONOTONIC when QApplication was
// being made (every library loaded) and when the first top-level window had
// been painted and flushed; frame_cpu_ns is the CPU time of every thread of
// the process until then, frame_peak_kb its peak resident memory by then;
// threads counts the threads alive once start-up has
// settled; peak_kb is the process's peak resident memory (VmHWM), its own:
// the rusage of a child spawned by a large benchmark counts the benchmark's
// pages as the child's until its exec. The benchmark reads the process's CPU from outside between
// "racing" and "raced", while the probe plays races as a player does: Start,
// the race at the timer's pace, Reset as soon as it is enabled.
#include "process_clock.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSettleMs = 300; // start-up's own deferred work ends before anything else is measured

int envNumber(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : 0;
}

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

void report(const char* line)
{
    std::printf("bench: %s\n", line);
    std::fflush(stdout);
}

class FirstFrameProbe : public QObject {
public:
    explicit FirstFrameProbe(QObject* parent)
        : QObject(parent), appNs(nowNs(CLOCK_MONOTONIC)), appRssKb(residentKb())
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!window && event->type() == QEvent::Paint && widget->isWindow()) {
            window = widget;
            // Runs after the paint event has been handled and the frame flushed.
            QTimer::singleShot(0, this, [this] { framePainted(); });
        } else if (event->type() == QEvent::Paint && widget == gamesPanel && gamesOpening.isValid()) {
            QTimer::singleShot(0, this, [this] { gamesShown(); });
        } else if (event->type() == QEvent::EnabledChange && racesLeft > 0 && widget->isEnabled()) {
            raceButtonEnabled(widget);
        }
        return false;
    }

private:
    QAbstractButton* button(const char* name) const { return window->findChild<QAbstractButton*>(name); }

    void framePainted()
    {
        const long long frameNs = nowNs(CLOCK_MONOTONIC);
        const long long cpuNs = nowNs(CLOCK_PROCESS_CPUTIME_ID);
        char line[256];
        std::snprintf(line, sizeof line,
                      "frame app_ns=%lld app_rss_kb=%lld frame_ns=%lld frame_cpu_ns=%lld frame_peak_kb=%lld", appNs,
                      appRssKb, frameNs, cpuNs, statusKb("VmHWM"));
        report(line);
        // From here on the probe watches only the controls it waits for, so
        // that the game's later events pay nothing for it.
        qApp->removeEventFilter(this);
        QTimer::singleShot(kSettleMs, this, [this] { settled(); });
    }

    void settled()
    {
        char line[64];
        std::snprintf(line, sizeof line, "settled threads=%d", threadCount());
        report(line);
        const int idleMs = envNumber("TOLLIVANE_BENCH_IDLE_MS");
        const long long cpuBefore = nowNs(CLOCK_PROCESS_CPUTIME_ID);
        QTimer::singleShot(idleMs, this, [this, idleMs, cpuBefore] {
            char line[128];
            std::snprintf(line, sizeof line, "idle idle_ms=%d idle_cpu_ns=%lld", idleMs,
                          nowNs(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore);
            report(line);
            openGames();
        });
    }

    // The Games button, timed until the games list's first paint has been flushed.
    void openGames()
    {
        const auto* list = window->findChild<QAbstractScrollArea*>(QStringLiteral("listgames"));
        QAbstractButton* games = button("showres");
        if (!envNumber("TOLLIVANE_BENCH_OPEN_GAMES") || !list || !games)
            return race();
        gamesPanel = list->viewport();
        gamesPanel->installEventFilter(this);
        gamesOpening.start();
        games->click();
    }

    void gamesShown()
    {
        char line[64];
        std::snprintf(line, sizeof line, "games games_open_ns=%lld", gamesOpening.nsecsElapsed());
        report(line);
        gamesOpening.invalidate();
        gamesPanel->removeEventFilter(this);
        button("showres")->click(); // closed again, so that a race sees the wall
        QTimer::singleShot(0, this, [this] { race(); });
    }

    void race()
    {
        racesLeft = envNumber("TOLLIVANE_BENCH_RACES");
        if (racesLeft <= 0 || !button("starter"))
            return QCoreApplication::quit();
        racesRun = 0;
        button("starter")->installEventFilter(this);
        if (QAbstractButton* reset = button("reset"))
            reset->installEventFilter(this);
        report("racing");
        button("starter")->click();
    }

    // Start enables Reset when its race is won, and Reset enables Start.
    void raceButtonEnabled(QWidget* widget)
    {
        if (widget->objectName() == QLatin1String("reset")) {
            QTimer::singleShot(0, this, [this] { raceWon(); });
        } else if (widget->objectName() == QLatin1String("starter")) {
            QTimer::singleShot(0, this, [this] { button("starter")->click(); });
        }
    }

    void raceWon()
    {
        ++racesRun;
        if (--racesLeft > 0) {
            button("reset")->click();
            return;
        }
        char line[64];
        std::snprintf(line, sizeof line, "raced races=%d", racesRun);
        report(line);
        QCoreApplication::quit();
    }

    const long long appNs;
    const long long appRssKb;
    QWidget* window = nullptr;
    QWidget* gamesPanel = nullptr;
    QElapsedTimer gamesOpening;
    int racesLeft = 0;
    int racesRun = 0;
};

void installProbe()
{
    qApp->installEventFilter(new FirstFrameProbe(qApp));
    qAddPostRoutine([] {
        char line[64];
        std::snprintf(line, sizeof line, "exit peak_kb=%lld", statusKb("VmHWM"));
        report(line);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
