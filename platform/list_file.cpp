#include "platform/list_file.h"

#include "platform/game_error.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

QString decodeLine(QByteArrayView line)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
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
        out += item.toUtf8();
        out += "\r\n";
    }
    return out;
}

QStringList loadListFile(const QString& path, const QString& displayName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw GameError(QStringLiteral("Cannot open file %1").arg(displayName));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw GameError(QStringLiteral("Cannot open file %1").arg(displayName));
    return parseListText(bytes);
}

void saveListFile(const QString& path, const QString& displayName, const QStringList& items)
{
    QSaveFile file(path);
    const QByteArray bytes = formatListText(items);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw GameError(QStringLiteral("Cannot create file %1").arg(displayName));
}
