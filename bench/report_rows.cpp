/*
 * Turns the figures gathered from benchmark runs into table rows of six cells: the measure, the
 * measured program's value, the reference's value, the ratio or difference, the goal, and whether
 * it was met. Groups built on repeated runs pick their sets out of ChildFigures by index, draw one
 * number from each run with a small measure function and hand the resulting lists to the row
 * helpers, which print medians and spreads. Nothing is kept between calls but the rows added to
 * the table, so the order of the calls is the order of the printed rows.
 */
#include "report_rows.h"

#include "stats.h"

#include <cmath>
#include <functional>

namespace {

// Capitals make a missed goal stand out in a column of yes.
const char* met(bool yes)
{
    return yes ? "yes" : "NO";
}

// A measure over the runs of one program.
using Values = std::vector<double>;
using Measure = std::function<double(const ChildRun&)>;

// Gives one value per run, in the order of the runs. No runs give an empty list, for which median
// and percentile return 0 rather than fail.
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
    // The quartiles are picked from the values, not interpolated: percentile rounds share * (n -
    // 1) to the nearest index. The five values 10, 11, 12, 14 and 20 give the indexes 1 and 3, so
    // the text reads "12.0 ms (11.0-14.0)" and the one slow run moves no figure in it.
    return format("%.*f %s (%.*f-%.*f)", decimals, median(values), unit, decimals, percentile(values, 0.25),
                  decimals, percentile(values, 0.75));
}

double startupMs(const ChildRun& r) { return r.startupMs; }
double serverMs(const ChildRun& r) { return r.serverFrameMs; }
// Subtracted within one run, so that what makes a whole run slow or fast drops out before the
// median is taken. Negative when the server's time is the smaller.
double apartMs(const ChildRun& r) { return r.serverFrameMs - r.startupMs; }
double loadedMs(const ChildRun& r) { return r.loadedMs; }
double cpuMs(const ChildRun& r) { return r.frameCpuMs; }
double peakMb(const ChildRun& r) { return r.peakMb; }
double framePeakMb(const ChildRun& r) { return r.framePeakMb; }
double loadedMb(const ChildRun& r) { return r.loadedMb; }
// A double like the other measures; the median of an even number of runs can then be a half, such
// as 4.5 for 4 and 5.
double threads(const ChildRun& r) { return double(r.threads); }
double gamesMs(const ChildRun& r) { return r.gamesOpenMs; }
// Divided by the run's own racing time, so that runs of different lengths can be compared: 30 ms
// of CPU in 2000 ms of racing is 1.5 %.
double raceShare(const ChildRun& r) { return 100.0 * r.racingCpuMs / r.racingMs; }
double idleShare(const ChildRun& r) { return 100.0 * r.idleCpuMs / r.idleMs; }

// A measure of two programs' runs, with a goal on their ratio if it has one.
void addCompared(Table& table, const std::string& name, const Values& ours, const Values& floor, const char* unit,
                 double maxRatio, int decimals = 1)
{
    // The goal is tested on the unrounded ratio of the medians: 150 ms against 125 ms gives 1.20x
    // and meets 1.25, while a ratio of 1.254 prints as 1.25x and still misses it. A maxRatio of 0
    // means no goal and leaves the last two cells blank. The reference's median has to be above 0
    // for the ratio to mean anything.
    const double ratio = median(ours) / median(floor);
    table.add({ name, spread(ours, unit, decimals), spread(floor, unit, decimals), format("%.2fx", ratio),
                maxRatio > 0 ? format("<= %.2fx", maxRatio) : "", maxRatio > 0 ? met(ratio <= maxRatio) : "" });
}

// One figure of each start-up step measured in-process.
void addStepsRow(Table& table, const char* name, const StartupSteps& steps, double StepCost::*value,
                 const char* unit)
{
    // The member pointer chooses time or memory, so one layout serves both. The first sound is
    // left out, as it comes after start-up and has a row of its own.
    table.add({ name,
                format("pictures %.1f, window %.1f, first show %.1f %s", steps.pictures.*value, steps.form.*value,
                       steps.firstShow.*value, unit),
                "", "", "", "" });
}

void addTickCostRow(Table& table, const char* spider, int races, const TickCost& cost)
{
    // The two figures share the same CPU time, divided once by the ticks and once by the wall
    // time: with ticks 20 ms apart, 100 us a tick come to about 0.50 % of a core.
    table.add({ format("- in-process, spider %s (%d races, %d ticks)", spider, races, cost.ticks),
                format("%.0f us a tick = %.2f %% of a core (%.1f paints a tick)", cost.usPerTick, cost.coreShare,
                       cost.paintsPerTick),
                "", "", "", "" });
}

void addRaceLengthRow(Table& table, const char* name, const RaceLengths& lengths, const char* goal, bool ok)
{
    // An empty goal leaves the verdict blank too, whatever ok says.
    table.add({ format("Race length, %s (median of %d races)", name, lengths.races),
                format("%.2f s (5-95 %%: %.2f-%.2f s)", lengths.medianMs / 1000, lengths.p5Ms / 1000,
                       lengths.p95Ms / 1000),
                "", "", goal, *goal ? met(ok) : "" });
}

} // namespace

void addFirstFrameRows(Table& table, const ChildFigures& runs, const StartupSteps& steps)
{
    // Only the index tells the programs apart: 0 is the game, 1 the window with a line of text, 2
    // the bare window. Other groups here read the same order, so it can only be changed in all of
    // them together.
    const auto& game = runs.started[0];
    const auto& text = runs.started[1];
    const auto& bare = runs.started[2];
    addCompared(table, "Start-up to first frame, X server's side (DAMAGE); reference: window with one line of text",
                each(game, serverMs), each(text, serverMs), "ms", 1.25);
    addCompared(table, "- the same, the program's side (its probe)", each(game, startupMs), each(text, startupMs),
                "ms", 0);
    addCompared(table, "- the bare window without text beside it (reference), X server's side", each(game, serverMs),
                each(bare, serverMs), "ms", 0);
    // The two clocks agree when the server saw the frame within a few ms of the probe.
    const double apartGame = median(each(game, apartMs));
    const double apartText = median(each(text, apartMs));
    // The tolerance holds in both directions and for both programs: medians of 3 ms and -6 ms miss
    // the goal, because the second lies more than 5 ms from zero.
    table.add({ "- X server's first frame minus the probe's", spread(each(game, apartMs), "ms"),
                spread(each(text, apartMs), "ms"), "", "within 5 ms",
                met(std::fabs(apartGame) <= 5 && std::fabs(apartText) <= 5) });
    addCompared(table, "- of which spawn to QApplication (libraries loaded)", each(game, loadedMs),
                each(text, loadedMs), "ms", 0);
    addStepsRow(table, "- game after QApplication, each step alone in-process", steps, &StepCost::ms, "ms");
}

void addCpuAndMemoryRows(Table& table, const ChildFigures& runs, const StartupSteps& steps)
{
    const auto& game = runs.started[0];
    const auto& text = runs.started[1];
    const auto& bare = runs.started[2];
    addCompared(table, "CPU of every thread to the first frame; reference: window with one line", each(game, cpuMs),
                each(text, cpuMs), "ms", 1.5);
    addCompared(table, "- the bare window without text beside it (reference)", each(game, cpuMs), each(bare, cpuMs),
                "ms", 0);
    // Judged as a difference, since the goal is no thread beyond the reference's: 5 against 5
    // passes, 6 against 5 does not, and fewer pass as well.
    const double extraThreads = median(each(game, threads)) - median(each(text, threads));
    table.add({ "Threads alive once start-up has settled", spread(each(game, threads), "", 0),
                spread(each(text, threads), "", 0), "", "none but the reference's", met(extraThreads <= 0) });
    addCompared(table, "Peak memory (VmHWM); reference: window with one line", each(game, peakMb), each(text, peakMb),
                "MB", 1.30);
    addCompared(table, "- the bare window without text beside it (reference)", each(game, peakMb),
                each(bare, peakMb), "MB", 0);
    addCompared(table, "- of which resident at QApplication (libraries loaded)", each(game, loadedMb),
                each(text, loadedMb), "MB", 0);
    addStepsRow(table, "- game after QApplication, resident memory added by each step", steps, &StepCost::mb, "MB");
    table.add({ "First sound, later: the sound module loaded, output devices found",
                format("%.1f ms, %.1f MB", steps.firstSound.ms, steps.firstSound.mb), "", "", "", "" });
}

void addComparedBuildRows(Table& table, const ChildFigures& runs, const std::string& compare)
{
    // Here the game of this build is the reference, so a ratio of 1.10x means that the other build
    // needs a tenth more. The group reads started[3] unchecked, so that set has to exist before
    // the call.
    const auto& game = runs.started[0];
    const auto& other = runs.started[3];
    addCompared(table, "Compared build " + compare + ": first frame, X server's side", each(other, serverMs),
                each(game, serverMs), "ms", 0);
    addCompared(table, "- CPU of every thread to the first frame (reference: this build)", each(other, cpuMs),
                each(game, cpuMs), "ms", 0);
    // The first 0 sets no goal, the second prints whole thread counts.
    addCompared(table, "- threads alive once settled (reference: this build)", each(other, threads),
                each(game, threads), "", 0, 0);
    addCompared(table, "- peak memory (reference: this build)", each(other, peakMb), each(game, peakMb), "MB", 0);
}

void addDoubleDensityRows(Table& table, const ChildFigures& runs)
{
    // These sets are compared only with each other, so the larger number of pixels weighs on both
    // sides of each ratio.
    const auto& gameAt2 = runs.startedAt2[0];
    const auto& textAt2 = runs.startedAt2[1];
    addCompared(table,
                "At twice the pixel density (QT_SCALE_FACTOR=2): start-up to first frame, X server's side; "
                "reference: window with one line at 2x",
                each(gameAt2, serverMs), each(textAt2, serverMs), "ms", 1.30);
    addCompared(table, "- CPU of every thread to the first frame (reference: window with one line at 2x)",
                each(gameAt2, cpuMs), each(textAt2, cpuMs), "ms", 0);
    table.add({ "- threads alive once start-up has settled", spread(each(gameAt2, threads), "", 0),
                spread(each(textAt2, threads), "", 0), "", "none but the reference's",
                met(median(each(gameAt2, threads)) <= median(each(textAt2, threads))) });
    addCompared(table, "- peak memory (reference: window with one line at 2x)", each(gameAt2, peakMb),
                each(textAt2, peakMb), "MB", 1.40);
}

void addStoredNamesRows(Table& table, const ChildFigures& runs)
{
    const auto& withNames = runs.namesStarted[1];
    const auto& emptyLists = runs.namesStarted[0];
    // Without runs the medians would be 0 and print as if measured, so the whole group is left
    // out.
    if (withNames.empty())
        return; // --list-runs 0
    addCompared(table,
                format("Stored names, a list of %d (%.1f MB): start-up, X server's side; reference: empty lists",
                       kStoredNames, runs.namesListMb),
                each(withNames, serverMs), each(emptyLists, serverMs), "ms", 1.10);
    // The limit is on megabytes added, not on a ratio: 62.0 MB against 58.5 MB shows +3.5 MB and
    // passes. This peak ends at the first frame; the one in the last row also takes in the save at
    // close and has no goal.
    const double namesPeak = median(each(withNames, framePeakMb));
    const double emptyPeak = median(each(emptyLists, framePeakMb));
    table.add({ "- peak memory to the first frame (reference: empty lists)", spread(each(withNames, framePeakMb), "MB"),
                spread(each(emptyLists, framePeakMb), "MB"), format("+%.1f MB", namesPeak - emptyPeak), "<= +5 MB",
                met(namesPeak - emptyPeak <= 5) });
    table.add({ "- peak memory to the end, the list saved at close (reference: empty lists)",
                spread(each(withNames, peakMb), "MB"), spread(each(emptyLists, peakMb), "MB"),
                format("+%.1f MB", median(each(withNames, peakMb)) - median(each(emptyLists, peakMb))), "", "" });
}

void addIdleRow(Table& table, const Options& options, const ChildFigures& runs)
{
    const double idleGoal = 0.1; // under a thousandth of a core: waking for the probe's own timer
    // Each program has a single idle run here, hence no spread. The label shows the time asked
    // for, while idleShare divides by the time stored with the run. 4 ms of CPU in 5000 ms is
    // 0.080 % and passes.
    table.add({ format("CPU while idle (%.0f s); reference: window with one line", options.idleMs / 1000.0),
                format("%.1f ms = %.3f %% of a core", runs.gameIdle.idleCpuMs, idleShare(runs.gameIdle)),
                format("%.1f ms = %.3f %%", runs.textIdle.idleCpuMs, idleShare(runs.textIdle)), "",
                format("< %.1f %%", idleGoal), met(idleShare(runs.gameIdle) < idleGoal) });
}

void addRaceRows(Table& table, const Options& options, const ChildFigures& runs, const InProcessFigures& inProcess)
{
    // The values are already shares of each run's racing time, so the ratio holds even if the two
    // programs raced for different times.
    addCompared(table,
                format("Races at the timer's pace (%d ms), CPU of every thread read from outside, %% of a core "
                       "(%d runs of %d races); reference: one widget painting the wall and six pictures, "
                       "each changed rectangle one clip (bench-moving-pictures)",
                       inProcess.intervalMs, options.raceRuns, options.races),
                each(runs.raced[0], raceShare), each(runs.raced[1], raceShare), "%", 1.10, 2);
    addCompared(table,
                "- the same at twice the pixel density (QT_SCALE_FACTOR=2), the reference's pictures at their "
                "drawn size",
                each(runs.racedAt2[0], raceShare), each(runs.racedAt2[1], raceShare), "%", 1.10, 2);
    // A third set is there only with a compared build. The size of raced answers for racedAt2 as
    // well, so the two have to be filled together. Unlike in addComparedBuildRows, the reference
    // is the moving-pictures program, not this build.
    if (runs.raced.size() > 2) {
        addCompared(table, "Compared build: races at the timer's pace (reference: bench-moving-pictures)",
                    each(runs.raced[2], raceShare), each(runs.raced[1], raceShare), "%", 0, 2);
        addCompared(table, "- the same at 2x (reference: bench-moving-pictures at 2x)",
                    each(runs.racedAt2[2], raceShare), each(runs.racedAt2[1], raceShare), "%", 0, 2);
    }
    addTickCostRow(table, "asleep", options.pacedRaces, inProcess.asleep);
    addTickCostRow(table, "awake", options.pacedRaces, inProcess.awake);
}

void addRaceLengthRows(Table& table, const InProcessFigures& inProcess)
{
    const RaceLengths& medium = inProcess.medium;
    addRaceLengthRow(table, "Slow", inProcess.slow, "", true);
    // Both ends of the range pass: 1000 ms and 2000 ms are met, 2010 ms is not.
    addRaceLengthRow(table, "Medium", medium, "1-2 s", medium.medianMs >= 1000 && medium.medianMs <= 2000);
    addRaceLengthRow(table, "Fast", inProcess.fast, "", true);
}

void addGamesListRows(Table& table, const ChildFigures& runs)
{
    const auto& emptyList = runs.listed[0];
    const auto& million = runs.listed[1];
    const auto& longLine = runs.listed[2];
    // The million-line set answers for the group: when it is empty, the rows for the long line are
    // skipped too.
    if (million.empty())
        return; // --list-runs 0
    addCompared(table,
                format("Games list of a million lines (%.0f MB): start-up, X server's side; reference: empty list",
                       runs.millionListMb),
                each(million, serverMs), each(emptyList, serverMs), "ms", 1.25);
    // Held to a fixed time, not to a ratio; the empty list's time is shown for comparison only.
    const double millionOpen = median(each(million, gamesMs));
    table.add({ "- Games panel opened to its list painted", spread(each(million, gamesMs), "ms"),
                spread(each(emptyList, gamesMs), "ms"), "", "<= 100 ms", met(millionOpen <= 100) });
    // The allowance grows with the file: a list of 30 MB and an empty-list median of 50 MB allow 2
    // * 30 + 50 = 110 MB.
    const double peakGoal = 2 * runs.millionListMb + median(each(emptyList, peakMb));
    table.add({ "- peak memory (reference: empty list)", spread(each(million, peakMb), "MB"),
                spread(each(emptyList, peakMb), "MB"), "", format("<= %.0f MB", peakGoal),
                met(median(each(million, peakMb)) <= peakGoal) });
    addCompared(table, "Games list of one 50 MB line: start-up, X server's side (reference: empty list)",
                each(longLine, serverMs), each(emptyList, serverMs), "ms", 0);
    const double longOpen = median(each(longLine, gamesMs));
    table.add({ "- Games panel opened to its list painted (the window not frozen)", spread(each(longLine, gamesMs), "ms"),
                "", "", "<= 100 ms", met(longOpen <= 100) });
    table.add({ "- peak memory", spread(each(longLine, peakMb), "MB"), "", "", "", "" });
}

