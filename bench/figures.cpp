#include "figures.h"

#include "window/main_form.h"
#include "x_frame_watch.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <stdexcept>

namespace {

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

ChildFigures runChildren(const Options& options)
{
    ChildFigures figures;
    XFrameWatch watch;
    const Folder empty;
    ChildTask startup;
    startup.workDir = empty.path();
    if (!options.compare.empty())
        figures.comparedPath = QFileInfo(QString::fromStdString(options.compare)).absoluteFilePath().toStdString();

    // Start-up: the game, the window with one line of text, the bare one.
    std::vector<std::pair<std::string, ChildTask>> programs = {
        { BENCH_GAME_PATH, startup }, { BENCH_TEXT_PATH, startup }, { BENCH_BARE_PATH, startup } };
    if (!figures.comparedPath.empty())
        programs.push_back({ figures.comparedPath, startup });
    figures.started = alternately(programs, options.runs, &watch);

    // Start-up on a screen of twice the density: the game against the window with one line there.
    ChildTask doubled = startup;
    doubled.scale = "2";
    figures.startedAt2 = alternately({ { BENCH_GAME_PATH, doubled }, { BENCH_TEXT_PATH, doubled } }, options.runs,
                                     &watch);

    // A long stored-names list against empty lists.
    const Folder named({}, manyNames());
    figures.namesListMb = named.listMb;
    ChildTask withNames = startup;
    withNames.workDir = named.path();
    figures.namesStarted = alternately({ { BENCH_GAME_PATH, startup }, { BENCH_GAME_PATH, withNames } },
                                       options.listRuns, &watch);

    ChildTask idle = startup;
    idle.idleMs = options.idleMs;
    figures.gameIdle = runChild(BENCH_GAME_PATH, idle, nullptr);
    figures.textIdle = runChild(BENCH_TEXT_PATH, idle, nullptr);

    // Races at the timer's pace against six pictures moved over a wall.
    ChildTask racing = startup;
    racing.races = options.races;
    ChildTask racingAt2 = racing;
    racingAt2.scale = "2";
    std::vector<std::pair<std::string, ChildTask>> racers = { { BENCH_GAME_PATH, racing },
                                                              { BENCH_MOVING_PATH, racing } };
    std::vector<std::pair<std::string, ChildTask>> racersAt2 = { { BENCH_GAME_PATH, racingAt2 },
                                                                 { BENCH_MOVING_PATH, racingAt2 } };
    if (!figures.comparedPath.empty()) {
        racers.push_back({ figures.comparedPath, racing });
        racersAt2.push_back({ figures.comparedPath, racingAt2 });
    }
    figures.raced = alternately(racers, options.raceRuns, nullptr);
    figures.racedAt2 = alternately(racersAt2, options.raceRuns, nullptr);

    // Big games lists against an empty one.
    const Folder million(millionGames());
    const Folder longLine(oneLongLine());
    figures.millionListMb = million.listMb;
    ChildTask withGames = startup;
    withGames.openGames = true;
    ChildTask withMillion = withGames;
    withMillion.workDir = million.path();
    ChildTask withLongLine = withGames;
    withLongLine.workDir = longLine.path();
    figures.listed = alternately(
        { { BENCH_GAME_PATH, withGames }, { BENCH_GAME_PATH, withMillion }, { BENCH_GAME_PATH, withLongLine } },
        options.listRuns, &watch);
    return figures;
}

InProcessFigures runInProcess(const Options& options)
{
    RaceBench bench;
    InProcessFigures figures;
    figures.intervalMs = bench.intervalMs();
    figures.asleep = bench.tickCost(options.pacedRaces);
    figures.slow = bench.raceLengths(&TMainForm::flyslow, options.lengthRaces);
    figures.fast = bench.raceLengths(&TMainForm::Flyfast, options.lengthRaces);
    figures.medium = bench.raceLengths(&TMainForm::flymedium, options.lengthRaces);
    bench.wakeSpider();
    figures.awake = bench.tickCost(options.pacedRaces);
    figures.steps = bench.startupSteps();
    figures.boxesShown = bench.boxesShown();
    return figures;
}

