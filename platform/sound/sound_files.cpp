#include "platform/sound/sound_files.h"

#include <QDir>
#include <QFileInfo>

QStringList soundFolders()
{
    return { QDir::currentPath(), QStringLiteral(TOLLIVANE_DATA_DIR) };
}

QString findSoundFile(const QString& bareName, const QStringList& folders)
{
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder), bareName);
        if (file.isFile())
            return file.filePath();
    }
    return {};
}
