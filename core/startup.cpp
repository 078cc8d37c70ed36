// Start-up and shutdown of the window.
#include "window/main_form.h"

#include "core/geometry.h"
#include "core/points.h"
#include "core/random_generator.h"
#include "platform/handler_guard.h"
#include "window/game_style.h"
#include "platform/list_file.h"
#include "window/colours.h"
#include "window/components/color_button.h"
#include "window/components/games_list.h"
#include "window/components/grad_label.h"
#include "window/components/jv_shape.h"
#include "window/components/new_panel.h"
#include "window/components/panel.h"
#include "window/components/scrolling_credits.h"
#include "window/components/shape_control.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

namespace {

const QString kGamesFile = QStringLiteral("flies.pkg");
const QString kNamesFile = QStringLiteral("flies.pgk");

void setBaseColour(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, colour);
    w->setPalette(pal);
}

// A games list longer than this is read once the window is on screen, so
// that start-up never waits for it (a million games are some 66 MB).
constexpr qint64 kGamesReadAtStartBytes = 1 << 20;

// Loads one list file with `load` (its items, or its text). After a failure
// the report is shown and start-up goes on with what could be read; a file
// that could not be read whole is then kept aside at shutdown, so neither
// what it holds nor what the run adds is lost.
template <typename Items, typename Fill>
void loadList(const Platform& sys, const QString& name, void (*load)(const QString&, const QString&, Items&),
              const Fill& fill, OldListFile& old)
{
    Items items;
    old = OldListFile::KeepAside;
    runGuarded(sys.dialogs, [&] {
        load(QDir(sys.workingFolder).filePath(name), name, items);
        old = OldListFile::Replace;
    });
    fill(std::move(items));
}

template <typename Items>
void saveList(const Platform& sys, const QString& name,
              void (*save)(const QString&, const QString&, const Items&, OldListFile), const Items& items,
              OldListFile old)
{
    runGuarded(sys.dialogs, [&] { save(QDir(sys.workingFolder).filePath(name), name, items, old); });
}

QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

} // namespace

void TMainForm::FormCreate()
{
    MixSeed(sys.clock);
    R1->setChecked(true);
    R2->setChecked(true);
    many1->setChecked(true);
    pickp1 = false;
    pickp2 = false;
    const auto loadGames = [this] {
        loadList(sys, kGamesFile, &loadListFileText, [this](QByteArray text) { listgames->setText(std::move(text)); },
                 oldGamesFile);
    };
    if (QFileInfo(QDir(sys.workingFolder).filePath(kGamesFile)).size() > kGamesReadAtStartBytes)
        listgames->setPendingLoad(loadGames);
    else
        loadGames();
    loadList(sys, kNamesFile, &loadListFile, [this](const QStringList& items) {
        const QString shown = Names->currentText();
        Names->clear();
        Names->addItems(items);
        Names->setCurrentIndex(-1);
        Names->setEditText(shown);
    }, oldNamesFile);
    flywins.fill(0);
    scorelabs = { nullptr, score1, score2, score3, score4, score5 };
    namelabs = { nullptr, name1, name2, name3, name4, name5 };
    racelabs = { nullptr, race1, race2, race3, race4, race5 };

    Panel1->setColor(colours::gold);
    nextbott->setColor(colours::gold);
    toptotals->setColor(colours::parchment);
    helper->setBackground(colours::cream);
    respanel->setColor(colours::gold);
    confpan->setColor(colours::cream);
    NewPanel1->setColor(colours::cream);
    jvShape4->setSecondColor(colours::cream);
    setBaseColour(listgames, colours::cream);
    addthis->setColor(colours::cream);
    setBaseColour(Names, colours::cream);
    L1->setBrushColor(colours::cream);
    L2->setBrushColor(colours::cream);
    for (TGradLabel* label : { TsLabel, oklabel, racelabel, namelabel, scorelabel, confok })
        label->setFontColor(colours::cream);

    sounds->setChecked(true);
    killsound = true;
    halving = true;
    racenum = 0;
    flystep = flySteps::kStartup;
    p1score = stakes::kStartPoints;
    p2score = stakes::kStartPoints;
    addscore->setCaption(pointsText(p1score));
    SeedFromClock(sys.clock);
    setHintDelay(10);
    LoadTopScores();
}

void TMainForm::FormShow()
{
    Names->setFocus();
    LoadTopScores();
    const QString first = Names->itemText(0); // a missing item reads as empty text
    if (first.size() >= 2)
        P1edit->setText(first);
    const QString second = Names->itemText(1);
    if (second.size() >= 2)
        P2edit->setText(second);
    setCaption(captionLine(false));
}

void TMainForm::FormDestroy()
{
    saveList(sys, kGamesFile, &saveListFileText, listgames->text(), oldGamesFile);
    saveList(sys, kNamesFile, &saveListFile, itemsOf(Names), oldNamesFile);
}
