/*
 * Lists the folders that may hold a sound and reads the file from the first one that gives any
 * bytes.
 */
#include "platform/sound/sound_files.h"

#include "platform/install_layout.h"

#include "platform/folder_files.h"

#include <QFile>
#include <fcntl.h>

QStringList soundFolders(const QString& workingFolder)
{
    return QStringList { workingFolder } + InstallLayout::ofRunningProgram().dataFolders();
}

QByteArray readSoundFile(const QString& bareName, const QStringList& folders, qsizetype maxBytes)
{
    const std::string name = QFile::encodeName(bareName).toStdString();
    for (const QString& folder : folders) {
        const UniqueFd folderFd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!folderFd.valid())
            continue;
        // A file that cannot be read or is empty does not end the search: the next folder is
        // tried, and the caller gets an empty result only when all have failed.
        try {
            const std::string bytes = readRegularFileAt(folderFd.get(), name, std::size_t(maxBytes));
            if (!bytes.empty())
                return QByteArray(bytes.data(), qsizetype(bytes.size()));
        } catch (const FileReadError&) {
        }
    }
    return {};
}
