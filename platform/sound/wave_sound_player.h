#pragma once

#include "platform/sound/recovering_output.h"
#include "platform/sound_player.h"

struct WaveData;

// The game's sound player. A sound plays to its end while the game goes on;
// starting another stops it at once. Sounds that cannot be read or played
// are skipped in silence: they only decorate the game. Without a sound
// server every sound is silent; once one answers again, sounds are heard.
class WaveSoundPlayer final : public SoundPlayer {
public:
    // Plays through the PulseAudio server of the session.
    WaveSoundPlayer();
    explicit WaveSoundPlayer(ConnectServer connect, RecoveringOutput::Clock clock = &std::chrono::steady_clock::now);
    ~WaveSoundPlayer() override;
    void playImage(const QByteArray& waveImage) override;
    void playFile(const QString& bareName, const QString& workingFolder) override;
    bool hasOutputDevice() const override;

private:
    void playWave(const QByteArray& waveImage);

    mutable RecoveringOutput output; // asking for it may reconnect
};
