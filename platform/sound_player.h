#pragma once

#include <QByteArray>
#include <QString>

// Plays one sound at a time, asynchronously: a new sound stops the old one at
// once. Without an output device everything is silent and nothing is reported.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // A complete wave file image held in memory.
    virtual void playImage(const QByteArray& waveImage) = 0;
    // A wave file by bare name, looked for in the game's working folder and
    // then in the installed data folder; when it is in neither, the alert
    // sound plays.
    virtual void playFile(const QString& bareName, const QString& workingFolder) = 0;
    virtual bool hasOutputDevice() const = 0;
};
