#pragma once

// The benchmark's table, group by group of rows, in the order it prints them.
#include "figures.h"
#include "table.h"

void addFirstFrameRows(Table& table, const ChildFigures& runs, const StartupSteps& steps);
void addCpuAndMemoryRows(Table& table, const ChildFigures& runs, const StartupSteps& steps);
void addComparedBuildRows(Table& table, const ChildFigures& runs, const std::string& compare); // another build against this one
void addDoubleDensityRows(Table& table, const ChildFigures& runs);
void addStoredNamesRows(Table& table, const ChildFigures& runs);
void addIdleRow(Table& table, const Options& options, const ChildFigures& runs);
void addRaceRows(Table& table, const Options& options, const ChildFigures& runs, const InProcessFigures& inProcess);
void addRaceLengthRows(Table& table, const InProcessFigures& inProcess);
void addGamesListRows(Table& table, const ChildFigures& runs);
