/*
 * Turns the running program's folder into candidate paths, the place beside the program first and
 * the installed one second. Only boardWriter() checks the disk; soundModules() and dataFolders()
 * return their places untested, for the caller to try.
 */
#include "platform/install_layout.h"

#include "platform/build_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kBoardWriter = QStringLiteral("tollivane-board");
const QString kSoundModule = QStringLiteral("tollivane-sound.so");

} // namespace

InstallLayout InstallLayout::ofRunningProgram()
{
    // The kernel's own record of the program, not argv[0], which the caller chooses.
    QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    // The canonical path is empty when the link leads to no existing file, and Qt's own answer
    // then stands in.
    return InstallLayout(program.isEmpty() ? QCoreApplication::applicationDirPath()
                                           : QFileInfo(program).path());
}

InstallLayout::InstallLayout(QString programFolder) : programFolder(std::move(programFolder)) {}

QString InstallLayout::beside(const QString& name) const
{
    return QDir(programFolder).filePath(name);
}

QString InstallLayout::installed(const char* fromBindir) const
{
    // Folds ".." away by text alone: "/opt/game/bin" with "../share" gives "/opt/game/share".
    return QDir::cleanPath(QDir(programFolder).filePath(QString::fromUtf8(fromBindir)));
}

QString InstallLayout::boardWriter() const
{
    for (const QString& path : { beside(kBoardWriter), installed(TOLLIVANE_HELPER_FROM_BINDIR) }) {
        const QFileInfo writer(path);
        if (writer.isFile() && writer.isExecutable())
            return path;
    }
    return {};
}

QStringList InstallLayout::soundModules() const
{
    return { beside(kSoundModule), installed(TOLLIVANE_MODULE_FROM_BINDIR) + '/' + kSoundModule };
}

QStringList InstallLayout::dataFolders() const
{
    return { programFolder, installed(TOLLIVANE_DATA_FROM_BINDIR) };
}
