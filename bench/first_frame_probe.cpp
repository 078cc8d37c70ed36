// Linked into each program the benchmark starts: when the first top-level
// window has been painted, it waits for start-up to settle, measures the CPU
// time used while idle, prints one line and quits.
//
//   bench: app_ns=<n> app_rss_kb=<n> frame_ns=<n> idle_ms=<n> idle_cpu_ns=<n>
//
// app_ns and frame_ns are CLOCK_MONOTONIC when QApplication was being made
// (every library loaded) and at the first frame; app_rss_kb is the resident
// memory then.
//
// TOLLIVANE_BENCH_IDLE_MS sets the idle time (default 0).
#include "process_clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSettleMs = 300; // start-up's own deferred work ends before idling is measured

class FirstFrameProbe : public QObject {
public:
    explicit FirstFrameProbe(QObject* parent)
        : QObject(parent), appNs(nowNs(CLOCK_MONOTONIC)), appRssKb(residentKb())
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            seen = true;
            // Runs after the paint event has been handled and the frame flushed.
            QTimer::singleShot(0, this, [this] { framePainted(); });
        }
        return false;
    }

private:
    void framePainted()
    {
        const long long frameNs = nowNs(CLOCK_MONOTONIC);
        const char* idle = std::getenv("TOLLIVANE_BENCH_IDLE_MS");
        const int idleMs = idle ? std::atoi(idle) : 0;
        QTimer::singleShot(kSettleMs, this, [this, frameNs, idleMs] {
            const long long cpuBefore = nowNs(CLOCK_PROCESS_CPUTIME_ID);
            QTimer::singleShot(idleMs, this, [this, frameNs, idleMs, cpuBefore] {
                std::printf("bench: app_ns=%lld app_rss_kb=%lld frame_ns=%lld idle_ms=%d idle_cpu_ns=%lld\n",
                            appNs, appRssKb, frameNs, idleMs, nowNs(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        });
    }

    const long long appNs;
    const long long appRssKb;
    bool seen = false;
};

void installProbe()
{
    qApp->installEventFilter(new FirstFrameProbe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
