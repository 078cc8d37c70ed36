/*
 * Forwards sound calls to a player made by a library that is loaded on the first call. They all go
 * through player(), which makes one attempt and keeps its result. After a failed load, playing
 * does nothing and hasOutputDevice answers false.
 */
#include "platform/sound_module.h"

#include "platform/install_layout.h"

#include <QLibrary>
#include <cstdio>

namespace {

std::unique_ptr<SoundPlayer> loadModulePlayer(const QStringList& paths)
{
    using MakePlayer = SoundPlayer* (*)();
    // Holds the latest failure only: when two paths both fail, the message gives the second one's
    // reason.
    QString why;
    for (const QString& path : paths) {
        QLibrary module(path);
        if (!module.load()) {
            why = module.errorString();
            continue;
        }
        // The module stays loaded for the rest of the run: its player lives that long.
        if (auto make = reinterpret_cast<MakePlayer>(module.resolve("tollivaneMakeSoundPlayer")))
            return std::unique_ptr<SoundPlayer>(make());
        why = module.errorString();
    }
    std::fprintf(stderr, "Tollivane: no sound: %s\n", qPrintable(why));
    return nullptr;
}

} // namespace

SoundModulePlayer::SoundModulePlayer() : SoundModulePlayer(InstallLayout::ofRunningProgram().soundModules()) {}
SoundModulePlayer::SoundModulePlayer(QStringList paths) : paths(std::move(paths)) {}
SoundModulePlayer::~SoundModulePlayer() = default;

SoundPlayer* SoundModulePlayer::player() const
{
    if (!tried) {
        // Set before the attempt, so that a failure is remembered too: the paths are not searched
        // again and the message is not repeated.
        tried = true;
        loaded = loadModulePlayer(paths);
    }
    return loaded.get();
}

void SoundModulePlayer::playImage(const QByteArray& waveImage)
{
    if (SoundPlayer* p = player())
        p->playImage(waveImage);
}

void SoundModulePlayer::playFile(const QString& bareName, const QString& workingFolder)
{
    if (SoundPlayer* p = player())
        p->playFile(bareName, workingFolder);
}

bool SoundModulePlayer::hasOutputDevice() const
{
    const SoundPlayer* p = player();
    return p && p->hasOutputDevice();
}
