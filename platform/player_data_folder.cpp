#include "platform/player_data_folder.h"

#include <QDir>

QString playerDataFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/tollivane"));
}

QString enterPlayerDataFolder()
{
    const QString folder = playerDataFolder();
    if (!QDir().mkpath(folder))
        return QStringLiteral("Cannot make the folder %1").arg(folder);
    if (!QDir::setCurrent(folder))
        return QStringLiteral("Cannot open the folder %1").arg(folder);
    return {};
}
