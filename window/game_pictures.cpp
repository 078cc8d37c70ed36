#include "window/game_pictures.h"

#include "platform/game_error.h"
#include "platform/jpeg_image.h"
#include "platform/metafile_player.h"
#include "window/colours.h"

#include <QResource>
#include <QPainter>
#include <QPixmap>
#include <future>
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

// The wall is decoded on a thread of its own from the moment the picture is
// made, so that the window is built meanwhile; the first drawing takes that
// image and any later one (at a new pixel ratio) decodes again. Decoded at
// the drawn size, the opaque image is itself the drawing that the control
// keeps, so no second copy of the wall is ever made.
class WallPicture final : public PictureSource {
public:
    explicit WallPicture(const QString& path)
    {
        try {
            jpeg = embedded(path);
        } catch (const GameError&) {
        }
        firstDecoding = std::async(std::launch::async, [data = jpeg] { return decoded(data); });
    }
    void draw(QPainter& painter, const QRectF& target) const override
    {
        const QImage image = decodedNow();
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
        painter.restore();
    }
    bool isOpaque() const override { return true; }
    QPixmap drawn(QSize size, qreal ratio) const override
    {
        QImage image = decodedNow();
        const QSize pixels = devicePixels(size, ratio);
        if (image.isNull()) {
            // Nothing to show: the window's own colour, which the wall hides.
            image = QImage(pixels, QImage::Format_RGB32);
            image.fill(colours::buttonFace);
        }
        if (image.size() != pixels)
            image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(ratio);
        return QPixmap::fromImage(std::move(image));
    }

private:
    QImage decodedNow() const { return firstDecoding.valid() ? firstDecoding.get() : decoded(jpeg); }
    static QImage decoded(const QByteArray& jpeg)
    {
        try {
            return decodeJpeg(jpeg);
        } catch (const GameError&) {
            return {};
        }
    }

    QByteArray jpeg;
    mutable std::future<QImage> firstDecoding;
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
