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

// Should an embedded picture ever be missing or fail to decode, it draws
// nothing rather than stopping the game.

// The wall is decoded each time it is drawn and dropped again: the control
// showing it keeps the drawing, so only that drawn-size copy stays in memory.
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
        QImage image;
        try {
            image = decodeJpeg(jpeg);
        } catch (const GameError&) {
            return;
        }
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
        painter.restore();
    }

private:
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
