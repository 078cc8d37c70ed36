#pragma once

#include "platform/sound/wave_data.h"

#include <QByteArrayView>

// Decodes the MPEG audio frames of a wave file's data chunk with libmpg123
// into 16-bit PCM at the stream's own rate and channel count. Throws
// GameError when the data holds no sound, is damaged, changes its format
// midway or would decode to more than maxWaveBytes.
WaveData decodeMpegLayer3(QByteArrayView frames);
