#pragma once

#include <QString>

class SystemClock;
class SoundPlayer;
class Dialogs;

// Everything the window takes from the system. Production fills it from
// platform/, tests fill it with fakes.
struct Platform {
    SystemClock& clock;
    SoundPlayer& sound;
    Dialogs& dialogs;
    QString workingFolder;  // the games list and the names list
    QString settingsFolder; // the top scores board
    // The board writer that serves settingsFolder, the folder built into it;
    // empty when the game enters scores itself (a folder of its own, a test).
    QString boardWriter {};
};
