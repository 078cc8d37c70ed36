#pragma once

// The private-profile settings file, without Qt, so that the board writer
// (tollivane-board/) reads and writes it with the same code as the game.
// Section and key names compare without regard to case.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The text of a private-profile file as lines. Reading and writing values
// keeps every other line (other sections, other keys, comments) as it was.
class IniText {
public:
    static IniText parse(std::string_view bytes);
    std::string text() const; // every line ends in CR LF

    // The value of the first matching key of the first matching section,
    // without the blanks around it; nothing when either is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Replaces the key's line, or adds it at the end of its section, or adds
    // the section at the end of the file.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

private:
    struct Place {
        std::size_t header = 0;     // index of the section's header line
        std::size_t end = 0;        // one past its last key line
        std::optional<std::size_t> key;
    };
    std::optional<Place> find(std::string_view section, std::string_view key) const;

    std::vector<std::string> lines;
};

// A file that exists but cannot be read as a private-profile file: not a
// regular file (a symlink, a folder, a pipe), too big, or unreadable. The
// message is the file's full path.
class IniReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The biggest settings file read; anything larger is not ours.
inline constexpr std::size_t kMaxIniFileBytes = 64 * 1024;

// A private-profile file of a folder, found by its name without regard to
// case and read whole when made: a missing folder or file reads as empty
// text; one that cannot be read throws IniReadError with its full path.
class TIniFile {
public:
    TIniFile(const std::string& folder, std::string_view fileName);
    const IniText& text() const { return contents; }
    const std::string& path() const { return filePath; } // as found, or as asked for

private:
    std::string filePath;
    IniText contents;
};
