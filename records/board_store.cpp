#include "records/board_store.h"

#include "platform/ini_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder's lock, held until the descriptor is closed; -1 on failure.
// Its mode keeps players who do not own it from opening it, and so from
// holding it and stopping every entry.
int openLocked(int folderFd)
{
    const int fd = ::openat(folderFd, std::string(kBoardLockFile).c_str(),
                            O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0660);
    if (fd < 0)
        return -1;
    struct stat info {};
    int result = -1;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        do
            result = ::flock(fd, LOCK_EX);
        while (result != 0 && errno == EINTR);
    }
    if (result != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool writeAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

// Writes the new file beside the old one and renames it over it. The lock
// is held, so a new file left by a crash can be cleared away first.
bool replaceFile(int folderFd, const std::string& name, const std::string& bytes)
{
    const std::string newName(kBoardNewFile);
    ::unlinkat(folderFd, newName.c_str(), 0);
    bool written = false;
    {
        const UniqueFd file(::openat(folderFd, newName.c_str(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        written = file.valid() && ::fchmod(file.get(), 0644) == 0 && writeAll(file.get(), bytes)
            && ::fsync(file.get()) == 0;
    }
    if (!written || ::renameat(folderFd, newName.c_str(), folderFd, name.c_str()) != 0) {
        ::unlinkat(folderFd, newName.c_str(), 0);
        return false;
    }
    return ::fsync(folderFd) == 0;
}

} // namespace

EntryOutcome enterOnBoard(const std::string& folder, const BoardEntry& entry)
{
    if (!isAcceptableEntry(entry))
        return EntryOutcome::Rejected;
    const UniqueFd folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const UniqueFd lock(folderFd.valid() ? openLocked(folderFd.get()) : -1);
    if (!lock.valid())
        return EntryOutcome::CannotWrite;

    std::string name = findNameNoCase(folderFd.get(), kBoardFileWritten);
    if (name.empty())
        name = kBoardFileWritten;
    try {
        // Reading refuses a symlink or any other non-regular file at the
        // name, so nothing is ever written through one.
        IniText ini = IniText::parse(readRegularFileAt(folderFd.get(), name));
        Board board = readBoard(ini);
        insertEntry(board, entry); // with no place the board is written back as it was
        writeBoard(ini, board);
        return replaceFile(folderFd.get(), name, ini.text()) ? EntryOutcome::Written : EntryOutcome::CannotWrite;
    } catch (const InvalidScoreText&) {
        return EntryOutcome::InvalidScore;
    } catch (const IniReadError&) {
        return EntryOutcome::CannotWrite;
    }
}

std::string boardFilePath(const std::string& folder)
{
    const UniqueFd folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const std::string name = folderFd.valid() ? findNameNoCase(folderFd.get(), kBoardFileWritten) : std::string();
    return folder + "/" + (name.empty() ? std::string(kBoardFileWritten) : name);
}
