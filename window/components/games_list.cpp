#include "window/components/games_list.h"

#include "platform/list_file.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Far more than the list's width shows: a line is cut here before it is
// laid out, so that a line of 50 MB costs no more to show than a short one.
constexpr qsizetype kShownBytes = 1024;

// Lines as tall as the font's, and no wider than the list: a long one is
// elided, never scrolled to.
class LineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(1, QStyledItemDelegate::sizeHint(option, index).height());
    }
};

// The line up to kShownBytes, never cut inside a UTF-8 character, which
// would make the rest of it read as Latin-1.
QByteArrayView shownPart(QByteArrayView line)
{
    if (line.size() <= kShownBytes)
        return line;
    qsizetype end = kShownBytes;
    while (end > kShownBytes - 4 && (uchar(line[end]) & 0xC0) == 0x80)
        --end;
    return line.first(end);
}

} // namespace

class TGamesList::Lines : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(starts.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return listLineText(shownPart(bytesOf(index.row())));
    }

    QString line(int row) const { return listLineText(bytesOf(row)); }

    void append(const QString& line)
    {
        const int row = int(starts.size());
        beginInsertRows({}, row, row);
        starts.push_back(text.size());
        // A NUL would end the text when the file is read back.
        text += QString(line).remove(QChar(0)).toUtf8();
        text += "\r\n";
        endInsertRows();
    }

    void reset(QByteArray newText)
    {
        beginResetModel();
        text = std::move(newText);
        starts.clear();
        const char* begin = text.constData();
        for (qsizetype at = 0; at < text.size();) {
            starts.push_back(at);
            const auto* lf = static_cast<const char*>(std::memchr(begin + at, '\n', std::size_t(text.size() - at)));
            at = lf ? lf - begin + 1 : text.size();
        }
        endResetModel();
    }

    QByteArray text;

private:
    // The line without its CR LF.
    QByteArrayView bytesOf(int row) const
    {
        const qsizetype start = starts[std::size_t(row)];
        const qsizetype next = std::size_t(row) + 1 < starts.size() ? starts[std::size_t(row) + 1] : text.size();
        return QByteArrayView(text).sliced(start, std::max<qsizetype>(0, next - start - 2));
    }

    std::vector<qsizetype> starts;
};

TGamesList::TGamesList(QWidget* parent) : QListView(parent), lines(new Lines(this))
{
    setModel(lines);
    setItemDelegate(new LineDelegate(this));
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideRight);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int TGamesList::count()
{
    loadIfPending();
    return lines->rowCount();
}

QString TGamesList::itemText(int row)
{
    loadIfPending();
    return lines->line(row);
}

void TGamesList::addItem(const QString& line)
{
    loadIfPending();
    lines->append(line);
}

void TGamesList::setText(QByteArray text)
{
    pending = nullptr;
    lines->reset(std::move(text));
}

QByteArray TGamesList::text()
{
    loadIfPending();
    return lines->text;
}

void TGamesList::scrollToLast()
{
    if (count() > 0)
        scrollTo(lines->index(count() - 1), QAbstractItemView::PositionAtTop);
}

void TGamesList::setPendingLoad(std::function<void()> load)
{
    pending = std::move(load);
}

void TGamesList::loadIfPending()
{
    if (auto load = std::exchange(pending, nullptr))
        load();
}
