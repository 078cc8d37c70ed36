#include "window/game_pictures.h"

#include "platform/game_error.h"
#include "platform/jpeg_image.h"
#include "platform/metafile_player.h"

#include <QFile>
#include <QPainter>
#include <optional>

namespace {

QByteArray embedded(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw GameError(QStringLiteral("The picture %1 is missing").arg(path));
    return file.readAll();
}

// Each picture is decoded once. Should an embedded picture ever fail to
// decode, it draws nothing rather than stopping the game.
class WallPicture final : public PictureSource {
public:
    explicit WallPicture(const QString& path)
    {
        try {
            image = decodeJpeg(embedded(path)).convertToFormat(QImage::Format_RGB32);
        } catch (const GameError&) {
        }
    }
    void draw(QPainter& painter, const QRectF& target) const override
    {
        if (image.isNull())
            return;
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
        painter.restore();
    }

private:
    QImage image;
};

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
