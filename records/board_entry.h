#pragma once

#include "board/board_rule.h"

#include <QString>
#include <chrono>

class QWidget;

// How long Update waits for an entry: past the writer's own bound
// (kBoardWriterBound), so that a writer is never given up while it may still
// act. The window repaints and can be closed meanwhile.
inline constexpr std::chrono::milliseconds kBoardEntryWait { 5000 };

// Enters one score on the board of a folder: through `writer`, the board
// writer whose built-in folder it is, or with no writer by this process,
// with the same locked step on a thread of its own. Either way the window
// `busy` waits at most kBoardEntryWait, taking no input meanwhile, and the
// step is never cut short: a writer that outlives the wait is left to end by
// itself, a thread that has not reached its point of no return is told not
// to replace the board. When the step's answer is not known (the writer
// was ended by a signal or outlived the wait), the board file is read again
// and tells whether it holds the entry. Throws GameError "Unable to write to
// <full path>" (the folder, the lock or the file failed, or the wait ran
// out), "Name too long for the top scores board", "Entry not valid for the
// top scores board", or InvalidScoreText when a score on the board is not a
// whole number; the file then does not hold the entry.
void enterScoreOnBoard(const QString& writer, const QString& folder, const BoardEntry& entry, QWidget* busy);
