// The metafile pictures of the fly and the spider: anything is either a
// clear error or a drawing that plays.

#include "platform/game_error.h"
#include "platform/metafile_player.h"

#include <QImage>
#include <QPainter>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const Metafile picture = Metafile::parse(QByteArrayView(data, qsizetype(size)));
        (void)picture.frameMillimetres();
        QImage target(24, 24, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::transparent);
        QPainter painter(&target);
        picture.play(painter, QRectF(2, 2, 20, 20));
    } catch (const GameError&) {
        // damaged: reported, nothing drawn
    }
    return 0;
}
