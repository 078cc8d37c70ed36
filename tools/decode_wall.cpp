// Decodes the wall with the game's own decoder at the size it is stored at
// (its drawn size) and at twice that size, and writes the pixels that the
// game embeds, so that the game shows the wall at start-up without decoding
// it on a plain screen and on one of twice its density:
//
//   decode_wall assets/wall.jpg <build>/generated/wall.pixels
//
// The output's layout is described in window/wall_pixels.h.
#include "platform/game_error.h"
#include "platform/jpeg_image.h"
#include "window/wall_pixels.h"

#include <QFile>
#include <QSaveFile>
#include <cstdint>
#include <cstdio>

namespace {

// The pixel densities whose pixels the game carries: a plain screen and one
// of twice its density.
constexpr int kRatios[] = { 1, 2 };

bool writeImage(QSaveFile& out, const QImage& image)
{
    const std::uint32_t head[kWallPixelsHeadBytes / 4] = { std::uint32_t(image.width()), std::uint32_t(image.height()) };
    bool written = out.write(reinterpret_cast<const char*>(head), sizeof head) == qint64(sizeof head);
    for (int y = 0; written && y < image.height(); ++y) {
        const qint64 bytes = qint64(image.width()) * 4;
        written = out.write(reinterpret_cast<const char*>(image.constScanLine(y)), bytes) == bytes;
    }
    return written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: decode_wall WALL.jpg OUTPUT\n", stderr);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "decode_wall: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray jpeg = in.readAll();
    QList<QImage> walls;
    try {
        const QSize stored = decodeJpeg(jpeg).size();
        for (int ratio : kRatios)
            walls.append(decodeJpeg(jpeg, stored * ratio));
    } catch (const GameError& error) {
        std::fprintf(stderr, "decode_wall: %s\n", qPrintable(error.message()));
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    bool written = out.open(QIODevice::WriteOnly);
    for (const QImage& wall : walls)
        written = written && writeImage(out, wall);
    if (!written || !out.commit()) {
        std::fprintf(stderr, "decode_wall: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
