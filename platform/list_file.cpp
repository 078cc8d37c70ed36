#include "platform/list_file.h"

#include "platform/game_error.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <cstring>

namespace {

// A byte order mark is kept as the character it is, also at the start of a
// line, so that what is read is written back unchanged.
QString decodeLine(QByteArrayView line)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(line);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(line.data(), line.size());
}

QByteArrayView beforeNul(const QByteArray& bytes)
{
    QByteArrayView text(bytes);
    if (const qsizetype nul = text.indexOf('\0'); nul >= 0)
        text = text.first(nul);
    return text;
}

// The line that begins at `start` ends at `end`; the next one begins at
// `next` (the text's size after the last line).
struct LineBreak {
    qsizetype end;
    qsizetype next;
    bool crLf;
};

LineBreak lineFrom(QByteArrayView text, qsizetype start)
{
    const char* begin = text.data();
    const auto* lf = static_cast<const char*>(std::memchr(begin + start, '\n', std::size_t(text.size() - start)));
    const qsizetype limit = lf ? lf - begin : text.size();
    if (const auto* cr = static_cast<const char*>(std::memchr(begin + start, '\r', std::size_t(limit - start)))) {
        const qsizetype end = cr - begin;
        const bool crLf = end + 1 == limit && lf;
        return { end, crLf ? end + 2 : end + 1, crLf };
    }
    return { limit, lf ? limit + 1 : limit, false };
}

// Calls `line` with each line of the text and how it ends.
template <typename Line>
void forEachLine(QByteArrayView text, Line&& line)
{
    for (qsizetype start = 0; start < text.size();) {
        const LineBreak at = lineFrom(text, start);
        line(text.sliced(start, at.end - start), at.crLf);
        start = at.next;
    }
}

bool isAscii(QByteArrayView line)
{
    unsigned char any = 0;
    for (const char c : line)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

// The list text that formatListText gives for the items of `bytes`; `bytes`
// itself when it is in that form already.
QByteArray formattedListText(const QByteArray& bytes)
{
    const QByteArrayView text = beforeNul(bytes);
    QByteArray out;
    bool copying = false;
    forEachLine(text, [&](QByteArrayView line, bool crLf) {
        const QString decoded = isAscii(line) ? QString() : decodeLine(line);
        const bool asItIs = crLf && (decoded.isNull() || decoded.toUtf8() == line);
        if (!asItIs && !copying) {
            out.reserve(text.size() + 2);
            out.append(text.first(line.data() - text.data()));
            copying = true;
        }
        if (copying) {
            if (decoded.isNull())
                out += line;
            else
                out += decoded.toUtf8();
            out += "\r\n";
        }
    });
    if (copying)
        return out;
    return text.size() == bytes.size() ? bytes : text.toByteArray();
}

} // namespace

QStringList parseListText(const QByteArray& bytes)
{
    QStringList items;
    forEachLine(beforeNul(bytes), [&](QByteArrayView line, bool) { items.append(decodeLine(line)); });
    return items;
}

QByteArray formatListText(const QStringList& items)
{
    QByteArray out;
    for (const QString& item : items) {
        // A NUL would end the text when the file is read back, and every item
        // after it would be lost.
        out += QString(item).remove(QChar(0)).toUtf8();
        out += "\r\n";
    }
    return out;
}

namespace {

// Reads the file whole and hands its bytes to `take`, which keeps what comes
// before a NUL; after a NUL, the file could not be read whole.
template <typename Take>
void loadListBytes(const QString& path, const QString& displayName, Take&& take)
{
    const GameError cannotOpen(QStringLiteral("Cannot open file %1").arg(displayName));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpen;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw cannotOpen;
    take(bytes);
    if (bytes.contains('\0'))
        throw cannotOpen; // what follows the NUL could not be read
}

} // namespace

void loadListFile(const QString& path, const QString& displayName, QStringList& items)
{
    loadListBytes(path, displayName, [&](const QByteArray& bytes) { items = parseListText(bytes); });
}

void loadListFileText(const QString& path, const QString& displayName, QByteArray& text)
{
    loadListBytes(path, displayName, [&](const QByteArray& bytes) { text = formattedListText(bytes); });
}

void saveListFile(const QString& path, const QString& displayName, const QStringList& items)
{
    saveListFileText(path, displayName, formatListText(items));
}

void saveListFileText(const QString& path, const QString& displayName, const QByteArray& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw GameError(QStringLiteral("Cannot create file %1").arg(displayName));
}
