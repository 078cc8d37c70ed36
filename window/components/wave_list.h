#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class SoundPlayer;

// The sound list: wave file images held in memory for the life of the
// window, each with its description, played by index.
class TLMDWaveList : public QObject {
    Q_OBJECT
public:
    struct Item {
        QString description;
        QByteArray image;
    };

    explicit TLMDWaveList(QObject* parent = nullptr) : QObject(parent) {}
    void append(const QString& description, const QByteArray& image) { items.append({ description, image }); }
    int count() const { return int(items.size()); }
    const Item& item(int index) const { return items.at(index); }
    // Hands the item's image to the player; an item without data plays nothing.
    void play(int index, SoundPlayer& player) const;

private:
    QList<Item> items;
};
