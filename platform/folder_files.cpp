#include "platform/folder_files.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Big enough that a long list is read in few calls.
constexpr std::size_t kPieceBytes = std::size_t(1) << 20;
// The least a read asks for, should a file grow while it is read.
constexpr std::size_t kLeastPieceBytes = std::size_t(4) << 10;

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

} // namespace

UniqueFd::~UniqueFd()
{
    if (value >= 0)
        ::close(value);
}

bool sameNameNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return lowerAscii(x) == lowerAscii(y);
    });
}

void forEachName(int folderFd, const std::function<void(std::string_view)>& name)
{
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    while (const dirent* entry = ::readdir(dir))
        name(entry->d_name);
    ::closedir(dir);
}

std::string findNameNoCase(int folderFd, std::string_view name)
{
    std::string best;
    forEachName(folderFd, [&](std::string_view candidate) {
        if (sameNameNoCase(candidate, name) && (best.empty() || candidate < best))
            best = candidate;
    });
    return best;
}

bool readRegularFileAt(int folderFd, const std::string& name, std::size_t maxBytes,
                       const std::function<bool(std::string_view)>& piece,
                       const std::function<void(std::size_t)>& sized)
{
    // Non-blocking, so that a pipe planted at the name cannot stall us.
    const UniqueFd file(::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid()) {
        if (errno == ENOENT)
            return false;
        throw FileReadError(name);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || std::size_t(info.st_size) > maxBytes)
        throw FileReadError(name);
    if (sized)
        sized(std::size_t(info.st_size));
    // No bigger than the file needs: the buffer is filled with zeros, all of
    // it in memory, and an empty list would cost a whole piece.
    const std::size_t fits = std::max(std::size_t(info.st_size) + 1, kLeastPieceBytes);
    std::string buffer(std::min({ maxBytes + 1, kPieceBytes, fits }), '\0');
    std::size_t total = 0;
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw FileReadError(name);
        total += std::size_t(n);
        if (total > maxBytes)
            throw FileReadError(name);
        if (n == 0 || !piece(std::string_view(buffer.data(), std::size_t(n))))
            return true;
    }
}

std::string readRegularFileAt(int folderFd, const std::string& name, std::size_t maxBytes)
{
    std::string bytes;
    readRegularFileAt(folderFd, name, maxBytes, [&](std::string_view piece) {
        bytes.append(piece);
        return true;
    });
    return bytes;
}
