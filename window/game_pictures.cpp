#include "window/game_pictures.h"

#include "assets/wall_pixels.h"
#include "platform/game_error.h"
#include "platform/jpeg_image.h"
#include "platform/metafile_player.h"
#include "window/colours.h"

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

// The wall as the build decoded it, its rows shown where they lie.
QImage decodedByTheBuild()
{
    const std::ptrdiff_t bytes = tollivane_wall_pixels_end - tollivane_wall_pixels;
    if (bytes < kWallPixelsHeadBytes)
        return {};
    std::uint32_t size[2];
    std::memcpy(size, tollivane_wall_pixels, sizeof size);
    const int width = int(size[0]), height = int(size[1]);
    if (width <= 0 || height <= 0 || bytes - kWallPixelsHeadBytes != std::ptrdiff_t(width) * height * 4)
        return {};
    return QImage(tollivane_wall_pixels + kWallPixelsHeadBytes, width, height, qsizetype(width) * 4,
                  QImage::Format_RGB32);
}

// The wall is carried at the size it is drawn at, and the build decodes it
// into the program's read-only data (assets/wall_pixels.S): at that size the
// control draws those very pixels, with no decoding and no copy. On a screen
// of another pixel density libjpeg decodes it when the control first draws
// it, at its nearest scale, each row stretched into place as it comes,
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
        QImage image = decodedByTheBuild();
        if (image.size() == pixels) {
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
