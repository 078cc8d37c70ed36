#pragma once

#include <QByteArray>
#include <QByteArrayView>

inline constexpr int waveFormatPcm = 1;
inline constexpr int waveFormatMpegLayer3 = 0x55;

// The most bytes of sound we hold for one wave, read or decoded, so that a
// lying file cannot make us allocate without end (about six minutes of CD
// quality sound).
inline constexpr qsizetype maxWaveBytes = 64 * 1024 * 1024;

// A wave file's sound, ready for an output device: interleaved little-endian
// PCM frames, 8-bit unsigned or 16-bit signed samples.
struct WaveData {
    int formatTag = 0; // as stored in the file: PCM or MPEG Layer-3
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0; // of pcm
    QByteArray pcm;

    qsizetype frameCount() const { return pcm.size() / (channels * bitsPerSample / 8); }
    double seconds() const { return double(frameCount()) / sampleRate; }
};

// Reads a complete RIFF WAVE image: PCM of 8 or 16 bits, or MPEG Layer-3 data
// (decoded with libmpg123). Chunks may come in any order, unknown ones are
// skipped. Throws GameError saying what is wrong when the image is empty, cut
// short, damaged or of a kind we cannot play.
WaveData parseWave(QByteArrayView image);
