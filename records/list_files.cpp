// The games list file and the names list file, loaded at start-up and
// saved, merged with what other games wrote, at Update and at close.
#include "records/list_files.h"

#include "platform/handler_guard.h"
#include "platform/list_file.h"
#include "records/stored_names.h"
#include "window/components/games_list.h"
#include "window/main_form.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

namespace {

const QString kGamesFile = QStringLiteral("flies.pkg");
const QString kNamesFile = QStringLiteral("flies.pgk");

// A games list longer than this is read once the window is on screen, so
// that start-up never waits for it (a million games are some 66 MB).
constexpr qint64 kGamesReadAtStartBytes = 1 << 20;

// A names list longer than this is taken apart once the window is on
// screen (some 5,000 names), so that start-up never waits for it.
constexpr qint64 kNamesTakenApartAtStartBytes = 64 << 10;
// The names the first frame shows from the list.
constexpr qsizetype kNamesShownAtStart = 2;

// Loads one list with `load`; a NUL that cut it short is no failure to
// report: its start is kept, and the save keeps the file aside.
template <typename Items, typename Load>
Items loadList(const Platform& sys, const QString& name, Load load)
{
    Items items;
    runGuarded(sys.dialogs, [&] {
        try {
            load(QDir(sys.workingFolder).filePath(name), name, items);
        } catch (const ListCutShort&) {
        }
    });
    return items;
}

// The box shows the names of `listText`, its edit keeping what it shows.
void showStoredNames(QComboBox* box, const QByteArray& listText)
{
    const QString shown = box->currentText();
    box->setModel(new StoredNamesModel(listText, box)); // the box's own model goes
    box->setCurrentIndex(-1);
    box->setEditText(shown);
}

QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// The leading names of `now` that stand out of the order the list would
// have without picks (`before`'s order, then the names stored since): the
// names picked, the last one first.
QStringList pickedNames(const QStringList& before, const QStringList& now)
{
    QHash<QString, qsizetype> rank;
    for (qsizetype i = before.size() - 1; i >= 0; --i)
        rank[before[i]] = i;
    const auto rankOf = [&](qsizetype i) { return rank.value(now[i], before.size() + i); };
    qsizetype inOrderFrom = std::max<qsizetype>(now.size() - 1, 0);
    while (inOrderFrom > 0 && rankOf(inOrderFrom - 1) < rankOf(inOrderFrom))
        --inOrderFrom;
    return now.first(inOrderFrom);
}

// True when the box holds just the names of `listText` in its order, and
// no name twice: the merge then leaves any file as it is (nothing stored,
// deleted or picked), so the save needs no list of the names, no set of
// them and no new text. Names are told apart by their hashes; a hash twice
// only takes the full merge.
bool holdsNamesOnce(const QComboBox* box, const QByteArray& listText)
{
    std::vector<size_t> hashes;
    hashes.reserve(std::size_t(box->count()));
    qsizetype start = 0;
    for (int i = 0; i < box->count(); ++i) {
        const qsizetype end = listLineEnd(listText, start);
        if (end < 0)
            return false;
        const QString name = listLineText(QByteArrayView(listText).sliced(start, end - start));
        if (name != box->itemText(i))
            return false;
        hashes.push_back(qHash(name));
        start = end + 2;
    }
    if (start != listText.size())
        return false;
    std::sort(hashes.begin(), hashes.end());
    return std::adjacent_find(hashes.begin(), hashes.end()) == hashes.end();
}

QByteArray lineOf(const QString& name)
{
    return formatListText({ name }).chopped(2);
}

} // namespace

QByteArray mergedNames(const QByteArray& fileText, const QStringList& before, const QStringList& now)
{
    const QSet<QString> kept(now.begin(), now.end());
    const QSet<QString> known(before.begin(), before.end());
    QList<QByteArray> lines = fileText.split('\n');
    lines.removeLast(); // after the last line's break
    QStringList texts;
    for (QByteArray& line : lines) {
        line.chop(1); // its CR
        texts.append(listLineText(line));
    }
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (known.contains(texts[i]) && !kept.contains(texts[i])) {
            lines.removeAt(i);
            texts.removeAt(i);
        }
    for (const QString& name : now)
        if (!known.contains(name) && !texts.contains(name)) {
            lines.append(lineOf(name));
            texts.append(name);
        }
    const QStringList picked = pickedNames(before, now);
    for (auto name = picked.rbegin(); name != picked.rend(); ++name) {
        const qsizetype at = texts.indexOf(*name);
        lines.prepend(at < 0 ? lineOf(*name) : lines.takeAt(at));
        texts.prepend(at < 0 ? *name : texts.takeAt(at));
    }
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    return text;
}

void TMainForm::loadGamesList()
{
    const auto read = [this] {
        listgames->setText(loadList<QByteArray>(sys, kGamesFile, &loadListFileText));
        gamesInFile = listgames->text().size();
    };
    if (QFileInfo(QDir(sys.workingFolder).filePath(kGamesFile)).size() > kGamesReadAtStartBytes)
        listgames->setPendingLoad(read);
    else
        read();
}

void TMainForm::loadNamesList()
{
    const QString path = QDir(sys.workingFolder).filePath(kNamesFile);
    if (QFileInfo(path).size() <= kNamesTakenApartAtStartBytes) {
        namesInFile = loadList<QByteArray>(sys, kNamesFile, &loadListFileText);
        showStoredNames(Names, namesInFile);
        return;
    }
    // A long list is read once; until it is taken apart the box holds the
    // names that start-up shows.
    QByteArray stored = loadList<QByteArray>(sys, kNamesFile, &readListFile);
    showStoredNames(Names, formatListText(firstListItems(stored, kNamesShownAtStart)));
    pendingNames = [this, stored = std::move(stored)] {
        namesInFile = loadList<QByteArray>(sys, kNamesFile, [&](const QString&, const QString& name, QByteArray& text) {
            listTextOf(stored, name, text);
        });
        showStoredNames(Names, namesInFile);
    };
}

void TMainForm::loadNamesIfPending()
{
    if (auto load = std::exchange(pendingNames, nullptr))
        load();
}

// The file's games, then the ones this run recorded that it does not hold
// yet; the list then shows the file.
void TMainForm::saveGamesList()
{
    listgames->loadIfPending(); // which sets gamesInFile
    runGuarded(sys.dialogs, [&] {
        QByteArray list = listgames->text();
        appendToListFile(QDir(sys.workingFolder).filePath(kGamesFile), kGamesFile, list, gamesInFile);
        listgames->setText(std::move(list));
        gamesInFile = listgames->text().size();
    });
}

void TMainForm::saveNamesList()
{
    loadNamesIfPending(); // which sets namesInFile
    const QString path = QDir(sys.workingFolder).filePath(kNamesFile);
    if (holdsNamesOnce(Names, namesInFile)) {
        runGuarded(sys.dialogs, [&] { mergeIntoListFile(path, kNamesFile, [](QByteArray&) {}); });
        return;
    }
    const QStringList names = itemsOf(Names);
    runGuarded(sys.dialogs, [&] {
        mergeIntoListFile(path, kNamesFile,
                          [&](QByteArray& text) { text = mergedNames(text, parseListText(namesInFile), names); });
        namesInFile = formatListText(names);
    });
}
