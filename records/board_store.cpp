#include "records/board_store.h"

#include "platform/file_replacement.h"
#include "platform/folder_files.h"
#include "platform/ini_file.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int openLockFile(int folderFd)
{
    const std::string name(kBoardLockFile);
    constexpr int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::openat(folderFd, name.c_str(), flags);
    if (fd < 0 && errno == ENOENT) {
        fd = ::openat(folderFd, name.c_str(), flags | O_CREAT | O_EXCL, kBoardLockMode);
        if (fd >= 0 && ::fchmod(fd, kBoardLockMode) != 0) {
            ::close(fd);
            return -1;
        }
        if (fd < 0 && errno == EEXIST) // made by another writer meanwhile
            fd = ::openat(folderFd, name.c_str(), flags);
    }
    return fd;
}

// The folder's lock, held until the descriptor is closed; -1 when it cannot
// be had within kBoardLockWait. Its mode keeps players who do not own it
// from opening it, and so from holding it and stopping every entry.
int openLocked(int folderFd)
{
    const int fd = openLockFile(folderFd);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const auto giveUp = std::chrono::steady_clock::now() + kBoardLockWait;
        for (;;) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
                return fd;
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= giveUp)
                break;
            ::usleep(20'000);
        }
    }
    ::close(fd);
    return -1;
}

// The board file's name in an open folder: as it is spelled there, or as a
// writer would first write it.
std::string boardFileName(int folderFd)
{
    std::string name = folderFd >= 0 ? findNameNoCase(folderFd, kBoardFileWritten) : std::string();
    return name.empty() ? std::string(kBoardFileWritten) : name;
}

} // namespace

EntryOutcome screenEntry(const BoardEntry& entry)
{
    switch (checkEntry(entry)) {
    case EntryCheck::NotValid:
        return EntryOutcome::Rejected;
    case EntryCheck::NameTooLong:
        return EntryOutcome::NameTooLong;
    case EntryCheck::Acceptable:
        break;
    }
    return EntryOutcome::Written;
}

EntryOutcome enterOnBoard(const std::string& folder, const BoardEntry& entry)
{
    if (const EntryOutcome refused = screenEntry(entry); refused != EntryOutcome::Written)
        return refused;
    const UniqueFd folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const UniqueFd lock(folderFd.valid() ? openLocked(folderFd.get()) : -1);
    if (!lock.valid())
        return EntryOutcome::CannotWrite;

    const std::string name = boardFileName(folderFd.get());
    try {
        // Reading refuses a symlink or any other non-regular file at the
        // name, so nothing is ever written through one.
        IniText ini = IniText::parse(readRegularFileAt(folderFd.get(), name, kMaxIniFileBytes));
        Board board = readBoard(ini);
        insertEntry(board, entry); // with no place the board is written back as it was
        writeBoard(ini, board);
        const std::string bytes = ini.text();
        if (bytes.size() > kMaxIniFileBytes) // its reader would refuse it
            return EntryOutcome::CannotWrite;
        // The lock is held, so a new file left by a crash can be cleared away.
        FileReplacement file(folderFd.get(), name, kBoardFileMode, std::string(kBoardNewFile));
        return file.write(bytes) && file.commit() ? EntryOutcome::Written : EntryOutcome::CannotWrite;
    } catch (const InvalidScoreText&) {
        return EntryOutcome::InvalidScore;
    } catch (const FileReadError&) {
        return EntryOutcome::CannotWrite;
    }
}

std::string boardFilePath(const std::string& folder)
{
    const UniqueFd folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder + "/" + boardFileName(folderFd.get());
}
