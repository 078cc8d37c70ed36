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
#include "figures.h"
#include "report_rows.h"
#include "table.h"

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    try {
        const Options options = parseOptions(argc, argv);
        const ChildFigures runs = runChildren(options);
        const InProcessFigures inProcess = runInProcess(options);

        std::printf("Tollivane benchmark: display %s; %d start-ups of each program, alternately; medians "
                    "(25-75 %% of the runs)\n\n",
                    displayText(options).c_str(), options.runs);
        Table table({ "Measure", "Tollivane", "Reference", "Ratio", "Goal", "Met" });
        addFirstFrameRows(table, runs, inProcess.steps);
        addCpuAndMemoryRows(table, runs, inProcess.steps);
        if (!runs.comparedPath.empty())
            addComparedBuildRows(table, runs, options.compare);
        addDoubleDensityRows(table, runs);
        addStoredNamesRows(table, runs);
        addIdleRow(table, options, runs);
        addRaceRows(table, options, runs, inProcess);
        addRaceLengthRows(table, inProcess);
        addGamesListRows(table, runs);
        table.print();
        std::printf("\nCPU to the first frame is the probe's CLOCK_PROCESS_CPUTIME_ID (every thread); CPU of races is\n"
                    "the process's CPU clock (every thread, living or ended, as the scheduler counts it), read from outside;\n"
                    "the display server's own work is not counted.\n");
        if (inProcess.boxesShown != 0)
            std::printf("Warning: the game showed %d boxes during the run.\n", inProcess.boxesShown);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tollivane-bench: %s\n", error.what());
        return 1;
    }
}
