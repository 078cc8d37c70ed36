/*
 * Plays wave images and files on one output, one sound at a time. Both entry points stop the
 * current sound, ask whether the output can be reached, and only then decode and play the new one.
 * An image that cannot be decoded is dropped here without a report.
 */
#include "platform/sound/wave_sound_player.h"

#include "platform/game_error.h"
#include "platform/sound/pulse_connection.h"
#include "platform/sound/sound_files.h"
#include "platform/sound/wave_data.h"

#include <QApplication>

WaveSoundPlayer::WaveSoundPlayer()
    : WaveSoundPlayer([] { return std::unique_ptr<ServerConnection>(std::make_unique<PulseConnection>()); })
{
}

WaveSoundPlayer::WaveSoundPlayer(ConnectServer connect, RecoveringOutput::Clock clock)
    : output(std::move(connect), std::move(clock))
{
}

WaveSoundPlayer::~WaveSoundPlayer()
{
    output.stop();
}

bool WaveSoundPlayer::hasOutputDevice() const
{
    return output.reachable();
}

void WaveSoundPlayer::playImage(const QByteArray& waveImage)
{
    output.stop();
    if (hasOutputDevice())
        playWave(waveImage);
}

void WaveSoundPlayer::playFile(const QString& bareName, const QString& workingFolder)
{
    output.stop();
    // Checked before the file is read, so that without a device a missing file causes no alert
    // either.
    if (!hasOutputDevice())
        return;
    const QByteArray image = readSoundFile(bareName, soundFolders(workingFolder), maxWaveBytes);
    if (image.isEmpty()) {
        QApplication::beep(); // the system's alert sound stands in for a missing file
        return;
    }
    playWave(image);
}

void WaveSoundPlayer::playWave(const QByteArray& waveImage)
{
    try {
        // parseWave throws before play is called, so a damaged image never reaches the output.
        output.play(parseWave(waveImage));
    } catch (const GameError&) {
        // a damaged sound is skipped; the game goes on without it
    }
}
