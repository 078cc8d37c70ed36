// The window as it opens, the first two stored names, and the two list files
// at start-up and shutdown, also when they cannot be read or written.
#include "game_fixture.h"

#include "records/end_of_game.h"
#include "platform/list_file.h"

#include "common/unprivileged.h"
#include "core/random_generator.h"
#include "platform/game_timer.h"
#include "window/components/align_edit.h"
#include "window/components/color_button.h"
#include "window/components/games_list.h"
#include "window/components/grad_label.h"
#include "window/components/graphic_label.h"
#include "window/components/speed_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QSet>
#include <QTest>
#include <QRadioButton>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using StartUp = GameTest;

// The state a player sees before the first race. Start and Reset are both on, the spider waits
// hidden over the first column, and both list files were read without an error.
TEST_F(StartUp, WindowOpensAsTheGameDefines)
{
    TMainForm& f = *form;
    EXPECT_EQ(f.grand->angle(), 330);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(fly(n)->pos(), QPoint(geometry::kFlyColumns[n], 564)) << "fly " << n;
        EXPECT_FALSE(fly(n)->isHidden());
    }
    EXPECT_TRUE(f.spider->isHidden());
    EXPECT_EQ(f.spider->pos(), QPoint(52, 64));

    EXPECT_TRUE(f.flymedium->isChecked());
    EXPECT_FALSE(f.flyslow->isChecked());
    EXPECT_FALSE(f.Flyfast->isChecked());
    EXPECT_FALSE(f.spiderbox->isChecked());
    EXPECT_TRUE(f.spiderbox->isEnabled());
    EXPECT_EQ(f.spiderbox->text(), "Sleeping");
    EXPECT_TRUE(f.sounds->isChecked());
    EXPECT_FALSE(f.RadioButton1->isChecked());
    EXPECT_FALSE(f.playcomp->isChecked());
    EXPECT_TRUE(f.many1->isChecked());
    EXPECT_EQ(f.racefix->text(), "10");

    EXPECT_TRUE(f.R1->isChecked());
    EXPECT_TRUE(f.R2->isChecked());
    for (QRadioButton* b : { f.R3, f.R4, f.R5, f.R6 })
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_EQ(f.P1flycap->caption(), "1");
    EXPECT_EQ(f.P2flycap->caption(), "2");

    EXPECT_EQ(f.addscore->caption(), "10000");
    EXPECT_EQ(f.tot2->caption(), "10000");
    EXPECT_EQ(f.racecap->caption(), "0");
    EXPECT_EQ(f.winner->caption(), "");
    EXPECT_EQ(f.howmany->caption(), "");
    for (TAlignEdit* counter : { f.ed1, f.ed2, f.ed3, f.ed4, f.ed5, f.ed6 })
        EXPECT_EQ(counter->text(), "0");

    EXPECT_TRUE(f.starter->isEnabled());
    EXPECT_TRUE(f.reset->isEnabled());
    EXPECT_FALSE(f.hfame->isEnabled());
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_FALSE(f.timespider->isActive());
    EXPECT_TRUE(fake.dialogs.errors.isEmpty());
    EXPECT_TRUE(fake.dialogs.messages.isEmpty());
}

// The label arrays are used from index 1, so that the index is the rank in the table. The stakes
// stay 0 until the first Start sets them, whereas killsound and halving begin as true, both still
// unused.
TEST_F(StartUp, FieldsTakeTheirStartValues)
{
    const TMainForm& f = *form;
    EXPECT_EQ(f.p1score, 10000);
    EXPECT_EQ(f.p2score, 10000);
    EXPECT_EQ(f.flystep, 8);
    EXPECT_EQ(f.racenum, 0);
    EXPECT_EQ(f.winpts, 0);
    EXPECT_EQ(f.losepts, 0);
    EXPECT_FALSE(f.racing);
    EXPECT_TRUE(f.killsound);
    EXPECT_TRUE(f.halving);
    EXPECT_FALSE(f.pickp1);
    EXPECT_FALSE(f.pickp2);
    EXPECT_EQ(f.scorelabs[1], f.score1);
    EXPECT_EQ(f.scorelabs[5], f.score5);
    EXPECT_EQ(f.namelabs[1], f.name1);
    EXPECT_EQ(f.namelabs[5], f.name5);
    EXPECT_EQ(f.racelabs[1], f.race1);
    EXPECT_EQ(f.racelabs[5], f.race5);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(f.flywins[n], 0);
    EXPECT_TRUE(f.topname.isEmpty());
    EXPECT_TRUE(f.swapname.isEmpty());
    EXPECT_EQ(f.topscore, 0);
}

// 1:00:00.005 is 3600005 ms. The state must equal it exactly, so no draw and no other seeding may
// follow it in start-up, since either would change the state; the 77 set before is overwritten.
TEST(StartUpSeed, LastSeedComesFromTheClock)
{
    FakePlatform fake;
    fake.clock.time = { 1, 0, 0, 5 };
    RandomState = 77;
    auto form = fake.makeShownForm();
    EXPECT_EQ(RandomState, 3600005u);
}

// The caption is put together from the labels at the moment the box changes and is not refreshed
// when the labels do. New top scores therefore show up only at the next change of the box.
TEST_F(StartUp, CaptionLineTellsTheTopScoreAndTheSpider)
{
    EXPECT_EQ(form->caption(),
              "Top Score is " + form->score1->caption() + " by " + form->name1->caption() + " - Spider is Sleeping");

    form->score1->setCaption("");
    form->name1->setCaption("");
    form->spiderbox->setChecked(true);
    EXPECT_EQ(form->caption(), "Top Score is  by  - Spider is Awake!");
    form->score1->setCaption("14000");
    form->name1->setCaption("ANN");
    EXPECT_EQ(form->caption(), "Top Score is  by  - Spider is Awake!"); // written only by the box
    form->spiderbox->setEnabled(true);
    form->spiderbox->setChecked(false);
    EXPECT_EQ(form->caption(), "Top Score is 14000 by ANN - Spider is Sleeping");
}

struct NamesCase {
    QByteArray file;
    QString p1;
    QString p2;
};

class StoredNamesAtStartUp : public ::testing::TestWithParam<NamesCase> {};

// The two files differ only in the order of their last letters: flies.pkg holds the games and
// flies.pgk the names.
TEST_P(StoredNamesAtStartUp, FirstTwoNamesOfTwoOrMoreCharactersFillTheBoxes)
{
    FakePlatform fake;
    writeFile(fake.workFile("flies.pkg"), {});
    writeFile(fake.workFile("flies.pgk"), GetParam().file);
    auto form = fake.makeShownForm();
    EXPECT_EQ(form->P1edit->text(), GetParam().p1);
    EXPECT_EQ(form->P2edit->text(), GetParam().p2);
}

// Each box is tied to its own line of the file. In the fourth case the short first name leaves
// Player 1's box empty, and BO still goes to Player 2 instead of moving up.
INSTANTIATE_TEST_SUITE_P(Files, StoredNamesAtStartUp, ::testing::Values(
    NamesCase { "", "", "" },
    NamesCase { "ANN\r\n", "ANN", "" },
    NamesCase { "ANN\r\nBOB\r\nCAT\r\n", "ANN", "BOB" },
    NamesCase { "A\r\nBO\r\n", "", "BO" },   // one character is too short, two are enough
    NamesCase { "\r\nBOB\r\n", "", "BOB" }
));

// One file uses CR LF and the other LF alone; both are accepted as line breaks.
TEST(ListsAtStartUp, BothListsLoadInFileOrder)
{
    FakePlatform fake;
    writeFile(fake.workFile("flies.pkg"), "first game\r\nsecond game\r\n");
    writeFile(fake.workFile("flies.pgk"), "ANN\nBOB\n");
    auto form = fake.makeShownForm();
    ASSERT_EQ(form->listgames->count(), 2);
    EXPECT_EQ(form->listgames->itemText(0), "first game");
    EXPECT_EQ(form->listgames->itemText(1), "second game");
    ASSERT_EQ(form->Names->count(), 2);
    EXPECT_EQ(form->Names->itemText(0), "ANN");
    EXPECT_EQ(form->Names->itemText(1), "BOB");
    EXPECT_TRUE(fake.dialogs.errors.isEmpty());
}

// Whatever start-up met, the rest of it took effect.
void expectStartedUp(const TMainForm& f)
{
    EXPECT_EQ(f.p1score, 10000);
    EXPECT_TRUE(f.sounds->isChecked());
    EXPECT_TRUE(f.killsound);
    EXPECT_TRUE(f.halving);
    EXPECT_EQ(f.scorelabs[1], f.score1);
}

// A missing list costs one message at start-up and nothing more: destroying the form writes both
// files, empty if need be, without a further error.
TEST(ListsAtStartUp, MissingFilesAreReportedAndCreatedAtShutdown)
{
    FakePlatform fake;
    auto form = fake.makeShownForm();
    EXPECT_EQ(fake.dialogs.errors, (QStringList { "Cannot open file flies.pkg", "Cannot open file flies.pgk" }));
    expectStartedUp(*form);
    form.reset();
    EXPECT_EQ(fake.dialogs.errors.size(), 2);
    EXPECT_TRUE(QFile::exists(fake.workFile("flies.pkg")));
    EXPECT_TRUE(QFile::exists(fake.workFile("flies.pgk")));
}

// Writing normalises the text even if the run changed nothing: a last line without a break gets
// one, and a lone CR, read as a line break, comes back as CR LF.
TEST(ListsAtShutdown, BothListsAreWrittenAlsoWhenUnchanged)
{
    FakePlatform fake;
    writeFile(fake.workFile("flies.pkg"), "one game");
    writeFile(fake.workFile("flies.pgk"), "ANN\rBOB");
    fake.makeShownForm().reset();
    EXPECT_EQ(readFile(fake.workFile("flies.pkg")), "one game\r\n");
    EXPECT_EQ(readFile(fake.workFile("flies.pgk")), "ANN\r\nBOB\r\n");
    EXPECT_TRUE(fake.dialogs.errors.isEmpty());
}

void setMode(const QString& path, mode_t mode)
{
    // ASSERT_EQ works only in functions returning void, and it leaves just this helper. A caller
    // goes on after a failure, which is still recorded against the test.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// The folders as a player's own: the game, run as an ordinary user, may
// read and write them.
void letPlayerIn(FakePlatform& fake)
{
    // chmod sets these modes whatever the umask is, which a mode given when a folder is created
    // would not escape.
    setMode(fake.work.path(), 0777);
    setMode(fake.settings.path(), 0777);
}

// Only the text before the first NUL is loaded, and the file is copied aside whole before the
// shorter list replaces it. In the names file the NUL comes first, so the list is empty and is
// written back empty.
TEST(ListsAtStartUp, ListCutShortByANulShowsItsStartAndIsKeptAside)
{
    FakePlatform fake;
    // The length is given because a QByteArray made from a plain literal would end at the NUL: 10
    // bytes before it, the NUL itself and 12 after it make 23.
    const QByteArray damaged("old game\r\n\0more games\r\n", 23);
    writeFile(fake.workFile("flies.pkg"), damaged);
    writeFile(fake.workFile("flies.pgk"), QByteArray("\0ANN\r\n", 6));
    auto form = fake.makeShownForm();
    ASSERT_EQ(form->listgames->count(), 1);
    EXPECT_EQ(form->listgames->itemText(0), "old game");
    EXPECT_EQ(form->Names->count(), 0);
    form->listgames->addItem("new game");
    form.reset();
    EXPECT_TRUE(fake.dialogs.errors.isEmpty()) << "the text ends at a NUL: nothing failed";
    EXPECT_EQ(readFile(fake.workFile("flies.pkg.bak")), damaged);
    EXPECT_EQ(readFile(fake.workFile("flies.pkg")), "old game\r\nnew game\r\n");
    EXPECT_EQ(readFile(fake.workFile("flies.pgk.bak")), QByteArray("\0ANN\r\n", 6));
    EXPECT_EQ(readFile(fake.workFile("flies.pgk")), "");
}

// When the .bak name is taken, the damaged list goes to .bak2, so a second damaged file cannot
// push out the first.
TEST(ListsAtStartUp, KeptAsideListsNeverReplaceAnEarlierOne)
{
    FakePlatform fake;
    writeFile(fake.workFile("flies.pgk.bak"), "first\r\n");
    writeFile(fake.workFile("flies.pgk"), QByteArray("ANN\0second", 11));
    writeFile(fake.workFile("flies.pkg"), "");
    fake.makeShownForm().reset();
    EXPECT_EQ(readFile(fake.workFile("flies.pgk.bak")), "first\r\n");
    EXPECT_EQ(readFile(fake.workFile("flies.pgk.bak2")), QByteArray("ANN\0second", 11));
    EXPECT_EQ(readFile(fake.workFile("flies.pgk")), "ANN\r\n");
}

// The folder can neither be read as a list nor replaced by one, so start-up and shutdown each
// report it. The games list beside it is not affected and causes no message.
TEST(ListsAtStartUp, FolderInPlaceOfAListIsReportedAndLeftAlone)
{
    FakePlatform fake;
    ASSERT_TRUE(QDir(fake.work.path()).mkdir("flies.pgk"));
    writeFile(fake.workFile("flies.pkg"), "");
    fake.makeShownForm().reset();
    EXPECT_EQ(fake.dialogs.errors, (QStringList { "Cannot open file flies.pgk", "Cannot create file flies.pgk" }));
    EXPECT_TRUE(QFileInfo(fake.workFile("flies.pgk")).isDir());
}

// The modes are those of the folder and the two files during the run. The errors are compared in
// order, those of start-up before those of shutdown, and the last two fields are the files' bytes
// afterwards.
struct RunCase {
    const char* what;
    mode_t folder;
    mode_t games;
    mode_t names;
    QStringList errors;
    QByteArray gamesAfter;
    QByteArray namesAfter;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name in its
// messages instead of going through the raw contents of the struct.
void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << c.what;
}

class OneRunAsPlayer : public ::testing::TestWithParam<RunCase> {};

// An ordinary user plays one run, which records a game and stores a name,
// with the folder and the two files as the case has them.
TEST_P(OneRunAsPlayer, ListsAreReportedAndNothingIsLost)
{
    const RunCase c = GetParam();
    FakePlatform fake;
    letPlayerIn(fake);
    writeFile(fake.workFile("flies.pkg"), "old game\r\n");
    writeFile(fake.workFile("flies.pgk"), "ANN\r\n");
    setMode(fake.workFile("flies.pkg"), c.games);
    setMode(fake.workFile("flies.pgk"), c.names);
    setMode(fake.work.path(), c.folder);
    {
        // The order of these two declarations matters. Locals are destroyed in reverse, so the
        // form goes first and writes its lists while the process is still the ordinary user; the
        // other way round, the modes under test might not bind the save.
        Unprivileged asPlayer;
        auto form = fake.makeShownForm();
        // The names file is readable in all the cases, so ANN must load even when the games list
        // cannot be read.
        EXPECT_EQ(form->Names->itemText(0), "ANN");
        expectStartedUp(*form);
        form->listgames->addItem("new game");
        form->Names->addItem("BOB");
    }
    // The modes are opened up again only once the run is over, so that reading the results does
    // not depend on the permissions under test.
    setMode(fake.work.path(), 0777);
    setMode(fake.workFile("flies.pkg"), 0666); // so that the test may read it
    EXPECT_EQ(fake.dialogs.errors, c.errors) << c.what;
    EXPECT_EQ(readFile(fake.workFile("flies.pkg")), c.gamesAfter) << c.what;
    EXPECT_EQ(readFile(fake.workFile("flies.pgk")), c.namesAfter) << c.what;
}

// Mode 0200 lets the owner write the file but not read it, so its content never reaches the game.
// The save must not simply overwrite what it could not load: it moves the old list to .bak and
// writes a list with this run's game alone.
TEST(ListsAtStartUp, PlayersOwnUnreadableListIsKeptAsideAndTheRunsListWritten)
{
    FakePlatform fake;
    letPlayerIn(fake);
    writeFile(fake.workFile("flies.pkg"), "old game\r\n");
    writeFile(fake.workFile("flies.pgk"), "");
    setMode(fake.workFile("flies.pgk"), 0666);
    ASSERT_TRUE(Unprivileged::giveToPlayer(QFile::encodeName(fake.workFile("flies.pkg")).constData()));
    setMode(fake.workFile("flies.pkg"), 0200);
    {
        Unprivileged asPlayer;
        auto form = fake.makeShownForm();
        form->listgames->addItem("new game");
    }
    EXPECT_EQ(fake.dialogs.errors, QStringList { "Cannot open file flies.pkg" });
    setMode(fake.workFile("flies.pkg.bak"), 0600); // so that the test may read it
    EXPECT_EQ(readFile(fake.workFile("flies.pkg.bak")), "old game\r\n");
    EXPECT_EQ(readFile(fake.workFile("flies.pkg")), "new game\r\n");
}

// One game of a run: a record and two names stored.
void playOneGame(TMainForm& f, const QString& winner, const QString& loser)
{
    // The end of game comes first because it supplies the names. Leaving each name box then stores
    // its name, and the click on addthis adds the record.
    setEndOfGame(f, 12000, 9000, winner, loser);
    f.P1editExit();
    f.P2editExit();
    f.addthis->click();
}

// The line playOneGame's record must make, with its fixed scores of 12000 and 9000 written out.
// The date comes from the fake clock, in the short format of the system's locale.
QString recordOf(const FakeClock& clock, const QString& winner, const QString& loser)
{
    return QString("%1 12000pts  beat %2 9000pts 10 Races %3 ")
        .arg(winner, loser, QLocale::system().toString(clock.date, QLocale::ShortFormat));
}

struct CloseOrder {
    const char* what;
    bool firstClosesFirst;
};

// Shows the sentence in the case as its value in GoogleTest's messages.
void PrintTo(const CloseOrder& c, std::ostream* os)
{
    *os << c.what;
}

class TwoGamesInOneFolder : public ::testing::TestWithParam<CloseOrder> {};

// Two games run in one folder at once; whichever closes last, the lists
// hold both games' records and names, and what the files held before.
TEST_P(TwoGamesInOneFolder, KeepBothGamesRecordsAndNames)
{
    FakePlatform fake;
    // The second game has its own clock, sound, dialogs and settings folder and shares only the
    // working folder. An error is thereby credited to the game that met it.
    FakePlatform otherFake;
    writeFile(fake.workFile("flies.pkg"), "old game\r\n");
    writeFile(fake.workFile("flies.pgk"), "ANN\r\n");
    auto first = fake.makeShownForm();
    auto second = std::make_unique<TMainForm>(Platform { otherFake.clock, otherFake.sound, otherFake.dialogs,
                                                         fake.work.path(), otherFake.settings.path() });
    second->show();
    playOneGame(*first, "BEN", "CARL");
    playOneGame(*second, "DORA", "EVE");
    // Resetting the pointer destroys the form, and that is when a game closes and writes its
    // lists. The game that closes last has not loaded the other's lines at its start, so its save
    // must take them in from the file.
    if (GetParam().firstClosesFirst) {
        first.reset();
        second.reset();
    } else {
        second.reset();
        first.reset();
    }
    const QString firstRecord = recordOf(fake.clock, "BEN", "CARL");
    const QString secondRecord = recordOf(otherFake.clock, "DORA", "EVE");
    // The records stand in the order in which the games were recorded, whichever game closes
    // first.
    EXPECT_EQ(parseListText(readFile(fake.workFile("flies.pkg"))), (QStringList { "old game", firstRecord, secondRecord }));
    const QStringList names = parseListText(readFile(fake.workFile("flies.pgk")));
    EXPECT_EQ(names.first(), "ANN");
    // For the new names only membership is checked, not their order; ANN, from the file, must stay
    // first.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), (QSet<QString> { "ANN", "BEN", "CARL", "DORA", "EVE" }));
    EXPECT_TRUE(fake.dialogs.errors.isEmpty());
    EXPECT_TRUE(otherFake.dialogs.errors.isEmpty());
}

// The suffixes are given by hand because a test's name may hold only letters, digits and
// underscores, and the sentences in the cases contain spaces.
INSTANTIATE_TEST_SUITE_P(Files, TwoGamesInOneFolder, ::testing::Values(
    CloseOrder { "the first to start closes first", true },
    CloseOrder { "the first to start closes last", false }),
    [](const auto& info) { return info.param.firstClosesFirst ? "FirstClosesFirst" : "FirstClosesLast"; });

// Another program appends to both lists while the game runs, in its own
// form: its lines are kept as it wrote them, beside the game's.
TEST(ListsShared, LinesAnotherProgramAppendedMeanwhileAreKept)
{
    FakePlatform fake;
    writeFile(fake.workFile("flies.pkg"), "old game\r\n");
    writeFile(fake.workFile("flies.pgk"), "ANN\r\n");
    auto form = fake.makeShownForm();
    for (const char* list : { "flies.pkg", "flies.pgk" }) {
        // The file object lives for one pass of the loop, so its text is flushed and the file
        // closed before the game goes on to record anything.
        QFile file(fake.workFile(list));
        ASSERT_TRUE(file.open(QIODevice::Append));
        // One line ends in LF alone. The other has no line break at all and ends in the byte EB,
        // which is not valid UTF-8 by itself.
        file.write(list == QLatin1String("flies.pkg") ? "outside game\n" : "ZO\xEB");
    }
    playOneGame(*form, "BEN", "CARL");
    form.reset();
    EXPECT_EQ(readFile(fake.workFile("flies.pkg")),
              "old game\r\noutside game\r\n" + recordOf(fake.clock, "BEN", "CARL").toUtf8() + "\r\n");
    // ZO keeps its byte EB as it was, so the line was not decoded and encoded anew in another
    // form. It gets a line break of its own, without which BEN would run into it.
    EXPECT_EQ(readFile(fake.workFile("flies.pgk")), "ANN\r\nZO\xEB\r\nBEN\r\nCARL\r\n");
    EXPECT_TRUE(fake.dialogs.errors.isEmpty());
}

// A save cut off between keeping a damaged list aside and putting the new
// one in its place leaves no list, the damaged one kept aside and the new
// one under its hidden name. The next run says where they are and loses
// neither.
TEST(ListsShared, ListsLeftByASaveCutOffAreNamedAndKept)
{
    FakePlatform fake;
    const QByteArray damaged("old game\r\n\0more\r\n", 16);
    const QByteArray cutOff = "old game\r\nlast game of the killed run\r\n";
    writeFile(fake.workFile("flies.pkg.bak"), damaged);
    // The complete list the interrupted save had written but not yet put in place. Its name begins
    // with a dot, so an ordinary directory listing does not show it.
    writeFile(fake.workFile(".flies.pkg.1234.new"), cutOff);
    writeFile(fake.workFile("flies.pgk"), {});
    auto form = fake.makeShownForm();
    EXPECT_EQ(fake.dialogs.errors,
              QStringList { "Cannot open file flies.pkg. Lists kept by an earlier run: flies.pkg.bak, .flies.pkg.1234.new" });
    playOneGame(*form, "BEN", "CARL");
    form.reset();
    // The one error is still the message from start-up; the save itself adds none.
    EXPECT_EQ(fake.dialogs.errors.size(), 1);
    EXPECT_EQ(readFile(fake.workFile("flies.pkg.bak")), damaged);
    // With no list in place, the hidden file may be the only copy of its games, so the save keeps
    // it. As .bak is taken, it becomes .bak2.
    EXPECT_EQ(readFile(fake.workFile("flies.pkg.bak2")), cutOff);
    EXPECT_EQ(parseListText(readFile(fake.workFile("flies.pkg"))), QStringList { recordOf(fake.clock, "BEN", "CARL") });
    // QDir::Hidden is needed to see names that begin with a dot. Comparing the whole listing shows
    // that the .new file was moved, not copied, and that nothing else was left behind.
    EXPECT_EQ(QDir(fake.work.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList { "flies.pgk", "flies.pkg", "flies.pkg.bak", "flies.pkg.bak2" }));
}

// A save killed while it wrote left its new file beside the list; the next
// run's save clears it away, and the list holds what it held and the run's
// record.
TEST(ListsShared, NewFileOfASaveKilledMidwayIsClearedAwayByTheNextRun)
{
    // Here the lists themselves are still in place, so the hidden files hold only unfinished
    // copies and are deleted, not kept as in the previous test. Neither their text nor a message
    // about them may turn up.
    FakePlatform fake;
    writeFile(fake.workFile("flies.pkg"), "old game\r\n");
    writeFile(fake.workFile(".flies.pkg.98765.new"), "old game\r\nhalf a rec");
    writeFile(fake.workFile("flies.pgk"), {});
    writeFile(fake.workFile(".flies.pgk.5.new"), "AN");
    auto form = fake.makeShownForm();
    playOneGame(*form, "BEN", "CARL");
    form.reset();
    EXPECT_EQ(parseListText(readFile(fake.workFile("flies.pkg"))),
              (QStringList { "old game", recordOf(fake.clock, "BEN", "CARL") }));
    // Only the two lists remain; a .bak or a leftover .new file would lengthen this listing.
    EXPECT_EQ(QDir(fake.work.path()).entryList(QDir::Files | QDir::Hidden), (QStringList { "flies.pgk", "flies.pkg" }));
    EXPECT_TRUE(fake.dialogs.errors.isEmpty());
}

// A names list too long to take apart at start-up: the first frame shows
// its first two names, the box gets all of them once the window is on
// screen, and the list is written back as loading reads it, also by a run
// closed before its window was ever shown.
struct LongNamesCase {
    const char* what;
    QByteArray lineBreak;
    QByteArray damage; // put in the middle of the list
    int names;         // that the box gets
};

// Keeps the large byte arrays' cases readable in test output by printing the short label alone.
void PrintTo(const LongNamesCase& c, std::ostream* os)
{
    *os << c.what;
}

class LongNamesList : public ::testing::TestWithParam<LongNamesCase> {};

// Each case runs twice, closed once before its window was shown and once after the box was filled.
// Both runs must leave the same file, so a save may not take the two names then in the box for the
// whole list.
TEST_P(LongNamesList, ShowsItsFirstTwoNamesAtOnceAndKeepsEveryName)
{
    const LongNamesCase& c = GetParam();
    constexpr int kNames = 10000;
    QByteArray file;
    // The names are M, the byte DC and a number from 10000 to 19999. By itself DC is not UTF-8,
    // and the list is expected to show it as Ü. The damage goes in front of the name with index
    // 5000.
    for (int i = 0; i < kNames; ++i)
        file += (i == kNames / 2 ? c.damage : QByteArray()) + "M\xDC" + QByteArray::number(10000 + i) + c.lineBreak;
    QByteArray asLoaded;
    try {
        // On a NUL the function throws, but what it had put into asLoaded up to there is still
        // used. That is the text the file must hold after the run, so the exception is swallowed
        // on purpose.
        listTextOf(file, "flies.pgk", asLoaded);
    } catch (const ListCutShort&) {
    }
    const QString first = QStringLiteral("MÜ10000");
    // The last name the box may hold: 19999 for a whole list and 14999 for the one cut after 5000
    // names.
    const QString last = QStringLiteral("MÜ%1").arg(10000 + c.names - 1);
    FakePlatform fake;
    writeFile(fake.workFile("flies.pkg"), {});
    for (bool shown : { false, true }) {
        // The first run has rewritten the list and may have left a .bak. Both are put back, or the
        // second run would load the already shortened list and keep it aside under another name.
        writeFile(fake.workFile("flies.pgk"), file);
        QFile::remove(fake.workFile("flies.pgk.bak"));
        {
            const auto form = fake.makeForm();
            EXPECT_EQ(form->Names->count(), 2) << "taken apart before the window was shown";
            if (shown) {
                form->show();
                EXPECT_EQ(form->P1edit->text(), first);
                EXPECT_EQ(form->P2edit->text(), QStringLiteral("MÜ10001"));
                // The rest of the names arrive from the event loop after the window is shown, so
                // the test has to let events run. The wait gives up after Qt's default timeout.
                EXPECT_TRUE(QTest::qWaitFor([&] { return form->Names->count() == c.names; }));
                EXPECT_EQ(form->Names->itemText(c.names - 1), last);
                // Filling the box late must not select a name or replace its standing text.
                EXPECT_EQ(form->Names->currentIndex(), -1);
                EXPECT_EQ(form->Names->currentText(), "NameList");
            }
        }
        EXPECT_TRUE(fake.dialogs.errors.isEmpty()) << "shown: " << shown;
        // The form was destroyed at the end of the block above, so the file has been written by
        // now.
        EXPECT_EQ(readFile(fake.workFile("flies.pgk")), asLoaded) << "shown: " << shown;
        // Only a damaged list is kept aside. For the other cases the expected empty array stands
        // for there being no such content to read.
        EXPECT_EQ(readFile(fake.workFile("flies.pgk.bak")), c.damage.isEmpty() ? QByteArray() : file);
    }
}

// In the third case the length 1 is needed, since a QByteArray made from "\0" alone would be empty
// and would damage nothing.
INSTANTIATE_TEST_SUITE_P(Lists, LongNamesList, ::testing::Values(
    LongNamesCase { "CR LF breaks", "\r\n", {}, 10000 },
    LongNamesCase { "LF breaks", "\n", {}, 10000 },
    LongNamesCase { "cut short by a NUL", "\r\n", QByteArray("\0", 1), 5000 }
));

// The last digit of each mode applies to an ordinary user who does not own the file. In the last
// case both files are writable and yet neither is saved: a save puts a new file beside the list,
// and the folder forbids that. In the third the folder would allow it, but a read-only list is
// respected and reported.
INSTANTIATE_TEST_SUITE_P(Files, OneRunAsPlayer, ::testing::Values(
    RunCase { "all writable", 0777, 0666, 0666, {}, "old game\r\nnew game\r\n", "ANN\r\nBOB\r\n" },
    RunCase { "games list unreadable and read-only: kept", 0777, 0000, 0666,
              { "Cannot open file flies.pkg", "Cannot create file flies.pkg" }, "old game\r\n", "ANN\r\nBOB\r\n" },
    RunCase { "games list read-only: the names list is still written", 0777, 0444, 0666,
              { "Cannot create file flies.pkg" }, "old game\r\n", "ANN\r\nBOB\r\n" },
    RunCase { "read-only folder", 0555, 0666, 0666,
              { "Cannot create file flies.pkg", "Cannot create file flies.pgk" }, "old game\r\n", "ANN\r\n" }
));

} // namespace
