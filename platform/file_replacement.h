#pragma once

// How every file the game and the board writer change is replaced, without
// Qt: the new content goes to a new file in the same folder (never through
// a symlink), every write is checked, the file is synced and renamed over
// the old name. Any failure leaves the old file whole.

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

// The calls that put bytes on the disk, the ones a full disk fails. Tests
// swap them to make each fail in turn.
struct DiskCalls {
    ssize_t (*write)(int fd, const void* bytes, size_t count);
    int (*fsync)(int fd);
    int (*renameat)(int fromFolder, const char* from, int toFolder, const char* to);
};
DiskCalls& diskCalls();

// Whether `candidate` is the name a FileReplacement gives a fresh new file
// for `name` (a hidden name beside it).
bool isFreshNewName(std::string_view candidate, std::string_view name);

class FileReplacement {
public:
    // Opens the new file for `name` of an open folder, O_EXCL and
    // O_NOFOLLOW. Its name is `newName`, which the caller holds a lock for
    // (an old one is cleared away first), or a fresh one when empty. With a
    // mode it gets exactly that mode, whatever the caller's umask.
    FileReplacement(int folderFd, std::string name, std::optional<mode_t> mode, std::string newName = {});
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement(); // removes the new file unless it was committed

    bool write(std::string_view bytes); // false once any write failed
    // Syncs the new file, renames it over the old name and syncs the folder.
    bool commit();

private:
    int folderFd;
    std::string name;
    std::string newName;
    int fd = -1;
    bool failed = false;
    bool committed = false;
};
