#pragma once

// The one step that changes the board file, without Qt: the game runs it in
// its own folder, the board writer (tollivane-board/) in the machine-wide one.

#include "records/board_rule.h"

#include <string>
#include <string_view>

#include <chrono>

// The board writer's exit status is the outcome's value.
enum class EntryOutcome {
    Written = 0,      // the board file holds the entry (or, with no place, the board as it was)
    InvalidScore = 1, // a score on the board is not a whole number; the file is untouched
    Rejected = 2,     // the entry is not one a game sends; the file is untouched
    CannotWrite = 3,  // the folder, the lock or the file failed us, or the board would grow
                      // past what its reader takes; the file is untouched
    NameTooLong = 4,  // the name is longer than the board takes; the file is untouched
};

// How long an entry waits for another writer to let go of the lock before
// it gives up with CannotWrite.
inline constexpr std::chrono::milliseconds kBoardLockWait { 3000 };

// Every writer takes this lock in the board's folder before reading the
// board. An install makes it with a fixed owner and mode; a writer that must
// make it gives it kBoardLockMode, whatever its caller's umask.
inline constexpr std::string_view kBoardLockFile = "fq33.lock";
inline constexpr unsigned kBoardLockMode = 0660;
// The new board is written here first, then renamed over the old one.
inline constexpr std::string_view kBoardNewFile = "Fq33.INI.new";
// The board's own mode, whatever the writer's caller's umask.
inline constexpr unsigned kBoardFileMode = 0644;

// Rejected or NameTooLong for an entry the board does not take (the file
// is not looked at), Written for one it takes.
EntryOutcome screenEntry(const BoardEntry& entry);

// Under the folder's lock: re-read the board, insert the entry by the
// board's rule, write a new file (never through a symlink, synced) and
// rename it over the old one. Two writers never lose each other's entries,
// and a crash at any moment leaves the old board or the new one.
EntryOutcome enterOnBoard(const std::string& folder, const BoardEntry& entry);

// The board file's full path as it is or would be written.
std::string boardFilePath(const std::string& folder);
