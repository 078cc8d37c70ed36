#include "platform/sound/sound_files.h"

#include "platform/install_layout.h"

#include <QDir>
#include <QFileInfo>

QStringList soundFolders(const QString& workingFolder)
{
    return QStringList { workingFolder } + InstallLayout::ofRunningProgram().dataFolders();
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
