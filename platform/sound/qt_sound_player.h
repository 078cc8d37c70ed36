#pragma once

#include "platform/sound_player.h"

#include <QBuffer>
#include <memory>

class QAudioSink;
struct WaveData;

// The game's sound player on Qt Multimedia. A sound plays to its end from a
// buffer of its own while the game goes on; starting another stops it at
// once. Sounds that cannot be read or played are skipped in silence: they
// only decorate the game.
class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void playImage(const QByteArray& waveImage) override;
    void playFile(const QString& bareName, const QString& workingFolder) override;
    bool hasOutputDevice() const override;

private:
    void playWave(const QByteArray& waveImage);
    void start(const WaveData& wave);
    void stop();

    QBuffer source;                   // the PCM of the sound now playing
    std::unique_ptr<QAudioSink> sink; // declared after source: stops first
};
