#pragma once

// Files of an open folder, without Qt: the board's and the lists' files are
// found and read through the folder's descriptor, never through a symlink.

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// Owns a file descriptor and closes it at the end of its scope.
class UniqueFd {
public:
    explicit UniqueFd(int fd) : value(fd) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();
    int get() const { return value; }
    bool valid() const { return value >= 0; }

private:
    int value;
};

// Names compare without regard to the case of ASCII letters.
bool sameNameNoCase(std::string_view a, std::string_view b);

// Hands the name of every entry of an open folder to `name`.
void forEachName(int folderFd, const std::function<void(std::string_view)>& name);

// The name of the entry of an open folder that matches `name` without regard
// to case; of several, the first in byte order, so that every spelling of the
// name finds the same file. Empty when there is none.
std::string findNameNoCase(int folderFd, std::string_view name);

// A file that exists but cannot be read whole: not a regular file (a
// symlink, a folder, a pipe), bigger than asked for, or unreadable. The
// message is the file's name.
class FileReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the regular file `name` of an open folder, never through a symlink
// and never waiting on a pipe, and hands its bytes to `piece` as they come;
// `piece` returns false to read no further. The size is checked before
// anything is read, and again as it is read (a file that grows meanwhile).
// False when the file does not exist; throws FileReadError when it is not a
// regular file, holds more than maxBytes or cannot be read. `sized`, when
// given, learns the size of the file that is read before its first piece.
bool readRegularFileAt(int folderFd, const std::string& name, std::size_t maxBytes,
                       const std::function<bool(std::string_view)>& piece,
                       const std::function<void(std::size_t)>& sized = {});
// The same, whole: empty when the file does not exist.
std::string readRegularFileAt(int folderFd, const std::string& name, std::size_t maxBytes);
