// tollivane-bench: the game's speed against the floor of any Qt program on
// the same machine, every figure measured side by side in one run so that
// the ratios hold on a noisy machine.
//
//   tollivane-bench [--runs N] [--races N] [--tick-races N] [--idle-ms N] [--note TEXT]
//
// Start-up, memory and idle CPU come from separate processes (the game and a
// bare 896 x 688 window, started alternately); ticks and race lengths from a
// game window in this process, driven tick by tick.
#include "child_runs.h"
#include "race_runs.h"
#include "stats.h"
#include "table.h"
#include "window/main_form.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

struct Options {
    int runs = 9;         // start-ups of each program
    int races = 1001;     // per speed, for the race lengths
    int tickRaces = 60;   // for the tick cost, each way
    int idleMs = 3000;
    std::string note;     // what the display is, for the header (Qt owns --display)
};

Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const char* name = argv[i];
        const char* value = argv[i + 1];
        if (!std::strcmp(name, "--runs"))
            options.runs = std::atoi(value);
        else if (!std::strcmp(name, "--races"))
            options.races = std::atoi(value);
        else if (!std::strcmp(name, "--tick-races"))
            options.tickRaces = std::atoi(value);
        else if (!std::strcmp(name, "--idle-ms"))
            options.idleMs = std::atoi(value);
        else if (!std::strcmp(name, "--note"))
            options.note = value;
        else
            throw std::runtime_error(std::string("unknown option ") + name);
    }
    return options;
}

std::string displayText(const Options& options)
{
    std::string text = QGuiApplication::platformName().toStdString();
    if (const char* display = std::getenv("DISPLAY"); display && text == "xcb")
        text += std::string(" on ") + display;
    if (!options.note.empty())
        text += " (" + options.note + ")";
    return text;
}

const char* met(bool yes)
{
    return yes ? "yes" : "NO";
}

struct ProgramRuns {
    std::vector<double> startupMs;
    std::vector<double> loadedMs;
    std::vector<double> peakMb;
    std::vector<double> loadedMb;
};

// A working folder with empty lists, so that the game's start-up has nothing
// to report and its shutdown writes nothing of ours.
void addEmptyLists(const QTemporaryDir& folder)
{
    for (const char* name : { "flies.pkg", "flies.pgk" }) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot make the children's working folder");
    }
}

double idleShare(const ChildRun& run)
{
    return 100.0 * run.idleCpuMs / run.idleMs;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    try {
        const Options options = parseOptions(argc, argv);
        const QTemporaryDir work;
        addEmptyLists(work);
        const std::string folder = work.path().toStdString();

        // Alternately, the order swapped each round, so that a slow spell of
        // the machine falls on both.
        ProgramRuns game, bare;
        for (int i = 0; i < options.runs; ++i) {
            for (int k = 0; k < 2; ++k) {
                const bool gameTurn = (i + k) % 2 == 0;
                const ChildRun run = runChild(gameTurn ? BENCH_GAME_PATH : BENCH_BARE_PATH, folder, 0);
                ProgramRuns& into = gameTurn ? game : bare;
                into.startupMs.push_back(run.startupMs);
                into.loadedMs.push_back(run.loadedMs);
                into.peakMb.push_back(run.peakMb);
                into.loadedMb.push_back(run.loadedMb);
            }
        }
        const ChildRun gameIdle = runChild(BENCH_GAME_PATH, folder, options.idleMs);
        const ChildRun bareIdle = runChild(BENCH_BARE_PATH, folder, options.idleMs);

        RaceBench bench;
        const int interval = bench.intervalMs();
        const TickCost asleep = bench.tickCost(options.tickRaces);
        const RaceLengths slow = bench.raceLengths(&TMainForm::flyslow, options.races);
        const RaceLengths fast = bench.raceLengths(&TMainForm::Flyfast, options.races);
        const RaceLengths medium = bench.raceLengths(&TMainForm::flymedium, options.races);
        bench.wakeSpider();
        const TickCost awake = bench.tickCost(options.tickRaces);

        const double asleepShare = 100.0 * asleep.medianUs / 1000 / interval;
        const double awakeShare = 100.0 * awake.medianUs / 1000 / interval;
        // "No CPU while idle": under a thousandth of one core, which is what
        // waking for nothing but the probe's own timer costs.
        const double idleGoal = 0.1;

        std::printf("Tollivane benchmark: display %s; %d start-ups of each program, alternately, medians\n\n",
                    displayText(options).c_str(), options.runs);
        Table table({ "Measure", "Tollivane", "Bare Qt window", "Ratio", "Goal", "Met" });
        // A measure against the bare window, in `unit`, with its goal if it has one.
        const auto compared = [&](const char* name, const std::vector<double>& ours, const std::vector<double>& floor,
                                  const char* unit, double maxRatio) {
            const double ratio = median(ours) / median(floor);
            table.add({ name, format("%.1f %s", median(ours), unit), format("%.1f %s", median(floor), unit),
                        format("%.2fx", ratio), maxRatio > 0 ? format("<= %.2fx", maxRatio) : "",
                        maxRatio > 0 ? met(ratio <= maxRatio) : "" });
        };
        const StartupSteps& steps = bench.startupSteps();
        const auto stepsRow = [&](const char* name, double StepCost::*value, const char* unit) {
            table.add({ name,
                        format("pictures %.1f, window %.1f, first show %.1f %s", steps.pictures.*value,
                               steps.form.*value, steps.firstShow.*value, unit),
                        "", "", "", "" });
        };
        compared("Start-up to first painted frame", game.startupMs, bare.startupMs, "ms", 1.25);
        compared("- of which spawn to QApplication (libraries loaded)", game.loadedMs, bare.loadedMs, "ms", 0);
        stepsRow("- game after QApplication, each step alone in-process", &StepCost::ms, "ms");
        compared("Peak memory (VmHWM)", game.peakMb, bare.peakMb, "MB", 1.30);
        compared("- of which resident at QApplication (libraries loaded)", game.loadedMb, bare.loadedMb, "MB", 0);
        stepsRow("- game after QApplication, resident memory added by each step", &StepCost::mb, "MB");
        table.add({ "First sound, later: the sound module loaded, output devices found",
                    format("%.1f ms, %.1f MB", steps.firstSound.ms, steps.firstSound.mb), "", "", "", "" });
        table.add({ format("CPU while idle (%.0f s)", options.idleMs / 1000.0),
                    format("%.1f ms = %.3f %% of a core", gameIdle.idleCpuMs, idleShare(gameIdle)),
                    format("%.1f ms = %.3f %%", bareIdle.idleCpuMs, idleShare(bareIdle)), "",
                    format("< %.1f %%", idleGoal), met(idleShare(gameIdle) < idleGoal) });
        table.add({ format("Race tick + repaint, CPU (median of %d ticks)", asleep.ticks),
                    format("%.0f us = %.2f %% of a core at %d ms (p95 %.0f us, %.1f paints)", asleep.medianUs,
                           asleepShare, interval, asleep.p95Us, asleep.paintsPerTick),
                    "", "", "< 2 %", met(asleepShare < 2) });
        table.add({ format("Same, spider awake (median of %d ticks)", awake.ticks),
                    format("%.0f us = %.2f %% of a core (p95 %.0f us, %.1f paints)", awake.medianUs,
                           awakeShare, awake.p95Us, awake.paintsPerTick),
                    "", "", "< 2 %", met(awakeShare < 2) });
        const auto lengthRow = [&](const char* name, const RaceLengths& lengths, const char* goal, bool ok) {
            table.add({ format("Race length, %s (median of %d races)", name, lengths.races),
                        format("%.2f s (5-95 %%: %.2f-%.2f s)", lengths.medianMs / 1000, lengths.p5Ms / 1000,
                               lengths.p95Ms / 1000),
                        "", "", goal, *goal ? met(ok) : "" });
        };
        lengthRow("Slow", slow, "", true);
        lengthRow("Medium", medium, "1-2 s", medium.medianMs >= 1000 && medium.medianMs <= 2000);
        lengthRow("Fast", fast, "", true);
        table.print();
        std::printf("\nTicks are timed as the race timer's ticks x its %d ms interval. CPU is this process's\n"
                    "(CLOCK_PROCESS_CPUTIME_ID); the display server's own work is not counted.\n", interval);
        if (bench.boxesShown() != 0)
            std::printf("Warning: the game showed %d boxes during the run.\n", bench.boxesShown());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tollivane-bench: %s\n", error.what());
        return 1;
    }
}
