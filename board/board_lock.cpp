#include "board/board_lock.h"

#include "platform/file_replacement.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string kLockName(kBoardLockFile);

// Ours, and writable by no one else; made so when we own it.
bool folderIsTrusted(int folderFd)
{
    struct stat info {};
    if (::fstat(folderFd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    constexpr mode_t othersWrite = S_IWGRP | S_IWOTH;
    return (info.st_mode & othersWrite) == 0 || ::fchmod(folderFd, info.st_mode & 07777 & ~othersWrite) == 0;
}

int openLockFile(int folderFd)
{
    constexpr int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::openat(folderFd, kLockName.c_str(), flags);
    if (fd < 0 && errno == ENOENT) {
        fd = ::openat(folderFd, kLockName.c_str(), flags | O_CREAT | O_EXCL, kBoardLockMode);
        if (fd >= 0 && ::fchmod(fd, kBoardLockMode) != 0) {
            ::close(fd);
            return -1;
        }
        if (fd < 0 && errno == EEXIST) // made by another writer meanwhile
            fd = ::openat(folderFd, kLockName.c_str(), flags);
    }
    return fd;
}

bool lockWithin(int fd, std::chrono::steady_clock::time_point giveUp)
{
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= giveUp)
            return false;
        ::usleep(20'000);
    }
}

// Whether the lock's name still names the file `info` describes: a writer
// that waited on a lock that was replaced meanwhile must take the new one.
bool isStillTheLock(int folderFd, const struct stat& info)
{
    struct stat named {};
    return ::fstatat(folderFd, kLockName.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == info.st_dev
        && named.st_ino == info.st_ino;
}

// One name, our own, and no access beyond kBoardLockMode.
bool lockIsTrusted(const struct stat& info)
{
    return info.st_nlink == 1 && info.st_uid == ::geteuid() && (info.st_mode & 07777 & ~kBoardLockMode) == 0;
}

bool replaceLock(int folderFd)
{
    FileReplacement fresh(folderFd, kLockName, kBoardLockMode);
    return fresh.commit();
}

} // namespace

int lockBoardFolder(int folderFd)
{
    if (!folderIsTrusted(folderFd))
        return -1;
    const auto giveUp = std::chrono::steady_clock::now() + kBoardLockWait;
    bool replaced = false;
    for (;;) {
        const int fd = openLockFile(folderFd);
        if (fd < 0)
            return -1;
        struct stat info {};
        const bool locked = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && lockWithin(fd, giveUp);
        if (locked && isStillTheLock(folderFd, info)) {
            if (lockIsTrusted(info))
                return fd;
            // Replaced while we hold it, so two writers never both replace
            // it; once only, so a folder that keeps making it wrong stops us.
            if (replaced || !replaceLock(folderFd)) {
                ::close(fd);
                return -1;
            }
            replaced = true;
        }
        ::close(fd);
        if (!locked)
            return -1;
    }
}
