#pragma once

#include <optional>

// What the command line asks of one run.
struct CommandLine {
    // Play in the player's data folder instead of the folder the game was
    // started from (the desktop entry asks for this).
    bool inDataFolder = false;
    // Set when the run ends at once with this exit status: after --help or
    // --version, or after a message about a command line we cannot read.
    std::optional<int> exitStatus;
};

// Reads argv in the usual form. Help and version go to the standard output,
// a mistake to the standard error; none of them needs a display.
CommandLine readCommandLine(int argc, char** argv);
