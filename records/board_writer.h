#pragma once

#include "records/board_rule.h"

#include <QString>

// Enters one score on the board of a folder. The machine-wide folder is
// written only by the installed board writer; any other folder (a build run
// from its own folder, a test) by this process, with the same locked step.
// Throws GameError "Unable to write to <full path>", or InvalidScoreText
// when a score on the board is not a whole number; the file is then as it was.
void enterScoreOnBoard(const QString& folder, const BoardEntry& entry);
