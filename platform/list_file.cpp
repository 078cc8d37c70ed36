#include "platform/list_file.h"

#include "platform/file_replacement.h"
#include "platform/game_error.h"
#include "platform/folder_files.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <functional>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype kChunkBytes = qsizetype(1) << 20;

// A byte order mark is kept as the character it is, also at the start of a
// line, so that what is read is written back unchanged.
QString decodeLine(QByteArrayView line)
{
    if (std::all_of(line.begin(), line.end(), [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(line.data(), line.size());
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(line);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(line.data(), line.size());
}

// Splits the text into lines as it comes, so a big file is never held whole,
// and hands each line to `line`.
class ListTextReader {
public:
    explicit ListTextReader(std::function<void(QByteArrayView)> line) : line(std::move(line)) {}

    // False once a NUL has ended the text; nothing after it is read.
    bool feed(QByteArrayView chunk)
    {
        if (ended)
            return false;
        if (afterCr && chunk.startsWith('\n'))
            chunk = chunk.sliced(1);
        afterCr = false;
        if (const qsizetype nul = chunk.indexOf('\0'); nul >= 0) {
            chunk = chunk.first(nul);
            ended = true;
        }
        qsizetype start = 0;
        for (qsizetype i = 0; i < chunk.size(); ++i) {
            const char c = chunk[i];
            if (c != '\r' && c != '\n')
                continue;
            endLine(chunk.sliced(start, i - start));
            if (c == '\r' && i + 1 < chunk.size() && chunk[i + 1] == '\n')
                ++i;
            else if (c == '\r' && i + 1 == chunk.size())
                afterCr = true; // its LF, if any, starts the next chunk
            start = i + 1;
        }
        partial.append(chunk.sliced(start));
        return !ended;
    }

    void finish()
    {
        if (!partial.isEmpty())
            endLine({});
    }

private:
    void endLine(QByteArrayView rest)
    {
        if (partial.isEmpty()) {
            line(rest);
            return;
        }
        partial.append(rest);
        line(partial);
        partial.clear();
    }

    std::function<void(QByteArrayView)> line;
    QByteArray partial; // the start of a line that goes on in the next chunk
    bool afterCr = false;
    bool ended = false;
};

void appendItem(QByteArray& out, const QString& item)
{
    // A NUL would end the text when the file is read back, and every item
    // after it would be lost.
    out += item.contains(QChar(0)) ? QString(item).remove(QChar(0)).toUtf8() : item.toUtf8();
    out += "\r\n";
}

// A line as read, as formatListText writes its item: an ASCII line is
// written as it is, which spares a million lines two conversions each.
void appendLine(QByteArray& out, QByteArrayView line)
{
    if (std::all_of(line.begin(), line.end(), [](char c) { return uchar(c) < 0x80; })) {
        out += line;
        out += "\r\n";
        return;
    }
    appendItem(out, decodeLine(line));
}

// Renames the file aside to the first free one of <name>.bak, .bak2 .. .bak9,
// never over another file. Empty text when it cannot.
std::string keepAside(int folderFd, const std::string& name)
{
    for (int n = 1; n <= 9; ++n) {
        const std::string kept = name + ".bak" + (n == 1 ? std::string() : std::to_string(n));
        if (::renameat2(folderFd, name.c_str(), folderFd, kept.c_str(), RENAME_NOREPLACE) == 0)
            return kept;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

bool writeItems(FileReplacement& file, const QStringList& items)
{
    QByteArray buffer;
    for (const QString& item : items) {
        appendItem(buffer, item);
        if (buffer.size() >= kChunkBytes) {
            if (!file.write(std::string_view(buffer.constData(), std::size_t(buffer.size()))))
                return false;
            buffer.clear();
        }
    }
    return file.write(std::string_view(buffer.constData(), std::size_t(buffer.size()))) && file.commit();
}

} // namespace

QStringList parseListText(const QByteArray& bytes)
{
    QStringList items;
    ListTextReader reader([&](QByteArrayView line) { items.append(decodeLine(line)); });
    reader.feed(bytes);
    reader.finish();
    return items;
}

QByteArray formatListText(const QStringList& items)
{
    QByteArray out;
    for (const QString& item : items)
        appendItem(out, item);
    return out;
}

namespace {

// Reads the file into `reader` as loadListFile describes, first telling
// `sized` how large it is.
void readListFile(const QString& path, const QString& displayName, ListTextReader& reader,
                  const std::function<void(qint64)>& sized = {})
{
    const GameError cannotOpen(QStringLiteral("Cannot open file %1").arg(displayName));
    // Non-blocking, so that a pipe at the name cannot stall start-up.
    const UniqueFd file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxListFileBytes)
        throw cannotOpen;
    if (sized)
        sized(info.st_size);
    QByteArray chunk(kChunkBytes, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const ssize_t n = ::read(file.get(), chunk.data(), std::size_t(chunk.size()));
        if (n < 0 && errno == EINTR)
            continue;
        total += n;
        if (n < 0 || total > kMaxListFileBytes) // a file that grows while it is read
            throw cannotOpen;
        if (n == 0)
            break;
        if (!reader.feed(QByteArrayView(chunk.constData(), n))) {
            reader.finish();
            throw cannotOpen; // what follows the NUL could not be read
        }
    }
    reader.finish();
}

} // namespace

void loadListFile(const QString& path, const QString& displayName, QStringList& items)
{
    items.clear();
    ListTextReader reader([&](QByteArrayView line) { items.append(decodeLine(line)); });
    readListFile(path, displayName, reader);
}

void loadListFileText(const QString& path, const QString& displayName, QByteArray& text)
{
    text.clear();
    ListTextReader reader([&](QByteArrayView line) { appendLine(text, line); });
    // Room for the whole text from the start, with some to spare for lines
    // that gain a CR: grown as it fills, a block of this size may be copied,
    // and would then take twice its size for a while.
    readListFile(path, displayName, reader, [&](qint64 size) { text.reserve(qsizetype(size + size / 16 + 64)); });
}

namespace {

// Replaces the file as saveListFile describes, its new content written by
// `write`.
void replaceListFile(const QString& path, const QString& displayName, OldListFile old,
                     const std::function<bool(FileReplacement&)>& write)
{
    const GameError cannotCreate(QStringLiteral("Cannot create file %1").arg(displayName));
    const QFileInfo place(path);
    const std::string name = QFile::encodeName(place.fileName()).toStdString();
    const UniqueFd folder(::open(QFile::encodeName(place.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        throw cannotCreate;

    std::optional<mode_t> mode;
    struct stat info {};
    if (::fstatat(folder.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(info.st_mode) || ::faccessat(folder.get(), name.c_str(), W_OK, AT_EACCESS) != 0)
            throw cannotCreate;
        mode = (info.st_mode & 0777) | S_IRUSR | S_IWUSR;
    } else if (errno != ENOENT) {
        throw cannotCreate;
    }

    std::string kept;
    if (mode && old == OldListFile::KeepAside && (kept = keepAside(folder.get(), name)).empty())
        throw cannotCreate;
    bool saved = false;
    {
        FileReplacement file(folder.get(), name, mode);
        saved = write(file);
    }
    if (!saved) {
        if (!kept.empty())
            ::renameat2(folder.get(), kept.c_str(), folder.get(), name.c_str(), RENAME_NOREPLACE);
        throw cannotCreate;
    }
}

} // namespace

void saveListFile(const QString& path, const QString& displayName, const QStringList& items, OldListFile old)
{
    replaceListFile(path, displayName, old, [&](FileReplacement& file) { return writeItems(file, items); });
}

void saveListFileText(const QString& path, const QString& displayName, const QByteArray& text, OldListFile old)
{
    replaceListFile(path, displayName, old, [&](FileReplacement& file) {
        return file.write(std::string_view(text.constData(), std::size_t(text.size()))) && file.commit();
    });
}
