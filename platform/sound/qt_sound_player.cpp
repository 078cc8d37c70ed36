#include "platform/sound/qt_sound_player.h"

#include "platform/game_error.h"
#include "platform/sound/sound_files.h"
#include "platform/sound/wave_data.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer()
{
    stop();
}

bool QtSoundPlayer::hasOutputDevice() const
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

void QtSoundPlayer::playImage(const QByteArray& waveImage)
{
    stop();
    if (hasOutputDevice())
        playWave(waveImage);
}

void QtSoundPlayer::playFile(const QString& bareName, const QString& workingFolder)
{
    stop();
    if (!hasOutputDevice())
        return;
    QFile file(findSoundFile(bareName, soundFolders(workingFolder)));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) {
        QApplication::beep(); // the system's alert sound stands in for a missing file
        return;
    }
    if (file.size() <= maxWaveBytes)
        playWave(file.readAll());
}

void QtSoundPlayer::playWave(const QByteArray& waveImage)
{
    try {
        start(parseWave(waveImage));
    } catch (const GameError&) {
        // a damaged sound is skipped; the game goes on without it
    }
}

void QtSoundPlayer::start(const WaveData& wave)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(wave.sampleRate);
    format.setChannelCount(wave.channels);
    format.setSampleFormat(wave.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);

    source.setData(wave.pcm);
    source.open(QIODevice::ReadOnly);
    sink = std::make_unique<QAudioSink>(device, format);
    // Without a sound server start() fails at once and sends no state change.
    // At the end the sink goes idle with the last of the sound still in the
    // server's buffer, so it is left to drain and only stopped by the next sound.
    sink->start(&source);
    if (sink->error() != QAudio::NoError)
        stop();
}

void QtSoundPlayer::stop()
{
    if (sink) {
        sink->stop();
        sink.reset();
    }
    source.close();
}
