#include "race_runs.h"

#include "core/game_state.h"
#include "platform/game_timer.h"
#include "platform/sound_module.h"
#include "platform/system_clock.h"
#include "window/components/picture.h"
#include "window/game_pictures.h"
#include "window/main_form.h"
#include "process_clock.h"
#include "stats.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QRadioButton>
#include <QTest>
#include <stdexcept>

namespace {

// Far more ticks than any race takes: a race this long has gone wrong.
constexpr int kMaxTicks = 100000;

long long cpuNs()
{
    return nowNs(CLOCK_PROCESS_CPUTIME_ID);
}

// Runs `step` and says what it took.
template <typename Step>
StepCost measured(Step&& step)
{
    const long long before = nowNs(CLOCK_MONOTONIC);
    const long long residentBefore = residentKb();
    step();
    return StepCost { double(nowNs(CLOCK_MONOTONIC) - before) / 1e6, double(residentKb() - residentBefore) / 1024 };
}

} // namespace

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    if (counting && event->type() == QEvent::Paint)
        ++paints;
    return false;
}

RaceBench::RaceBench()
{
    const RealSystemClock real;
    fake.clock.pid = real.processId();
    fake.clock.ticks = real.tickCount();
    fake.clock.time = real.utcTimeOfDay();
    qApp->installEventFilter(&counter);
    // Empty lists, so that start-up has nothing to report.
    writeFile(fake.workFile("flies.pkg"), {});
    writeFile(fake.workFile("flies.pgk"), {});
    steps.pictures = measured([] {
        (void)wallPicture();
        (void)flyPicture();
        (void)spiderPicture();
    });
    steps.form = measured([this] { form = std::make_unique<TMainForm>(fake.platform()); });
    bool exposed = false;
    steps.firstShow = measured([this, &exposed] {
        form->show();
        exposed = QTest::qWaitForWindowExposed(form.get());
        QCoreApplication::processEvents();
    });
    if (!exposed)
        throw std::runtime_error("the game window was never shown");
    // What the first sound adds: the module loaded and the output devices found.
    steps.firstSound = measured([this] { (void)soundModule.hasOutputDevice(); });
    QTest::qWait(200);
    // A game longer than any run, so that no race is its last: the race count
    // wraps after 100 and never equals this.
    GameState(*form).setRacesInGame(999);
}

RaceBench::~RaceBench() = default;

int RaceBench::intervalMs() const
{
    return form->Timer1->interval();
}

int RaceBench::boxesShown() const
{
    return int(fake.dialogs.messages.size() + fake.dialogs.errors.size());
}

void RaceBench::wakeSpider()
{
    form->spiderbox->setChecked(true);
    QCoreApplication::processEvents();
}

// The timers tick as in a game; each tick moves the clock on by one interval,
// as the system's would.
int RaceBench::pacedRace()
{
    int ticks = 0;
    QEventLoop loop;
    const QMetaObject::Connection clock = QObject::connect(form->Timer1, &QTimer::timeout, &loop, [&] {
        fake.clock.ticks += uint32_t(intervalMs());
        ++ticks;
        if (!form->racing)
            loop.quit();
    });
    form->starterClick();
    loop.exec();
    QObject::disconnect(clock);
    form->resetClick();
    QCoreApplication::processEvents();
    fake.sound.clear();
    return ticks;
}

int RaceBench::unpacedRace()
{
    form->starterClick();
    const bool spiderDrops = form->timespider->isActive();
    // The benchmark is the clock: no real tick may come in between.
    form->Timer1->stop();
    form->timespider->stop();
    int ticks = 0;
    while (form->racing) {
        if (++ticks > kMaxTicks)
            throw std::runtime_error("a race never ended");
        fake.clock.ticks += uint32_t(intervalMs());
        form->Timer1Timer();
        if (spiderDrops && form->spider->isVisible())
            form->timespiderTimer();
    }
    form->resetClick();
    fake.sound.clear();
    return ticks;
}

TickCost RaceBench::tickCost(int races)
{
    QCoreApplication::processEvents();
    TickCost cost;
    counter.paints = 0;
    counter.counting = true;
    const long long cpuBefore = cpuNs();
    const long long before = nowNs(CLOCK_MONOTONIC);
    for (int i = 0; i < races; ++i)
        cost.ticks += pacedRace();
    const double cpu = double(cpuNs() - cpuBefore);
    cost.coreShare = 100.0 * cpu / double(nowNs(CLOCK_MONOTONIC) - before);
    counter.counting = false;
    cost.usPerTick = cpu / 1000 / cost.ticks;
    cost.paintsPerTick = double(counter.paints) / double(cost.ticks);
    return cost;
}

RaceLengths RaceBench::raceLengths(QRadioButton* TMainForm::*speed, int races)
{
    (form.get()->*speed)->setChecked(true);
    std::vector<double> lengths;
    for (int i = 0; i < races; ++i)
        lengths.push_back(double(unpacedRace()) * intervalMs());
    RaceLengths result;
    result.races = races;
    result.medianMs = median(lengths);
    result.p5Ms = percentile(lengths, 0.05);
    result.p95Ms = percentile(lengths, 0.95);
    return result;
}
