/*
 * Serves the lines of one text block as the rows of an editable list. The constructor notes the
 * offset where each line begins, and a name is decoded only when its row is asked for. Setting a
 * row writes its text at the end of the block, while inserting and removing rows change the
 * offsets alone, so the bytes of a replaced or removed name stay in the block with no row leading
 * to them.
 */
#include "records/stored_names.h"

#include "platform/list_file.h"

namespace {

constexpr QByteArrayView kLineEnd = "\r\n";
constexpr qsizetype kNoName = -1; // a row inserted and not yet set: an empty name

} // namespace

bool StoredNamesModel::holds(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && index.row() < starts.size();
}

StoredNamesModel::StoredNamesModel(QByteArray listText, QObject* parent)
    : QAbstractListModel(parent), text(std::move(listText))
{
    if (!text.isEmpty() && !text.endsWith(kLineEnd)) // so that every name ends where the next begins
        text += kLineEnd;
    // Each step passes the line's text and its two end bytes: "ANNE\r\nBOB\r\n" gives the offsets
    // 0 and 6, and the loop ends at 11.
    for (qsizetype start = 0; start < text.size();) {
        starts.append(start);
        start = listLineEnd(text, start) + kLineEnd.size();
    }
}

int StoredNamesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(starts.size());
}

QVariant StoredNamesModel::data(const QModelIndex& index, int role) const
{
    if (!holds(index) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const qsizetype start = starts[index.row()];
    if (start == kNoName)
        return QString();
    return listLineText(QByteArrayView(text).sliced(start, listLineEnd(text, start) - start));
}

bool StoredNamesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!holds(index) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    // Offsets need not rise from row to row after this, so data finds a name's end by its own line
    // end, not by the next row's offset.
    starts[index.row()] = text.size();
    text += value.toString().toUtf8();
    text += kLineEnd;
    emit dataChanged(index, index, { Qt::DisplayRole, Qt::EditRole });
    return true;
}

Qt::ItemFlags StoredNamesModel::flags(const QModelIndex& index) const
{
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}

bool StoredNamesModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row > starts.size() || count < 1)
        return false;
    beginInsertRows(parent, row, row + count - 1);
    starts.insert(row, count, kNoName);
    endInsertRows();
    return true;
}

bool StoredNamesModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > starts.size())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    starts.remove(row, count);
    endRemoveRows();
    return true;
}
