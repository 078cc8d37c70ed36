#include "platform/list_file.h"

#include "platform/file_replacement.h"
#include "platform/folder_files.h"

#include <QFile>
#include <QScopeGuard>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype kChunkBytes = qsizetype(1) << 20;
constexpr QByteArrayView kCrLf = "\r\n";
// How long a save waits for another game's save in the same folder.
constexpr auto kLockWait = std::chrono::seconds(5);
constexpr int kKeptAsideNames = 9; // <name>.bak, .bak2 .. .bak9

bool isAscii(QByteArrayView line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return uchar(c) < 0x80; });
}

// Splits the text into lines as it comes, so a big file is never held whole,
// and hands each line to `line`. It counts the bytes of the lines as they
// are written (each ended by CR LF), and stops past kMaxListFileBytes.
class ListTextReader {
public:
    explicit ListTextReader(std::function<void(QByteArrayView)> line) : line(std::move(line)) {}

    // False once a NUL has ended the text or it has grown too large; nothing
    // after that is read.
    bool feed(QByteArrayView chunk)
    {
        if (ended || tooLarge())
            return false;
        if (afterCr && chunk.startsWith('\n'))
            chunk = chunk.sliced(1);
        afterCr = false;
        if (const qsizetype nul = chunk.indexOf('\0'); nul >= 0) {
            chunk = chunk.first(nul);
            ended = true;
        }
        // Each break is found by memchr, the next CR and the next LF kept
        // apart, so that a file without one of them is still read in one pass.
        qsizetype start = 0;
        qsizetype cr = next(chunk, '\r', 0);
        qsizetype lf = next(chunk, '\n', 0);
        while (!tooLarge()) {
            qsizetype i = std::min(cr, lf);
            if (i == chunk.size())
                break;
            endLine(chunk.sliced(start, i - start));
            if (i == cr && i + 1 < chunk.size() && chunk[i + 1] == '\n')
                ++i;
            else if (i == cr && i + 1 == chunk.size())
                afterCr = true; // its LF, if any, starts the next chunk
            start = i + 1;
            if (cr < start)
                cr = next(chunk, '\r', start);
            if (lf < start)
                lf = next(chunk, '\n', start);
        }
        partial.append(chunk.sliced(start));
        return !ended && !tooLarge();
    }

    void finish()
    {
        if (!partial.isEmpty())
            endLine({});
    }

    bool cutShort() const { return ended; }
    bool tooLarge() const { return textBytes + partial.size() > kMaxListFileBytes; }

private:
    // The first `c` of `chunk` from `from` on, or the chunk's size.
    static qsizetype next(QByteArrayView chunk, char c, qsizetype from)
    {
        if (from >= chunk.size())
            return chunk.size(); // an empty chunk may have no data at all
        const void* found = std::memchr(chunk.data() + from, c, std::size_t(chunk.size() - from));
        return found ? static_cast<const char*>(found) - chunk.data() : chunk.size();
    }

    void endLine(QByteArrayView rest)
    {
        textBytes += partial.size() + rest.size() + 2;
        if (tooLarge())
            return;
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
    qint64 textBytes = 0;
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

struct ListPlace {
    std::string folder;
    std::string name;
};

ListPlace placeOf(const QString& path)
{
    const QFileInfo place(path);
    return { QFile::encodeName(place.path()).toStdString(), QFile::encodeName(place.fileName()).toStdString() };
}

UniqueFd openFolder(const ListPlace& place)
{
    return UniqueFd(::open(place.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

std::string keptAsideName(const std::string& name, int n)
{
    return name + ".bak" + (n == 1 ? std::string() : std::to_string(n));
}

// Renames `from` aside to the first free one of <name>.bak, .bak2 .. .bak9,
// never over another file. Empty text when it cannot.
std::string keepAside(int folderFd, const std::string& from, const std::string& name)
{
    for (int n = 1; n <= kKeptAsideNames; ++n) {
        const std::string kept = keptAsideName(name, n);
        if (::renameat2(folderFd, from.c_str(), folderFd, kept.c_str(), RENAME_NOREPLACE) == 0)
            return kept;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

struct NewFile {
    std::string name;
    bool empty;
};

// The new files of ours beside `name`.
std::vector<NewFile> ownNewFiles(int folderFd, const std::string& name)
{
    std::vector<NewFile> found;
    forEachName(folderFd, [&](std::string_view candidate) {
        struct stat info {};
        if (isFreshNewName(candidate, name)
            && ::fstatat(folderFd, std::string(candidate).c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            found.push_back({ std::string(candidate), info.st_size == 0 });
    });
    std::sort(found.begin(), found.end(), [](const NewFile& a, const NewFile& b) { return a.name < b.name; });
    return found;
}

// What a save cut off left beside a missing list: what it kept aside and the
// new file it was writing.
QStringList listsLeftBeside(int folderFd, const std::string& name)
{
    QStringList left;
    for (int n = 1; n <= kKeptAsideNames; ++n) {
        const std::string kept = keptAsideName(name, n);
        struct stat info {};
        if (::fstatat(folderFd, kept.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
            left.append(QFile::decodeName(kept.c_str()));
    }
    for (const NewFile& file : ownNewFiles(folderFd, name))
        if (!file.empty)
            left.append(QFile::decodeName(file.name.c_str()));
    return left;
}

GameError cannotOpenError(const QString& displayName)
{
    return GameError(QStringLiteral("Cannot open file %1").arg(displayName));
}

// Hands the pieces of the list `name` of an open folder to `piece` until it
// returns false; false when there is no such file.
bool readPieces(int folderFd, const std::string& name, const std::function<bool(QByteArrayView)>& piece,
                const GameError& cannotOpen, const std::function<void(std::size_t)>& sized = {})
{
    try {
        return readRegularFileAt(
            folderFd, name, std::size_t(kMaxListFileBytes),
            [&](std::string_view bytes) { return piece(QByteArrayView(bytes.data(), qsizetype(bytes.size()))); },
            sized);
    } catch (const FileReadError&) {
        throw cannotOpen;
    }
}

// What a reader fed the whole text leaves: nothing to report, a text too
// large to take (`cannotOpen`), or one cut short by a NUL.
void endReading(ListTextReader& reader, const GameError& cannotOpen)
{
    reader.finish();
    if (reader.tooLarge())
        throw cannotOpen;
    if (reader.cutShort())
        throw ListCutShort(cannotOpen.message());
}

// Reads the list `name` of an open folder into `reader`, with the reports
// loadListFile describes for what was read; false when there is no such file.
bool readList(int folderFd, const std::string& name, ListTextReader& reader, const GameError& cannotOpen,
              const std::function<void(std::size_t)>& sized = {})
{
    const bool exists = readPieces(
        folderFd, name, [&](QByteArrayView piece) { return reader.feed(piece); }, cannotOpen, sized);
    endReading(reader, cannotOpen);
    return exists;
}

// Opens the folder of the list at `path` for `read`, which reads the list
// from it and says whether it was there; a missing list is reported as
// loadListFile describes.
void readInFolder(const QString& path, const QString& displayName,
                  const std::function<bool(int folderFd, const std::string& name, const GameError& cannotOpen)>& read)
{
    const GameError cannotOpen = cannotOpenError(displayName);
    const ListPlace place = placeOf(path);
    const UniqueFd folder = openFolder(place);
    if (!folder.valid())
        throw cannotOpen;
    if (read(folder.get(), place.name, cannotOpen))
        return;
    if (const QStringList left = listsLeftBeside(folder.get(), place.name); !left.isEmpty())
        throw GameError(QStringLiteral("%1. Lists kept by an earlier run: %2")
                            .arg(cannotOpen.message(), left.join(QStringLiteral(", "))));
    throw cannotOpen;
}

// Loads the list at `path` into `reader`, with the reports loadListFile
// describes.
void loadList(const QString& path, const QString& displayName, ListTextReader& reader,
              const std::function<void(std::size_t)>& sized = {})
{
    readInFolder(path, displayName, [&](int folderFd, const std::string& name, const GameError& cannotOpen) {
        return readList(folderFd, name, reader, cannotOpen, sized);
    });
}

// Takes the folder's lock, waiting for another game's save at most
// kLockWait. False when the folder's file system has no such locks: the save
// then goes on alone.
bool lockFolder(int folderFd, const GameError& cannotCreate)
{
    const auto giveUp = std::chrono::steady_clock::now() + kLockWait;
    while (::flock(folderFd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() > giveUp)
            throw cannotCreate;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// A save cut off (a killed game, a power cut) leaves its new file behind.
// None is being written while we hold the lock: it is cleared away, or kept
// aside when it may hold the only copy of a list, the list being missing
// and it not empty.
void clearCutOffSaves(int folderFd, const std::string& name)
{
    struct stat info {};
    const bool listMissing = ::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
    for (const NewFile& file : ownNewFiles(folderFd, name)) {
        if (listMissing && !file.empty)
            keepAside(folderFd, file.name, name);
        else
            ::unlinkat(folderFd, file.name.c_str(), 0);
    }
}

// Replaces the list `name` of an open folder with `text`, as saveListFile
// describes.
void replaceList(int folderFd, const std::string& name, OldListFile old, const QByteArray& text,
                 const GameError& cannotCreate)
{
    if (text.size() > kMaxListFileBytes)
        throw cannotCreate;
    std::optional<mode_t> mode;
    struct stat info {};
    if (::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(info.st_mode) || ::faccessat(folderFd, name.c_str(), W_OK, AT_EACCESS) != 0)
            throw cannotCreate;
        mode = (info.st_mode & 0777) | S_IRUSR | S_IWUSR;
    } else if (errno != ENOENT) {
        throw cannotCreate;
    }

    std::string kept;
    if (mode && old == OldListFile::KeepAside && (kept = keepAside(folderFd, name, name)).empty())
        throw cannotCreate;
    bool saved = true;
    {
        FileReplacement file(folderFd, name, mode);
        for (qsizetype at = 0; at < text.size() && saved; at += kChunkBytes)
            saved = file.write(std::string_view(text.constData() + at,
                                                std::size_t(std::min(kChunkBytes, text.size() - at))));
        saved = saved && file.commit();
    }
    if (!saved) {
        if (!kept.empty())
            ::renameat2(folderFd, kept.c_str(), folderFd, name.c_str(), RENAME_NOREPLACE);
        throw cannotCreate;
    }
}

// One save's turn at the folder of `path`: `save` runs with the folder open
// and locked, once the litter of cut-off saves is cleared.
void saveInTurn(const QString& path, const QString& displayName,
                const std::function<void(int folderFd, const std::string& name, const GameError& cannotCreate)>& save)
{
    const GameError cannotCreate(QStringLiteral("Cannot create file %1").arg(displayName));
    const ListPlace place = placeOf(path);
    const UniqueFd folder = openFolder(place);
    if (!folder.valid())
        throw cannotCreate;
    if (lockFolder(folder.get(), cannotCreate))
        clearCutOffSaves(folder.get(), place.name);
    save(folder.get(), place.name, cannotCreate);
}

} // namespace

QString listLineText(QByteArrayView line)
{
    // A byte order mark is kept as the character it is, also at the start of
    // a line, so that what is read is written back unchanged.
    if (isAscii(line))
        return QString::fromLatin1(line.data(), line.size());
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(line);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(line.data(), line.size());
}

qsizetype listLineEnd(QByteArrayView text, qsizetype from)
{
    for (qsizetype at = from; at < text.size(); ++at) {
        const void* lf = std::memchr(text.data() + at, '\n', std::size_t(text.size() - at));
        if (!lf)
            return -1;
        at = static_cast<const char*>(lf) - text.data();
        if (at > from && text[at - 1] == '\r')
            return at - 1;
    }
    return -1;
}

QStringList parseListText(const QByteArray& bytes)
{
    QStringList items;
    ListTextReader reader([&](QByteArrayView line) { items.append(listLineText(line)); });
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

void loadListFile(const QString& path, const QString& displayName, QStringList& items)
{
    items.clear();
    ListTextReader reader([&](QByteArrayView line) { items.append(listLineText(line)); });
    loadList(path, displayName, reader);
}

namespace {

// Room for the whole text from the start, with some to spare for lines that
// gain a CR: grown as it fills, a block of this size may be copied, and would
// then take twice its size for a while.
void reserveFor(QByteArray& text, qint64 fileSize)
{
    if (fileSize <= kMaxListFileBytes) // a larger one is not read
        text.reserve(qsizetype(std::min(fileSize + fileSize / 16 + 64, kMaxListFileBytes)));
}

// The list text a reader gives, held only from where it parts from `known`
// (the text the game already holds): a file that still holds that text is
// compared as it is read and never held beside it.
class FileText {
public:
    explicit FileText(QByteArrayView known = {}) : known(known) {}

    void sized(qint64 bytes) { fileSize = bytes; }

    // One line, without its break; it is held ended by CR LF.
    void addLine(QByteArrayView line)
    {
        const qsizetype size = line.size() + kCrLf.size();
        if (!parted) {
            if (size <= known.size() - matched && known.sliced(matched, line.size()) == line
                && known.sliced(matched + line.size(), kCrLf.size()) == kCrLf) {
                matched += size;
                return;
            }
            partFromKnown();
        }
        // One copy for the line and its break: a long list has millions.
        const qsizetype at = text.size();
        text.resize(at + size);
        char* out = text.data() + at;
        if (!line.isEmpty()) // an empty line may have no data at all
            std::memcpy(out, line.data(), std::size_t(line.size()));
        std::memcpy(out + line.size(), kCrLf.data(), std::size_t(kCrLf.size()));
    }

    // True when what was read is `known`, all of it and nothing more.
    bool isKnown() const { return !parted && matched == known.size(); }

    QByteArray take()
    {
        partFromKnown();
        return std::move(text);
    }

    void clear()
    {
        parted = true;
        text.clear();
    }

private:
    void partFromKnown()
    {
        if (parted)
            return;
        parted = true;
        reserveFor(text, fileSize);
        text.append(known.first(matched));
    }

    QByteArrayView known;
    qsizetype matched = 0;
    bool parted = false;
    qint64 fileSize = 0;
    QByteArray text;
};

ListTextReader textReader(FileText& text)
{
    return ListTextReader([&](QByteArrayView line) { text.addLine(line); });
}

// A save that keeps what others wrote: in the folder's turn, the file's
// current content is read into a FileText against `known`, and the text
// `merged` makes of it replaces the file. A file that could not be read
// whole is kept aside first.
void mergeInTurn(const QString& path, const QString& displayName, QByteArrayView known,
                 const std::function<QByteArray(FileText& content)>& merged)
{
    saveInTurn(path, displayName, [&](int folderFd, const std::string& name, const GameError& cannotCreate) {
        FileText content(known);
        ListTextReader reader = textReader(content);
        OldListFile old = OldListFile::KeepAside;
        try {
            readList(folderFd, name, reader, cannotCreate, [&](qint64 size) { content.sized(size); });
            old = OldListFile::Replace;
        } catch (const ListCutShort&) {
            // what came before the NUL is kept, and the whole file aside
        } catch (const GameError&) {
            content.clear(); // nothing of it could be read: all of it is kept aside
        }
        replaceList(folderFd, name, old, merged(content), cannotCreate);
    });
}

} // namespace

void loadListFileText(const QString& path, const QString& displayName, QByteArray& text)
{
    FileText content;
    ListTextReader reader = textReader(content);
    // What was read is kept when the reading throws too (a NUL cut it short).
    const auto keep = qScopeGuard([&] { text = content.take(); });
    loadList(path, displayName, reader, [&](qint64 size) { content.sized(size); });
}

void readListFile(const QString& path, const QString& displayName, QByteArray& bytes)
{
    readInFolder(path, displayName, [&](int folderFd, const std::string& name, const GameError& cannotOpen) {
        return readPieces(
            folderFd, name,
            [&](QByteArrayView piece) {
                bytes.append(piece);
                return true;
            },
            cannotOpen, [&](std::size_t size) { bytes.reserve(qsizetype(size)); });
    });
}

void listTextOf(const QByteArray& bytes, const QString& displayName, QByteArray& text)
{
    FileText content(bytes);
    content.sized(bytes.size());
    ListTextReader reader = textReader(content);
    // Bytes that are list text already are taken as they are, not copied.
    const auto keep = qScopeGuard([&] { text = content.isKnown() ? bytes : content.take(); });
    reader.feed(bytes);
    endReading(reader, cannotOpenError(displayName));
}

QStringList firstListItems(QByteArrayView bytes, qsizetype count)
{
    // Fed a little at a time, so that a long list is not taken apart past
    // the items asked for.
    constexpr qsizetype kStep = 256;
    QStringList items;
    ListTextReader reader([&](QByteArrayView line) { items.append(listLineText(line)); });
    for (qsizetype at = 0; items.size() < count; at += kStep)
        if (at >= bytes.size() || !reader.feed(bytes.sliced(at, std::min(kStep, bytes.size() - at)))) {
            reader.finish();
            break;
        }
    return items.first(std::min(count, items.size()));
}

void saveListFile(const QString& path, const QString& displayName, const QStringList& items, OldListFile old)
{
    saveInTurn(path, displayName, [&](int folderFd, const std::string& name, const GameError& cannotCreate) {
        replaceList(folderFd, name, old, formatListText(items), cannotCreate);
    });
}

void mergeIntoListFile(const QString& path, const QString& displayName,
                       const std::function<void(QByteArray& text)>& merge)
{
    mergeInTurn(path, displayName, {}, [&](FileText& content) {
        QByteArray text = content.take();
        merge(text);
        return text;
    });
}

void appendToListFile(const QString& path, const QString& displayName, QByteArray& list, qsizetype knownBytes)
{
    QByteArray saved;
    mergeInTurn(path, displayName, QByteArrayView(list).first(knownBytes), [&](FileText& content) {
        if (content.isKnown()) {
            saved = list; // shared, not copied
        } else {
            saved = content.take();
            saved += QByteArrayView(list).sliced(knownBytes);
        }
        return saved;
    });
    list = std::move(saved);
}
