#include "platform/list_file.h"

#include "platform/game_error.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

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

} // namespace

QStringList parseListText(const QByteArray& bytes)
{
    QByteArrayView text(bytes);
    if (const qsizetype nul = text.indexOf('\0'); nul >= 0)
        text = text.first(nul);

    QStringList items;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        items.append(decodeLine(text.sliced(start, i - start)));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        items.append(decodeLine(text.sliced(start)));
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

void loadListFile(const QString& path, const QString& displayName, QStringList& items)
{
    const GameError cannotOpen(QStringLiteral("Cannot open file %1").arg(displayName));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpen;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw cannotOpen;
    items = parseListText(bytes);
    if (bytes.contains('\0'))
        throw cannotOpen; // what follows the NUL could not be read
}

void saveListFile(const QString& path, const QString& displayName, const QStringList& items)
{
    QSaveFile file(path);
    const QByteArray bytes = formatListText(items);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw GameError(QStringLiteral("Cannot create file %1").arg(displayName));
}
