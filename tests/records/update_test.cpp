// Update at the end of a game: the board entry, the drum roll, the game
// record and the new game.
#include "common/fake_platform.h"
#include "end_of_game.h"
#include "qstring_printer.h"

#include "platform/list_file.h"

#include "window/components/align_edit.h"
#include "window/components/color_button.h"
#include "window/components/games_list.h"
#include "window/components/grad_label.h"
#include "window/components/speed_button.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The fake clock's date as the record shows it.
QString recordDate(const FakeClock& clock)
{
    // The expected text follows the machine's own locale, so the tests hold under whatever date
    // format it uses.
    return QLocale::system().toString(clock.date, QLocale::ShortFormat);
}

// All five lines are taken, in falling order, so a new score has to beat the 11000 of line five to
// enter.
const QByteArray kFullBoard =
    "[mainform]\r\nScore1=15000\r\nName1=A\r\nrace1=10\r\nScore2=14000\r\nName2=B\r\nrace2=10\r\n"
    "Score3=13000\r\nName3=C\r\nrace3=10\r\nScore4=12000\r\nName4=D\r\nrace4=10\r\n"
    "Score5=11000\r\nName5=E\r\nrace5=10\r\n";

// A test calls start, then endGame, then update, and looks at the window, the fake platform's logs
// and the files. Members are destroyed in reverse order, so the window goes before the fake
// platform that made it.
class Update : public testing::Test {
protected:
    FakePlatform fake;
    std::unique_ptr<TMainForm> form;

    // A board file, then the window, as the next run finds them.
    void start(const QByteArray& board = {})
    {
        // Without a board argument no file is written, and the window opens as on a first run.
        if (!board.isEmpty())
            writeFile(fake.settingsFile("fq33.ini"), board);
        form = fake.makeShownForm();
        fake.dialogs.errors.clear(); // the lists' files are missing on a first run
    }

    // The state after the last race of a game and Reset, with the board open.
    void endGame(int32_t p1, int32_t p2, const QString& name1 = "ANNE", const QString& name2 = "BEN")
    {
        setEndOfGame(*form, p1, p2, name1, name2);
        // Sounds made while the end of the game was set up are dropped, so a test sees those of
        // Update alone.
        fake.sound.clear();
    }

    void update() { form->addthis->click(); }
    QString lastRecord() const
    {
        // An empty list gives an empty string, which is what a case with nothing recorded compares
        // with.
        const int n = form->listgames->count();
        return n ? form->listgames->itemText(n - 1) : QString();
    }
    QStringList boardLine(int n) const
    {
        // Board lines count from 1 to 5, and the label arrays are indexed by the same numbers.
        return { form->scorelabs[n]->caption(), form->namelabs[n]->caption(), form->racelabs[n]->caption() };
    }
};

// One finished game and what Update must make of it. The names are what the players typed, and an
// empty one stands for a blank name box.
struct RecordCase {
    const char* what;
    int32_t p1, p2;
    const char* name1;
    const char* name2;
    bool spider;
    const char* record; // %1 is today's date; empty: nothing recorded
    const char* boardName; // line 1's name afterwards; empty: the board stays empty
};

class GameRecord : public Update, public testing::WithParamInterface<RecordCase> {};

TEST_P(GameRecord, LineAndBoardEntryFollowTheWinner)
{
    const RecordCase& c = GetParam();
    start();
    if (c.spider)
        form->spiderbox->setChecked(true);
    endGame(c.p1, c.p2, c.name1, c.name2);
    update();

    // The first character of an empty string is the terminating zero, so the draw expects no
    // record here and, by the same test on boardName, no drum roll below.
    EXPECT_EQ(form->listgames->count(), *c.record ? 1 : 0);
    EXPECT_EQ(lastRecord(), *c.record ? QString(c.record).arg(recordDate(fake.clock)) : QString());
    EXPECT_EQ(form->name1->caption(), c.boardName);
    EXPECT_EQ(fake.sound.files, *c.boardName ? QStringList { "drumroll.wav" } : QStringList {});
    // The drum roll is played by file name from the work folder, so the folder passed along is
    // checked as well.
    EXPECT_EQ(fake.sound.fileFolders, *c.boardName ? QStringList { fake.work.path() } : QStringList {});
    EXPECT_EQ(form->tot2->caption(), "10000"); // the new game is set in every case
    EXPECT_TRUE(fake.dialogs.errors.isEmpty()) << fake.dialogs.errors.join("; ").toStdString();
}

// The winner is the higher signed score: -900 beats -1000. Blank names become PLAYER1 and PLAYER2.
// Without the spider the record still ends in the space after the date, so the expected texts keep
// it.
INSTANTIATE_TEST_SUITE_P(Records, GameRecord, testing::Values(
    RecordCase { "Player1Wins", 12000, 9500, "ANNE", "BEN", false,
                 "ANNE 12000pts  beat BEN 9500pts 10 Races %1 ", "ANNE" },
    RecordCase { "Player2WinsWithTheSpider", 8000, 13000, "ANNE", "BEN", true,
                 "BEN 13000pts  beat ANNE 8000pts 10 Races %1 [Spider Active]", "BEN" },
    RecordCase { "EmptyNameBoxes", -200, 11000, "", "", false,
                 "PLAYER2 11000pts  beat PLAYER1 -200pts 10 Races %1 ", "PLAYER2" },
    RecordCase { "NegativeWinner", -900, -1000, "ANNE", "BEN", true,
                 "ANNE -900pts  beat BEN -1000pts 10 Races %1 [Spider Active]", "ANNE" },
    RecordCase { "Draw", 10500, 10500, "ANNE", "BEN", false, "", "" }),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Update, FirstEntryOnAFreshBoardGoesToLineOneAndTheFileHoldsFifteenKeys)
{
    start();
    endGame(12100, 9000);
    update();
    EXPECT_EQ(boardLine(1), (QStringList { "12100", "ANNE", "10" }));
    for (int n = 2; n <= 5; ++n)
        EXPECT_EQ(boardLine(n), (QStringList { "", "", "" }));
    const QByteArray file = readFile(fake.settingsFile("Fq33.INI"));
    // Five lines with a score, a name and a race key each make 15, so the unused lines are written
    // too, with empty values.
    EXPECT_EQ(file.count('='), 15);
    EXPECT_TRUE(file.contains("\r\nrace5=\r\n"));
}

// The hidden double click on "The Winner is :" sets the race counter back
// to 0, and the game ends with that count.
TEST_F(Update, RacesSetBackToZeroStillEnterTheBoard)
{
    start();
    endGame(12000, 9000);
    QTest::mouseDClick(form->windisp, Qt::LeftButton);
    ASSERT_EQ(form->racecap->caption(), "0");
    update();
    EXPECT_TRUE(fake.dialogs.errors.isEmpty()) << fake.dialogs.errors.join("; ").toStdString();
    // ANNE ended the game with 12000, but after the double click both the board and the record
    // show 10000 for her, while BEN keeps his 9000.
    EXPECT_EQ(boardLine(1), (QStringList { "10000", "ANNE", "0" }));
    EXPECT_TRUE(lastRecord().startsWith("ANNE 10000pts  beat BEN 9000pts 0 Races "));
}

// A tie does not push line five out: 11000 against 11000 leaves E in place, plays no drum roll and
// leaves the file's bytes as they were.
TEST_F(Update, ScoreEqualToLineFiveIsRecordedButNotEntered)
{
    start(kFullBoard);
    endGame(11000, 9000);
    update();
    EXPECT_EQ(boardLine(5), (QStringList { "11000", "E", "10" }));
    EXPECT_TRUE(fake.sound.files.isEmpty());
    EXPECT_EQ(readFile(fake.settingsFile("fq33.ini")), kFullBoard);
    EXPECT_EQ(form->listgames->count(), 1);
}

TEST_F(Update, NoDrumRollWithSoundsOff)
{
    start();
    form->RadioButton1->setChecked(true);
    endGame(12000, 9000);
    update();
    EXPECT_TRUE(fake.sound.files.isEmpty());
    // The entry is still made, so the silence comes from the sound setting and not from a score
    // that missed the board.
    EXPECT_EQ(boardLine(1)[0], "12000");
}

TEST_F(Update, SetsUpANewGame)
{
    start();
    form->spiderbox->setChecked(true); // locks the spider box
    form->confokClick();               // locks the races setting
    endGame(12000, 9000);
    // The fly counts and their box start away from zero, otherwise the checks for 0 below would
    // pass without any reset.
    form->flywins.fill(3);
    form->ed4->setText("3");
    update();

    EXPECT_EQ(form->p1score, 10000);
    EXPECT_EQ(form->p2score, 10000);
    EXPECT_EQ(form->addscore->caption(), "10000");
    EXPECT_EQ(form->racenum, 0);
    EXPECT_EQ(form->racecap->caption(), "0");
    EXPECT_EQ(form->flywins[4], 0);
    EXPECT_EQ(form->ed4->text(), "0");
    EXPECT_TRUE(form->starter->isEnabled());
    // Reset, Update and the board button are disabled again, while the starter and the settings
    // locked during the game are enabled.
    EXPECT_FALSE(form->reset->isEnabled());
    EXPECT_FALSE(form->addthis->isEnabled());
    EXPECT_FALSE(form->hfame->isEnabled());
    EXPECT_TRUE(form->racefix->isEnabled());
    EXPECT_TRUE(form->many7->isEnabled());
    EXPECT_TRUE(form->spiderbox->isEnabled());
    // The spider box is unlocked but keeps its tick, so the player's choice carries over to the
    // new game.
    EXPECT_TRUE(form->spiderbox->isChecked());
    EXPECT_EQ(form->oklabel->x(), 244);
    EXPECT_EQ(form->P1edit->text(), "ANNE"); // names stay
}

// A hand-edited board: reported, nothing entered, the game still recorded.
struct DamagedCase {
    // The board holds the exact bytes of the file, which must be unchanged after Update.
    const char* what;
    QByteArray board;
};

class DamagedBoard : public Update, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedBoard, IsReportedAndTheGameStillRecorded)
{
    start(GetParam().board);
    endGame(12000, 9000);
    update();
    // This error comes from Update itself, since start clears what was reported while the window
    // opened.
    EXPECT_EQ(fake.dialogs.errors, QStringList { "Score entered not valid Integer" });
    EXPECT_EQ(readFile(fake.settingsFile("fq33.ini")), GetParam().board);
    EXPECT_EQ(form->listgames->count(), 1);
    EXPECT_TRUE(form->starter->isEnabled());
    EXPECT_TRUE(fake.sound.files.isEmpty());
}

// One unreadable score stops the entry wherever it stands: in LineFive the 12000 would beat the 9
// on line one, yet nothing is entered. In LineOne the score 12.5 is a number but not an integer.
INSTANTIATE_TEST_SUITE_P(Records, DamagedBoard, testing::Values(
    DamagedCase { "LineFive", "[mainform]\r\nScore1=9\r\nScore5=many\r\n" },
    DamagedCase { "LineOne", "[mainform]\r\nScore1=12.5\r\nName1=X\r\n" }),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Update, BoardThatCannotBeWrittenIsReportedAndTheGameStillRecorded)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("target.ini");
    writeFile(target, "[mainform]\r\n");
    // The board's name becomes a symbolic link to a file in another folder. That file reads as an
    // empty board, so the trouble shows when the entry is written, and the target must keep its
    // content.
    ASSERT_TRUE(QFile::link(target, fake.settingsFile("fq33.ini")));
    start();
    endGame(12000, 9000);
    update();
    EXPECT_EQ(fake.dialogs.errors, QStringList { "Unable to write to " + fake.settingsFile("fq33.ini") });
    EXPECT_EQ(readFile(target), "[mainform]\r\n");
    EXPECT_EQ(form->listgames->count(), 1);
    EXPECT_TRUE(form->starter->isEnabled());
}

TEST_F(Update, UnreadableBoardIsReportedOnceAndShownEmpty)
{
    // A folder under the board's name exists but cannot be opened as a file.
    ASSERT_TRUE(QDir(fake.settings.path()).mkdir("FQ33.INI"));
    // The window is made directly because start would clear the error this test looks for.
    form = fake.makeShownForm();
    // The missing lists are reported at this point too, so the errors are filtered by the board's
    // name before counting.
    EXPECT_EQ(fake.dialogs.errors.filter("FQ33").size(), 1);
    EXPECT_TRUE(fake.dialogs.errors.contains("Cannot open file " + fake.settingsFile("FQ33.INI")));
    EXPECT_EQ(form->score1->caption(), "");
}

// Two games that read the board earlier both keep their entries.
TEST_F(Update, AnotherGamesEntryMadeMeanwhileIsKept)
{
    start();
    FakePlatform otherFake;
    // The second game has its own clock, sound, dialogs and work folder, and shares just the
    // settings folder, where the board is.
    const Platform shared { otherFake.clock, otherFake.sound, otherFake.dialogs, otherFake.work.path(),
                            fake.settings.path() };
    TMainForm other(shared);
    // The second window opens before the first game is entered, so the board it has read is still
    // empty.
    other.show();

    endGame(12000, 9000, "ANNE", "BEN");
    update();

    other.P1edit->setText("CARL");
    other.p1score = 11000;
    other.p2score = 500;
    other.racecap->setCaption("10");
    other.hfameClick();
    other.addthis->click();

    // CARL's 11000 lands on line two below 12000, which can happen only if his Update takes in the
    // entry made since his window opened.
    EXPECT_EQ(other.score1->caption(), "12000");
    EXPECT_EQ(other.name2->caption(), "CARL");
}

// The record reaches its file with Update, before the window closes: a game
// killed or crashed after Update still has it.
TEST_F(Update, RecordIsInTheFileAsSoonAsUpdateMadeIt)
{
    writeFile(fake.workFile("flies.pkg"), "old game\r\n");
    start();
    endGame(12000, 9000);
    update();
    // The new record goes after the line already there, with the same CRLF ending, and is compared
    // as UTF-8.
    EXPECT_EQ(readFile(fake.workFile("flies.pkg")),
              "old game\r\n" + QString("ANNE 12000pts  beat BEN 9000pts 10 Races %1 \r\n").arg(recordDate(fake.clock)).toUtf8());
    endGame(9000, 9000); // a draw records nothing and writes nothing
    struct stat before {}, after {};
    ASSERT_EQ(::stat(QFile::encodeName(fake.workFile("flies.pkg")).constData(), &before), 0);
    update();
    ASSERT_EQ(::stat(QFile::encodeName(fake.workFile("flies.pkg")).constData(), &after), 0);
    // Saving by putting a new file in the list's place would change the inode, so an equal one
    // shows the draw did not replace the file.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_TRUE(fake.dialogs.errors.isEmpty());
}

// A record that cannot be saved at Update is reported, stays in the list
// and is saved with the next save that can.
TEST_F(Update, RecordThatCannotBeSavedIsReportedAndSavedLater)
{
    start();
    // A folder takes the list's name after the window has loaded, so the save at Update is what
    // fails.
    ASSERT_TRUE(QDir(fake.work.path()).mkdir("flies.pkg"));
    endGame(12000, 9000);
    update();
    EXPECT_EQ(fake.dialogs.errors, QStringList { "Cannot create file flies.pkg" });
    ASSERT_TRUE(QDir(fake.work.path()).rmdir("flies.pkg"));
    endGame(13000, 9000);
    update();
    // Both records are in the file: the 12000 game that had to wait and the 13000 game whose save
    // went through.
    EXPECT_EQ(parseListText(readFile(fake.workFile("flies.pkg"))).size(), 2);
    EXPECT_EQ(fake.dialogs.errors.size(), 1);
}

TEST_F(Update, BoardGamesAndNamesOutliveTheRun)
{
    start();
    endGame(12000, 9000);
    // The exit handlers run while the boxes hold ANNE and BEN, the names the second run must show.
    form->P1editExit();
    form->P2editExit();
    update();
    form.reset(); // the window closes

    // The same fake platform makes the second window, so it finds the files the first one left in
    // those folders.
    form = fake.makeShownForm();
    EXPECT_EQ(form->score1->caption(), "12000");
    EXPECT_EQ(form->listgames->count(), 1);
    EXPECT_EQ(form->listgames->itemText(0), QString("ANNE 12000pts  beat BEN 9000pts 10 Races %1 ").arg(recordDate(fake.clock)));
    EXPECT_EQ(form->P1edit->text(), "ANNE");
    EXPECT_EQ(form->P2edit->text(), "BEN");
}

} // namespace
