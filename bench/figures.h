#pragma once

// The runs the benchmark makes: programs started alternately, each measured
// from outside and by its probe, and a game window in this process.
#include "child_runs.h"
#include "race_runs.h"

#include <string>
#include <vector>

// What the command line asks for.
struct Options {
    int runs = 11;        // start-ups of each program
    int raceRuns = 11;    // runs of races at the timer's pace, each program (fewer leave the medians noisy)
    int listRuns = 11;    // start-ups with each names or games list (fewer leave the medians noisy)
    int races = 9;        // races in each such run (a game is 10: its end would show a box)
    int pacedRaces = 10;  // in-process, at the timer's pace, each way
    int lengthRaces = 1001; // per speed, for the race lengths
    int idleMs = 3000;
    std::string compare;  // another build of the game, started beside this one
    std::string note;     // what the display is, for the header (Qt owns --display)
};

inline constexpr int kStoredNames = 100000; // in the long stored-names list

// Every run of a separate program, in the order they are made.
struct ChildFigures {
    std::string comparedPath; // another build of the game, or empty
    // The game, the window with one line of text, the bare window, and the compared build.
    std::vector<std::vector<ChildRun>> started;
    std::vector<std::vector<ChildRun>> startedAt2;   // the game and the window with one line, at 2x
    std::vector<std::vector<ChildRun>> namesStarted; // the game with empty lists, then with the long names list
    double namesListMb = 0;
    ChildRun gameIdle;
    ChildRun textIdle;
    // The game, bench-moving-pictures, and the compared build, at the timer's pace.
    std::vector<std::vector<ChildRun>> raced;
    std::vector<std::vector<ChildRun>> racedAt2;
    std::vector<std::vector<ChildRun>> listed; // an empty games list, a million games, one long line
    double millionListMb = 0;
};

ChildFigures runChildren(const Options& options);

// What a game window in this process measures.
struct InProcessFigures {
    int intervalMs = 0;
    TickCost asleep;
    TickCost awake;
    RaceLengths slow;
    RaceLengths medium;
    RaceLengths fast;
    StartupSteps steps;
    int boxesShown = 0;
};

InProcessFigures runInProcess(const Options& options);
