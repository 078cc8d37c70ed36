// The wave images of the cues, PCM or MPEG Layer-3: anything is either a
// clear error or a sound that an output device can take.

#include "platform/game_error.h"
#include "platform/sound/wave_data.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const WaveData wave = parseWave(QByteArrayView(data, qsizetype(size)));
        const int frameBytes = wave.channels * wave.bitsPerSample / 8;
        if (frameBytes <= 0 || wave.sampleRate <= 0 || wave.pcm.size() % frameBytes != 0
            || wave.pcm.size() > maxWaveBytes)
            std::abort();
    } catch (const GameError&) {
        // damaged: reported, nothing played
    }
    return 0;
}
