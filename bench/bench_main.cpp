// tollivane-bench: the game's speed against the floor of any Qt program on
// the same machine, every figure measured side by side in one run so that
// the ratios hold on a noisy machine.
//
//   tollivane-bench [--runs N] [--race-runs N] [--list-runs N] [--races N]
//                   [--tick-races N] [--idle-ms N] [--compare PROGRAM] [--note TEXT]
//
// Start-up, memory, threads, idle CPU, races at the timer's pace and big
// games lists come from separate processes, started alternately, their CPU
// read from outside; the first frame is taken both by a probe inside each
// program and from the X server. The cost of ticks with the spider awake
// and the race lengths come from a game window in this process.
#include "child_runs.h"
#include "race_runs.h"
#include "stats.h"
#include "table.h"
#include "window/main_form.h"
#include "x_frame_watch.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace {

struct Options {
    int runs = 11;        // start-ups of each program
    int raceRuns = 5;     // runs of races at the timer's pace, each program
    int listRuns = 5;     // start-ups with each games list
    int races = 9;        // races in each such run (a game is 10: its end would show a box)
    int pacedRaces = 10;  // in-process, at the timer's pace, each way
    int lengthRaces = 1001; // per speed, for the race lengths
    int idleMs = 3000;
    std::string compare;  // another build of the game, started beside this one
    std::string note;     // what the display is, for the header (Qt owns --display)
};

Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--runs")
            options.runs = std::atoi(value);
        else if (name == "--race-runs")
            options.raceRuns = std::atoi(value);
        else if (name == "--list-runs")
            options.listRuns = std::atoi(value);
        else if (name == "--races")
            options.races = std::atoi(value);
        else if (name == "--tick-races")
            options.pacedRaces = std::atoi(value);
        else if (name == "--length-races")
            options.lengthRaces = std::atoi(value);
        else if (name == "--idle-ms")
            options.idleMs = std::atoi(value);
        else if (name == "--compare")
            options.compare = value;
        else if (name == "--note")
            options.note = value;
        else
            throw std::runtime_error("unknown option " + name);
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

// A measure over the runs of one program.
using Values = std::vector<double>;
using Measure = std::function<double(const ChildRun&)>;

Values each(const std::vector<ChildRun>& runs, const Measure& measure)
{
    Values values;
    for (const ChildRun& run : runs)
        values.push_back(measure(run));
    return values;
}

// The median with the middle half of the runs around it.
std::string spread(const Values& values, const char* unit, int decimals = 1)
{
    return format("%.*f %s (%.*f-%.*f)", decimals, median(values), unit, decimals, percentile(values, 0.25),
                  decimals, percentile(values, 0.75));
}

// A working folder whose games list holds `games` and names list `names`.
struct Folder {
    QTemporaryDir dir;
    double listMb = 0;

    explicit Folder(const QByteArray& games = {}, const QByteArray& names = {})
    {
        write("flies.pkg", games);
        write("flies.pgk", names);
        listMb = double(games.size() + names.size()) / (1024 * 1024);
    }
    std::string path() const { return dir.path().toStdString(); }

private:
    void write(const char* name, const QByteArray& content) const
    {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            throw std::runtime_error("cannot make the programs' working folder");
    }
};

constexpr int kStoredNames = 100000;

// That many stored names of ten capitals and digits each, as typing stores them.
QByteArray manyNames()
{
    QByteArray text;
    char line[32];
    for (int i = 0; i < kStoredNames; ++i)
        text.append(line, std::snprintf(line, sizeof line, "NAME%06d\r\n", i));
    return text;
}

// A million games, as Update records them.
QByteArray millionGames()
{
    QByteArray text;
    text.reserve(60 * 1000000);
    char line[128];
    for (int i = 0; i < 1000000; ++i) {
        const int n = std::snprintf(line, sizeof line, "PLAYER%d %dpts  beat OTHER%d %dpts %d Races 31/12/2026 %s\r\n",
                                    i % 1000, 10000 + i % 9000, i % 997, 9000 - i % 900, 10 + 10 * (i % 10),
                                    i % 3 ? "" : "[Spider Active]");
        text.append(line, n);
    }
    return text;
}

QByteArray oneLongLine()
{
    return QByteArray(50 * 1024 * 1024, 'W');
}

// Runs each program in turn, `rounds` times, the order turned each round
// so that a slow spell of the machine falls on all of them.
std::vector<std::vector<ChildRun>> alternately(const std::vector<std::pair<std::string, ChildTask>>& programs,
                                               int rounds, XFrameWatch* watch)
{
    std::vector<std::vector<ChildRun>> runs(programs.size());
    for (int round = 0; round < rounds; ++round)
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t which = (k + std::size_t(round)) % programs.size();
            runs[which].push_back(runChild(programs[which].first, programs[which].second, watch));
        }
    return runs;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    try {
        const Options options = parseOptions(argc, argv);
        XFrameWatch watch;
        const Folder empty;
        ChildTask startup;
        startup.workDir = empty.path();

        // Start-up: the game, the window with one line of text, the bare one.
        std::vector<std::pair<std::string, ChildTask>> programs = {
            { BENCH_GAME_PATH, startup }, { BENCH_TEXT_PATH, startup }, { BENCH_BARE_PATH, startup } };
        if (!options.compare.empty())
            programs.push_back({ QFileInfo(QString::fromStdString(options.compare)).absoluteFilePath().toStdString(),
                                 startup });
        const auto started = alternately(programs, options.runs, &watch);
        const auto& game = started[0];
        const auto& text = started[1];
        const auto& bare = started[2];

        // Start-up on a screen of twice the density: the game against the window with one line there.
        ChildTask doubled = startup;
        doubled.scale = "2";
        const auto startedAt2 = alternately({ { BENCH_GAME_PATH, doubled }, { BENCH_TEXT_PATH, doubled } },
                                            options.runs, &watch);

        // A long stored-names list against empty lists.
        const Folder named({}, manyNames());
        ChildTask withNames = startup;
        withNames.workDir = named.path();
        const auto namesStarted = alternately({ { BENCH_GAME_PATH, startup }, { BENCH_GAME_PATH, withNames } },
                                              options.listRuns, &watch);

        ChildTask idle = startup;
        idle.idleMs = options.idleMs;
        const ChildRun gameIdle = runChild(BENCH_GAME_PATH, idle, nullptr);
        const ChildRun textIdle = runChild(BENCH_TEXT_PATH, idle, nullptr);

        // Races at the timer's pace against six pictures moved over a wall.
        ChildTask racing = startup;
        racing.races = options.races;
        ChildTask racingAt2 = racing;
        racingAt2.scale = "2";
        std::vector<std::pair<std::string, ChildTask>> racers = { { BENCH_GAME_PATH, racing },
                                                                  { BENCH_MOVING_PATH, racing } };
        std::vector<std::pair<std::string, ChildTask>> racersAt2 = { { BENCH_GAME_PATH, racingAt2 },
                                                                     { BENCH_MOVING_PATH, racingAt2 } };
        if (!options.compare.empty()) {
            racers.push_back({ programs[3].first, racing });
            racersAt2.push_back({ programs[3].first, racingAt2 });
        }
        const auto raced = alternately(racers, options.raceRuns, nullptr);
        const auto racedAt2 = alternately(racersAt2, options.raceRuns, nullptr);

        // Big games lists against an empty one.
        const Folder million(millionGames());
        const Folder longLine(oneLongLine());
        ChildTask withGames = startup;
        withGames.openGames = true;
        ChildTask withMillion = withGames;
        withMillion.workDir = million.path();
        ChildTask withLongLine = withGames;
        withLongLine.workDir = longLine.path();
        const auto listed = alternately(
            { { BENCH_GAME_PATH, withGames }, { BENCH_GAME_PATH, withMillion }, { BENCH_GAME_PATH, withLongLine } },
            options.listRuns, &watch);

        RaceBench bench;
        const int interval = bench.intervalMs();
        const TickCost asleep = bench.tickCost(options.pacedRaces);
        const RaceLengths slow = bench.raceLengths(&TMainForm::flyslow, options.lengthRaces);
        const RaceLengths fast = bench.raceLengths(&TMainForm::Flyfast, options.lengthRaces);
        const RaceLengths medium = bench.raceLengths(&TMainForm::flymedium, options.lengthRaces);
        bench.wakeSpider();
        const TickCost awake = bench.tickCost(options.pacedRaces);

        std::printf("Tollivane benchmark: display %s; %d start-ups of each program, alternately; medians "
                    "(25-75 %% of the runs)\n\n",
                    displayText(options).c_str(), options.runs);
        Table table({ "Measure", "Tollivane", "Reference", "Ratio", "Goal", "Met" });
        // A measure of two programs' runs, with a goal on their ratio if it has one.
        const auto compared = [&](const std::string& name, const Values& ours, const Values& floor,
                                  const char* unit, double maxRatio, int decimals = 1) {
            const double ratio = median(ours) / median(floor);
            table.add({ name, spread(ours, unit, decimals), spread(floor, unit, decimals), format("%.2fx", ratio),
                        maxRatio > 0 ? format("<= %.2fx", maxRatio) : "", maxRatio > 0 ? met(ratio <= maxRatio) : "" });
        };
        const Measure startupMs = [](const ChildRun& r) { return r.startupMs; };
        const Measure serverMs = [](const ChildRun& r) { return r.serverFrameMs; };
        const Measure apartMs = [](const ChildRun& r) { return r.serverFrameMs - r.startupMs; };
        const Measure cpuMs = [](const ChildRun& r) { return r.frameCpuMs; };
        const Measure peakMb = [](const ChildRun& r) { return r.peakMb; };
        const Measure threads = [](const ChildRun& r) { return double(r.threads); };

        compared("Start-up to first frame, X server's side (DAMAGE); reference: window with one line of text",
                 each(game, serverMs), each(text, serverMs), "ms", 1.25);
        compared("- the same, the program's side (its probe)", each(game, startupMs), each(text, startupMs), "ms", 0);
        compared("- the bare window without text beside it (reference), X server's side", each(game, serverMs),
                 each(bare, serverMs), "ms", 0);
        // The two clocks agree when the server saw the frame within a few ms of the probe.
        const double apartGame = median(each(game, apartMs));
        const double apartText = median(each(text, apartMs));
        table.add({ "- X server's first frame minus the probe's", spread(each(game, apartMs), "ms"),
                    spread(each(text, apartMs), "ms"), "", "within 5 ms",
                    met(std::fabs(apartGame) <= 5 && std::fabs(apartText) <= 5) });
        compared("- of which spawn to QApplication (libraries loaded)", each(game, [](const ChildRun& r) {
                     return r.loadedMs;
                 }), each(text, [](const ChildRun& r) { return r.loadedMs; }), "ms", 0);
        const StartupSteps& steps = bench.startupSteps();
        const auto stepsRow = [&](const char* name, double StepCost::*value, const char* unit) {
            table.add({ name,
                        format("pictures %.1f, window %.1f, first show %.1f %s", steps.pictures.*value,
                               steps.form.*value, steps.firstShow.*value, unit),
                        "", "", "", "" });
        };
        stepsRow("- game after QApplication, each step alone in-process", &StepCost::ms, "ms");
        compared("CPU of every thread to the first frame; reference: window with one line", each(game, cpuMs),
                 each(text, cpuMs), "ms", 1.5);
        compared("- the bare window without text beside it (reference)", each(game, cpuMs), each(bare, cpuMs), "ms",
                 0);
        const double extraThreads = median(each(game, threads)) - median(each(text, threads));
        table.add({ "Threads alive once start-up has settled", spread(each(game, threads), "", 0),
                    spread(each(text, threads), "", 0), "", "none but the reference's", met(extraThreads <= 0) });
        compared("Peak memory (VmHWM); reference: window with one line", each(game, peakMb), each(text, peakMb),
                 "MB", 1.30);
        compared("- the bare window without text beside it (reference)", each(game, peakMb), each(bare, peakMb), "MB",
                 0);
        compared("- of which resident at QApplication (libraries loaded)", each(game, [](const ChildRun& r) {
                     return r.loadedMb;
                 }), each(text, [](const ChildRun& r) { return r.loadedMb; }), "MB", 0);
        stepsRow("- game after QApplication, resident memory added by each step", &StepCost::mb, "MB");
        table.add({ "First sound, later: the sound module loaded, output devices found",
                    format("%.1f ms, %.1f MB", steps.firstSound.ms, steps.firstSound.mb), "", "", "", "" });
        if (started.size() > 3) {
            const auto& other = started[3];
            compared("Compared build " + options.compare + ": first frame, X server's side", each(other, serverMs),
                     each(game, serverMs), "ms", 0);
            compared("- CPU of every thread to the first frame (reference: this build)", each(other, cpuMs),
                     each(game, cpuMs), "ms", 0);
            compared("- threads alive once settled (reference: this build)", each(other, threads),
                     each(game, threads), "", 0, 0);
            compared("- peak memory (reference: this build)", each(other, peakMb), each(game, peakMb), "MB", 0);
        }

        const auto& gameAt2 = startedAt2[0];
        const auto& textAt2 = startedAt2[1];
        compared("At twice the pixel density (QT_SCALE_FACTOR=2): start-up to first frame, X server's side; "
                 "reference: window with one line at 2x",
                 each(gameAt2, serverMs), each(textAt2, serverMs), "ms", 1.30);
        compared("- CPU of every thread to the first frame (reference: window with one line at 2x)",
                 each(gameAt2, cpuMs), each(textAt2, cpuMs), "ms", 0);
        table.add({ "- threads alive once start-up has settled", spread(each(gameAt2, threads), "", 0),
                    spread(each(textAt2, threads), "", 0), "", "none but the reference's",
                    met(median(each(gameAt2, threads)) <= median(each(textAt2, threads))) });
        compared("- peak memory (reference: window with one line at 2x)", each(gameAt2, peakMb),
                 each(textAt2, peakMb), "MB", 1.40);

        compared(format("Stored names, a list of %d (%.1f MB): start-up, X server's side; reference: empty lists",
                        kStoredNames, named.listMb),
                 each(namesStarted[1], serverMs), each(namesStarted[0], serverMs), "ms", 1.10);
        const Measure framePeakMb = [](const ChildRun& r) { return r.framePeakMb; };
        const double namesPeak = median(each(namesStarted[1], framePeakMb));
        const double emptyPeak = median(each(namesStarted[0], framePeakMb));
        table.add({ "- peak memory to the first frame (reference: empty lists)",
                    spread(each(namesStarted[1], framePeakMb), "MB"), spread(each(namesStarted[0], framePeakMb), "MB"),
                    format("+%.1f MB", namesPeak - emptyPeak), "<= +5 MB", met(namesPeak - emptyPeak <= 5) });
        table.add({ "- peak memory to the end, the list saved at close (reference: empty lists)",
                    spread(each(namesStarted[1], peakMb), "MB"), spread(each(namesStarted[0], peakMb), "MB"),
                    format("+%.1f MB", median(each(namesStarted[1], peakMb)) - median(each(namesStarted[0], peakMb))),
                    "", "" });

        const auto idleShare = [](const ChildRun& r) { return 100.0 * r.idleCpuMs / r.idleMs; };
        const double idleGoal = 0.1; // under a thousandth of a core: waking for the probe's own timer
        table.add({ format("CPU while idle (%.0f s); reference: window with one line", options.idleMs / 1000.0),
                    format("%.1f ms = %.3f %% of a core", gameIdle.idleCpuMs, idleShare(gameIdle)),
                    format("%.1f ms = %.3f %%", textIdle.idleCpuMs, idleShare(textIdle)), "",
                    format("< %.1f %%", idleGoal), met(idleShare(gameIdle) < idleGoal) });

        const Measure raceShare = [](const ChildRun& r) { return 100.0 * r.racingCpuMs / r.racingMs; };
        compared(format("Races at the timer's pace (%d ms), CPU of every thread read from outside, %% of a core "
                        "(%d runs of %d races); reference: one widget painting the wall and six pictures, "
                        "each changed rectangle one clip (bench-moving-pictures)",
                        interval, options.raceRuns, options.races),
                 each(raced[0], raceShare), each(raced[1], raceShare), "%", 1.10, 2);
        compared("- the same at twice the pixel density (QT_SCALE_FACTOR=2), the reference's pictures at their "
                 "drawn size",
                 each(racedAt2[0], raceShare), each(racedAt2[1], raceShare), "%", 1.10, 2);
        if (raced.size() > 2) {
            compared("Compared build: races at the timer's pace (reference: bench-moving-pictures)",
                     each(raced[2], raceShare), each(raced[1], raceShare), "%", 0, 2);
            compared("- the same at 2x (reference: bench-moving-pictures at 2x)", each(racedAt2[2], raceShare),
                     each(racedAt2[1], raceShare), "%", 0, 2);
        }
        table.add({ format("- in-process, spider asleep (%d races, %d ticks)", options.pacedRaces, asleep.ticks),
                    format("%.0f us a tick = %.2f %% of a core (%.1f paints a tick)", asleep.usPerTick,
                           asleep.coreShare, asleep.paintsPerTick),
                    "", "", "", "" });
        table.add({ format("- in-process, spider awake (%d races, %d ticks)", options.pacedRaces, awake.ticks),
                    format("%.0f us a tick = %.2f %% of a core (%.1f paints a tick)", awake.usPerTick,
                           awake.coreShare, awake.paintsPerTick),
                    "", "", "", "" });
        const auto lengthRow = [&](const char* name, const RaceLengths& lengths, const char* goal, bool ok) {
            table.add({ format("Race length, %s (median of %d races)", name, lengths.races),
                        format("%.2f s (5-95 %%: %.2f-%.2f s)", lengths.medianMs / 1000, lengths.p5Ms / 1000,
                               lengths.p95Ms / 1000),
                        "", "", goal, *goal ? met(ok) : "" });
        };
        lengthRow("Slow", slow, "", true);
        lengthRow("Medium", medium, "1-2 s", medium.medianMs >= 1000 && medium.medianMs <= 2000);
        lengthRow("Fast", fast, "", true);

        const Measure gamesMs = [](const ChildRun& r) { return r.gamesOpenMs; };
        compared(format("Games list of a million lines (%.0f MB): start-up, X server's side; reference: empty list",
                        million.listMb),
                 each(listed[1], serverMs), each(listed[0], serverMs), "ms", 1.25);
        const double millionOpen = median(each(listed[1], gamesMs));
        table.add({ "- Games panel opened to its list painted", spread(each(listed[1], gamesMs), "ms"),
                    spread(each(listed[0], gamesMs), "ms"), "", "<= 100 ms", met(millionOpen <= 100) });
        const double peakGoal = 2 * million.listMb + median(each(listed[0], peakMb));
        table.add({ "- peak memory (reference: empty list)", spread(each(listed[1], peakMb), "MB"),
                    spread(each(listed[0], peakMb), "MB"), "", format("<= %.0f MB", peakGoal),
                    met(median(each(listed[1], peakMb)) <= peakGoal) });
        compared("Games list of one 50 MB line: start-up, X server's side (reference: empty list)",
                 each(listed[2], serverMs), each(listed[0], serverMs), "ms", 0);
        const double longOpen = median(each(listed[2], gamesMs));
        table.add({ "- Games panel opened to its list painted (the window not frozen)",
                    spread(each(listed[2], gamesMs), "ms"), "", "", "<= 100 ms", met(longOpen <= 100) });
        table.add({ "- peak memory", spread(each(listed[2], peakMb), "MB"), "", "", "", "" });
        table.print();
        std::printf("\nCPU to the first frame is the probe's CLOCK_PROCESS_CPUTIME_ID (every thread); CPU of races is\n"
                    "read from /proc/<pid>/stat; the display server's own work is not counted.\n");
        if (bench.boxesShown() != 0)
            std::printf("Warning: the game showed %d boxes during the run.\n", bench.boxesShown());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tollivane-bench: %s\n", error.what());
        return 1;
    }
}
