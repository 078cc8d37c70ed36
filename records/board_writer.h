#pragma once

#include "records/board_rule.h"

#include <QString>

// Enters one score on the board of a folder: through `writer`, the board
// writer whose built-in folder it is, or with no writer by this process,
// with the same locked step. Throws GameError "Unable to write to <full
// path>", or InvalidScoreText when a score on the board is not a whole
// number; the file is then as it was.
void enterScoreOnBoard(const QString& writer, const QString& folder, const BoardEntry& entry);
