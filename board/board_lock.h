#pragma once

// The board folder's lock, without Qt: what every writer takes before it
// reads the board. The folder and the lock file are checked as they are
// found, since a bad install or a folder that once let others in may have
// left them open to a player who would hold the lock and stop every entry.

#include "platform/build_config.h"

#include <chrono>
#include <string_view>

// How long an entry waits for another writer to let go of the lock before
// it gives up.
inline constexpr std::chrono::milliseconds kBoardLockWait { 3000 };

// Every writer takes this lock in the board's folder before reading the
// board. An install makes it with a fixed owner and mode; a writer that must
// make it gives it kBoardLockMode, whatever its caller's umask.
inline constexpr std::string_view kBoardLockFile = TOLLIVANE_BOARD_LOCK_FILE;
inline constexpr unsigned kBoardLockMode = TOLLIVANE_BOARD_LOCK_MODE;

// The lock of an open board folder, held until the descriptor is closed;
// -1 when it cannot be had within kBoardLockWait or must not be trusted.
// The folder must belong to the writer (one that others may write is made
// writable by its owner alone); the lock must be a regular file. A lock
// that is not the writer's own or that others may open is replaced by a
// new one, under its own lock, so that no one who opened it earlier holds
// the board's lock any longer.
int lockBoardFolder(int folderFd);
