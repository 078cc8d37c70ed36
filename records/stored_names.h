#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>

// The stored names as the drop-down box shows them: the list text that
// loading gives (each name on a line ended by CR LF) held as that one block,
// with where each name begins, so that a long list costs about its file's
// size and no string for each name until the box asks for one. Names the
// box adds later are put at the end of the block.
class StoredNamesModel final : public QAbstractListModel {
    Q_OBJECT
public:
    StoredNamesModel(QByteArray listText, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

private:
    bool holds(const QModelIndex& index) const; // an index of a row of this model

    QByteArray text;
    QList<qsizetype> starts; // of each name in `text`
};
