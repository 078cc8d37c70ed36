/*
 * Holds a settings file as a list of lines and scans them anew for each lookup, so that untouched
 * lines survive a change. TIniFile finds and reads the file through one folder descriptor and
 * hands its bytes to IniText::parse(). Both value() and setValue() rely on find() to locate the
 * section and key. Changes stay in memory: the caller has to write text() out.
 */
#include "platform/ini_file.h"

#include "platform/folder_files.h"

#include <cerrno>
#include <fcntl.h>

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// "[name]" gives name; any other line gives nothing.
std::optional<std::string_view> sectionName(std::string_view line)
{
    line = trimmed(line);
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    // Text after the bracket is ignored: "[ Game ] x" gives "Game".
    return trimmed(line.substr(1, close - 1));
}

// The key of a "key=value" line; comments and other lines have none.
std::optional<std::string_view> keyName(std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || trimmed(line).starts_with(';'))
        return std::nullopt;
    return trimmed(line.substr(0, equals));
}

} // namespace

IniText IniText::parse(std::string_view bytes)
{
    IniText ini;
    std::size_t start = 0;
    // A final break adds no empty line: "a\nb" and "a\r\nb\r\n" both give two lines.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        ini.lines.emplace_back(line);
        start = end + 1;
    }
    return ini;
}

std::string IniText::text() const
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

std::optional<IniText::Place> IniText::find(std::string_view section, std::string_view key) const
{
    std::size_t i = 0;
    while (i < lines.size() && !(sectionName(lines[i]) && sameNameNoCase(*sectionName(lines[i]), section)))
        ++i;
    if (i == lines.size())
        return std::nullopt;
    // With no keys in the section, end stays just below the header, and a new key goes there.
    Place place { i, i + 1, std::nullopt };
    for (std::size_t j = i + 1; j < lines.size() && !sectionName(lines[j]); ++j) {
        const auto name = keyName(lines[j]);
        if (!name)
            continue;
        // Blank lines and comments do not move end, so a new key lands before the blank lines that
        // part two sections: header at 0, key at 1, blank at 2 leave end at 2.
        place.end = j + 1;
        if (!place.key && sameNameNoCase(*name, key))
            place.key = j;
    }
    return place;
}

std::optional<std::string> IniText::value(std::string_view section, std::string_view key) const
{
    const auto place = find(section, key);
    if (!place || !place->key)
        return std::nullopt;
    const std::string& line = lines[*place->key];
    // Cut at the first '=', as keyName() does, so a value may hold more of them: "a=b=c" gives
    // "b=c".
    return std::string(trimmed(std::string_view(line).substr(line.find('=') + 1)));
}

void IniText::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    std::string line = std::string(key) + "=" + std::string(value);
    const auto place = find(section, key);
    if (!place) {
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(std::move(line));
    } else if (place->key) {
        lines[*place->key] = std::move(line);
    } else {
        lines.insert(lines.begin() + std::ptrdiff_t(place->end), std::move(line));
    }
}

TIniFile::TIniFile(const std::string& folder, std::string_view fileName)
    : filePath(folder + "/" + std::string(fileName))
{
    const UniqueFd folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderFd.valid()) {
        if (errno == ENOENT)
            return;
        throw IniReadError(filePath);
    }
    const std::string name = findNameNoCase(folderFd.get(), fileName);
    if (name.empty())
        return;
    // Set before reading, so that an error names the file as it is spelled on disk.
    filePath = folder + "/" + name;
    try {
        // A file removed since its name was found also reads as empty text.
        contents = IniText::parse(readRegularFileAt(folderFd.get(), name, kMaxIniFileBytes));
    } catch (const FileReadError&) {
        throw IniReadError(filePath);
    }
}
