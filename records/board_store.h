#pragma once

// The one step that changes the board file, without Qt: the game runs it in
// its own folder, the board writer (helper/) in the machine-wide one.

#include "records/board_rule.h"

#include <string>
#include <string_view>

// The board writer's exit status is the outcome's value.
enum class EntryOutcome {
    Written = 0,      // the board file holds the entry (or, with no place, the board as it was)
    InvalidScore = 1, // a score on the board is not a whole number; the file is untouched
    Rejected = 2,     // the entry is not one the board takes; the file is untouched
    CannotWrite = 3,  // the folder, the lock or the file failed us; the file is untouched
};

// Every writer takes this lock in the board's folder before reading the board.
inline constexpr std::string_view kBoardLockFile = "fq33.lock";
// The new board is written here first, then renamed over the old one.
inline constexpr std::string_view kBoardNewFile = "Fq33.INI.new";

// Under the folder's lock: re-read the board, insert the entry by the
// board's rule, write a new file (never through a symlink, synced) and
// rename it over the old one. Two writers never lose each other's entries,
// and a crash at any moment leaves the old board or the new one.
EntryOutcome enterOnBoard(const std::string& folder, const BoardEntry& entry);

// The board file's full path as it is or would be written.
std::string boardFilePath(const std::string& folder);
