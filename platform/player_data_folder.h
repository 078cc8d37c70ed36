#pragma once

#include <QString>

// The player's own folder for the games and names lists when the game is
// started from the desktop: $XDG_DATA_HOME/tollivane, or
// ~/.local/share/tollivane when XDG_DATA_HOME is unset or not an absolute
// path (as the XDG base directory rules say); without HOME, the home folder
// is the password database's.
QString playerDataFolder();

// Makes the folder when it is missing and makes it the working folder. A
// folder that is not the player's own, or that anyone may write to, is
// refused. On failure returns a message for the player and changes nothing.
QString enterPlayerDataFolder();
