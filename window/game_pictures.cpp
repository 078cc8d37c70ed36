#include "window/game_pictures.h"

#include "platform/game_error.h"
#include "platform/jpeg_image.h"
#include "platform/metafile_player.h"
#include "window/components/colours.h"
#include "window/wall_pixels.h"

#include <QResource>
#include <QPainter>
#include <QPixmap>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

QByteArray embedded(const QString& path)
{
    const QByteArray data = QResource(path).uncompressedData(); // in place: the assets are not compressed
    if (data.isNull())
        throw GameError(QStringLiteral("The picture %1 is missing").arg(path));
    return data;
}

// Should an embedded picture ever be missing or fail to decode, it draws
// nothing rather than stopping the game.

// The wall as the build decoded it at `pixels`, its rows shown where they
// lie; a null image when the build holds no image of that size.
QImage decodedByTheBuild(QSize pixels)
{
    for (const unsigned char* at = tollivane_wall_pixels; tollivane_wall_pixels_end - at >= kWallPixelsHeadBytes;) {
        std::uint32_t size[2];
        std::memcpy(size, at, sizeof size);
        const std::ptrdiff_t bytes = std::ptrdiff_t(size[0]) * size[1] * 4;
        const unsigned char* rows = at + kWallPixelsHeadBytes;
        if (size[0] == 0 || size[1] == 0 || tollivane_wall_pixels_end - rows < bytes)
            return {};
        if (QSize(int(size[0]), int(size[1])) == pixels)
            return QImage(rows, pixels.width(), pixels.height(), qsizetype(pixels.width()) * 4, QImage::Format_RGB32);
        at = rows + bytes;
    }
    return {};
}

// The wall is carried at the size it is drawn at, and the build decodes it
// at that size and twice that size into the program's read-only data
// (window/wall_pixels.S): on a plain screen and on one of twice its density
// the control draws those very pixels, with no decoding and no copy. On a
// screen of another pixel density libjpeg decodes it when the control first
// draws it, at its nearest scale, each row stretched into place as it comes,
// straight into the opaque image that the control then keeps: one copy.
class WallPicture final : public PictureSource {
public:
    explicit WallPicture(const QString& path)
    {
        try {
            jpeg = embedded(path);
        } catch (const GameError&) {
        }
    }
    void draw(QPainter& painter, const QRectF& target) const override
    {
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1;
        painter.drawImage(target, decoded(target.size().toSize(), ratio));
    }
    bool isOpaque() const override { return true; }
    QPixmap drawn(QSize size, qreal ratio) const override { return QPixmap::fromImage(decoded(size, ratio)); }

private:
    QImage decoded(QSize size, qreal ratio) const
    {
        const QSize pixels = devicePixels(size, ratio);
        QImage image = decodedByTheBuild(pixels);
        if (!image.isNull()) {
            image.setDevicePixelRatio(ratio);
            return image;
        }
        try {
            image = decodeJpeg(jpeg, pixels);
        } catch (const GameError&) {
            // Nothing to show: the window's own colour, which the wall hides.
            image = QImage(pixels, QImage::Format_RGB32);
            image.fill(colours::buttonFace);
        }
        image.setDevicePixelRatio(ratio);
        return image;
    }

    QByteArray jpeg;
};

// The metafiles are parsed once; playing one is cheap.
class MetafilePicture final : public PictureSource {
public:
    explicit MetafilePicture(const QString& path)
    {
        try {
            metafile = Metafile::parse(embedded(path));
        } catch (const GameError&) {
        }
    }
    void draw(QPainter& painter, const QRectF& target) const override
    {
        if (metafile)
            metafile->play(painter, target);
    }

private:
    std::optional<Metafile> metafile;
};

} // namespace

std::shared_ptr<const PictureSource> wallPicture()
{
    static const auto picture = std::make_shared<WallPicture>(QStringLiteral(":/assets/wall.jpg"));
    return picture;
}

std::shared_ptr<const PictureSource> flyPicture()
{
    static const auto picture = std::make_shared<MetafilePicture>(QStringLiteral(":/assets/fly.wmf"));
    return picture;
}

std::shared_ptr<const PictureSource> spiderPicture()
{
    static const auto picture = std::make_shared<MetafilePicture>(QStringLiteral(":/assets/spider.wmf"));
    return picture;
}
