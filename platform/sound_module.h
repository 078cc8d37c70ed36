#pragma once

#include "platform/sound_player.h"

#include <QStringList>
#include <memory>

// The sound player of the sound module (platform/sound/). The sound server's
// library and the MP3 decoder bring a dozen libraries with them, so the game loads
// the module with its first sound rather than at start-up. Should the
// module be missing, every sound is silent and one line on the standard
// error says why.
class SoundModulePlayer final : public SoundPlayer {
public:
    // Looks for the module beside the program, then where the game is installed
    // relative to it.
    SoundModulePlayer();
    // Looks for it at `paths`, in this order.
    explicit SoundModulePlayer(QStringList paths);
    ~SoundModulePlayer() override;
    void playImage(const QByteArray& waveImage) override;
    void playFile(const QString& bareName, const QString& workingFolder) override;
    bool hasOutputDevice() const override;

private:
    SoundPlayer* player() const; // null when the module cannot be loaded

    const QStringList paths;
    mutable std::unique_ptr<SoundPlayer> loaded;
    mutable bool tried = false;
};
