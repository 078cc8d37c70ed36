/*
 * Replaces a file by writing a new one beside it and renaming that over the old name. The
 * constructor opens the new file, write fills it and commit puts it in place; the first failure is
 * remembered, and later calls then do nothing but return false. Without a commit the destructor
 * removes the new file.
 */
#include "platform/file_replacement.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

DiskCalls& diskCalls()
{
    static DiskCalls calls { ::write, ::fsync, ::renameat };
    return calls;
}

namespace {

int openNew(int folderFd, const std::string& name, mode_t mode)
{
    return ::openat(folderFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

constexpr std::string_view kNewSuffix = ".new";

// A name no one else is writing to: hidden, beside the old file.
int openFresh(int folderFd, const std::string& name, mode_t mode, std::string& newName)
{
    std::random_device random;
    // Only a name already taken is worth another try; any other error ends the search at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        newName = "." + name + "." + std::to_string(random()) + std::string(kNewSuffix);
        const int fd = openNew(folderFd, newName, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

bool isFreshNewName(std::string_view candidate, std::string_view name)
{
    // For "games" the prefix is 7 long, so ".games.42.new" leaves "42". The length test rejects
    // ".games..new", whose empty number all_of would accept.
    const std::size_t prefix = name.size() + 2; // "." name "."
    if (candidate.size() <= prefix + kNewSuffix.size() || candidate[0] != '.'
        || candidate.substr(1, name.size()) != name || candidate[prefix - 1] != '.' || !candidate.ends_with(kNewSuffix))
        return false;
    const std::string_view number = candidate.substr(prefix, candidate.size() - prefix - kNewSuffix.size());
    return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

FileReplacement::FileReplacement(int folderFd, std::string name, std::optional<mode_t> mode, std::string newName)
    : folderFd(folderFd), name(std::move(name)), newName(std::move(newName))
{
    const mode_t createMode = mode.value_or(0666);
    // The parameter has been moved from, so the member must be read through this.
    if (this->newName.empty()) {
        fd = openFresh(folderFd, this->name, createMode, this->newName);
    } else {
        ::unlinkat(folderFd, this->newName.c_str(), 0);
        fd = openNew(folderFd, this->newName, createMode);
    }
    failed = fd < 0 || (mode && ::fchmod(fd, *mode) != 0);
}

FileReplacement::~FileReplacement()
{
    if (fd >= 0)
        ::close(fd);
    // With no open descriptor, a file at newName is not this object's to remove.
    if (fd >= 0 && !committed)
        ::unlinkat(folderFd, newName.c_str(), 0);
}

bool FileReplacement::write(std::string_view bytes)
{
    while (!failed && !bytes.empty()) {
        // A write may take only part of the bytes; the loop goes on with the rest.
        const ssize_t n = diskCalls().write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            failed = true;
        else
            bytes.remove_prefix(std::size_t(n));
    }
    return !failed;
}

bool FileReplacement::commit()
{
    // The content is synced before the rename, so a crash cannot leave the old name on unwritten
    // data.
    if (failed || diskCalls().fsync(fd) != 0
        || diskCalls().renameat(folderFd, newName.c_str(), folderFd, name.c_str()) != 0) {
        failed = true;
        return false;
    }
    committed = true;
    // If this sync fails the result is false, though the new file already has the name.
    return diskCalls().fsync(folderFd) == 0;
}
