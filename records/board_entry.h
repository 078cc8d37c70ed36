#pragma once

#include "records/board_rule.h"

#include <QString>
#include <chrono>

class QWidget;

// How long Update waits for an entry at most: the lock's wait and the time
// to write the board. The window repaints and can be closed meanwhile.
inline constexpr std::chrono::milliseconds kBoardEntryWait { 5000 };

// Enters one score on the board of a folder: through `writer`, the board
// writer whose built-in folder it is, or with no writer by this process,
// with the same locked step on a thread of its own. Either way the window
// `busy` waits at most kBoardEntryWait, taking no input meanwhile. Throws
// GameError "Unable to write to <full path>" (the folder, the lock or the
// file failed, or the wait ran out), "Name too long for the top scores
// board", "Entry not valid for the top scores board", or InvalidScoreText
// when a score on the board is not a whole number; the file is then as it was.
void enterScoreOnBoard(const QString& writer, const QString& folder, const BoardEntry& entry, QWidget* busy);
