#include "platform/player_data_folder.h"

#include "platform/folder_files.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// $HOME, or the home folder the password database gives the player when HOME
// is unset or not an absolute path (a session started without it).
QString homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home))
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
        return QFile::decodeName(entry->pw_dir);
    return QDir::homePath();
}

} // namespace

QString playerDataFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(base))
        base = homeFolder() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/tollivane"));
}

QString enterPlayerDataFolder()
{
    const QString folder = playerDataFolder();
    if (!QDir().mkpath(folder))
        return QStringLiteral("Cannot make the folder %1").arg(folder);
    // The folder checked is the one entered, whatever its path leads to.
    const UniqueFd opened(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat info {};
    if (!opened.valid() || ::fstat(opened.get(), &info) != 0)
        return QStringLiteral("Cannot open the folder %1").arg(folder);
    // Anyone else who may write there could change or plant the lists.
    if (info.st_uid != ::getuid() || (info.st_mode & S_IWOTH))
        return QStringLiteral("The folder %1 belongs to another user or anyone may write to it").arg(folder);
    if (::fchdir(opened.get()) != 0)
        return QStringLiteral("Cannot open the folder %1").arg(folder);
    return {};
}
