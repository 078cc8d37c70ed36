#include "platform/folder_files.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

std::string findNameNoCase(int folderFd, std::string_view name)
{
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return {};
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return {};
    }
    std::string best;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view candidate(entry->d_name);
        if (sameNameNoCase(candidate, name) && (best.empty() || candidate < best))
            best = candidate;
    }
    ::closedir(dir);
    return best;
}

std::string readRegularFileAt(int folderFd, const std::string& name, std::size_t maxBytes)
{
    // Non-blocking, so that a pipe planted at the name cannot stall us.
    const UniqueFd file(::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid()) {
        if (errno == ENOENT)
            return {};
        throw FileReadError(name);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || std::size_t(info.st_size) > maxBytes)
        throw FileReadError(name);
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw FileReadError(name);
        if (n == 0)
            return bytes;
        bytes.append(buffer, std::size_t(n));
        if (bytes.size() > maxBytes)
            throw FileReadError(name);
    }
}
