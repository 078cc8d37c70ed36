#pragma once

// The one step that changes the board file, without Qt: the game runs it in
// its own folder, the board writer (tollivane-board/) in the machine-wide one.

#include "board/board_lock.h"
#include "board/board_rule.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

// The new board is written here first, then renamed over the old one.
inline constexpr std::string_view kBoardNewFile = "Fq33.INI.new";
// The board's own mode, whatever the writer's caller's umask.
inline constexpr unsigned kBoardFileMode = 0644;

// How long a writer holds the lock at most before its point of no return:
// past it, a writer that has not yet begun to put the new board in place
// gives up and lets go of the lock. Within what the game waits for it.
inline constexpr std::chrono::milliseconds kBoardWriterBound { 4000 };

// Under the folder's lock (board/board_lock.h): re-read the board, insert
// the entry by the board's rule, write a new file (never through a symlink)
// and sync and rename it over the old one. Two writers never lose each
// other's entries, and a crash at any moment leaves the old board or the
// new one. `mayReplace`, when given, is asked once the new file is written,
// at the step's point of no return: false leaves the board untouched
// (CannotWrite), true lets the step finish whatever happens.
EntryOutcome enterOnBoard(const std::string& folder, const ScreenedEntry& entry,
                          const std::function<bool()>& mayReplace = {});
// The same for an entry not yet screened, as the board writer is given it:
// one that the board does not take is answered by screenEntry, and no file
// is looked at.
EntryOutcome enterOnBoard(const std::string& folder, const BoardEntry& entry,
                          const std::function<bool()>& mayReplace = {});

// The board file's full path as it is or would be written.
std::string boardFilePath(const std::string& folder);
