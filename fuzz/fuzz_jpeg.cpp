// The wall picture's JPEG decoding: anything is either a clear error or a
// whole picture within the size limits.

#include "platform/game_error.h"
#include "platform/jpeg_image.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // At its own size, and stretched as the game draws it on a screen of
    // another pixel density.
    for (const QSize drawn : { QSize(), QSize(986, 593) }) {
        try {
            const QImage image = decodeJpeg(QByteArrayView(data, qsizetype(size)), drawn);
            if (image.isNull() || image.width() > maxJpegSide || image.height() > maxJpegSide
                || qint64(image.width()) * image.height() > maxJpegPixels
                || (!drawn.isEmpty() && image.size() != drawn))
                std::abort();
        } catch (const GameError&) {
            // damaged: reported, the wall stays plain
        }
    }
    return 0;
}
