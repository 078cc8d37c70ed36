// The game's call of the board writer at Update: what it passes, what it
// makes of each answer, and how long the window waits, repainting.
#include "board_files.h"
#include "end_of_game.h"
#include "qstring_printer.h"

#include "common/fake_platform.h"
#include "platform/build_config.h"
#include "platform/install_layout.h"
#include "records/board_store.h"
#include "records/board_entry.h"
#include "window/components/color_button.h"
#include "window/components/games_list.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A window at the end of a game, whose board is entered through `writer`
// (the game's own step when empty) in `folder`.
struct GameAtItsEnd {
    GameAtItsEnd(const QString& writer, const QString& folder)
    {
        Platform platform = fake.platform();
        platform.boardWriter = writer;
        platform.settingsFolder = folder;
        form = std::make_unique<TMainForm>(platform);
        form->show();
        fake.dialogs.errors.clear(); // the lists' files are missing on a first run
        setEndOfGame(*form, 12345, 9000);
    }
    void update() { form->addthis->click(); }

    FakePlatform fake;
    std::unique_ptr<TMainForm> form;
};

// The build's own board folder, as this build's writer has it built in. A
// board a player of this build left there waits in a folder of the build
// while the test plays, as the desktop test keeps it, and a run cut short
// leaves it there for the next run to put back first. A board folder that
// is not the build's own (the machine's) is never touched.
class BuildsOwnBoard : public testing::Test {
protected:
    void SetUp() override
    {
        if (!board.startsWith(QStringLiteral(TOLLIVANE_BINARY_DIR "/")))
            GTEST_SKIP() << "the build's board folder is not its own: " << board.toStdString();
        putBackKeptBoard();
        ASSERT_TRUE(QDir().mkpath(board));
        ASSERT_TRUE(QDir().mkdir(kept.path()));
        for (const QString& name : QDir(board).entryList({ "fq33.*" }, QDir::Files))
            ASSERT_TRUE(QDir(board).rename(name, kept.filePath(name)));
    }
    void TearDown() override
    {
        if (!IsSkipped())
            putBackKeptBoard();
    }

    const QString board = QStringLiteral(TOLLIVANE_SETTINGS_DIR);

private:
    void putBackKeptBoard() const
    {
        if (!kept.exists())
            return;
        for (const QString& name : QDir(board).entryList({ "fq33.*" }, QDir::Files))
            QFile::remove(QDir(board).filePath(name));
        for (const QString& name : kept.entryList(QDir::Files))
            QFile::rename(kept.filePath(name), QDir(board).filePath(name));
        QDir().rmdir(kept.path());
    }

    const QDir kept { QStringLiteral(TOLLIVANE_BINARY_DIR "/board-kept-by-tests") };
};

TEST_F(BuildsOwnBoard, UpdateEntersTheWinnerThroughTheBuildsOwnWriter)
{
    const QString writer = InstallLayout(QStringLiteral(TOLLIVANE_BINARY_DIR)).boardWriter();
    ASSERT_FALSE(writer.isEmpty());
    GameAtItsEnd game(writer, board);
    game.update();
    EXPECT_EQ(game.fake.dialogs.errors, QStringList {});
    const Board written = readBoard(TIniFile(board.toStdString(), kBoardFileRead).text());
    EXPECT_EQ(written[0], (BoardLine { "12345", "ANNE", "10" }));
    EXPECT_EQ(game.form->name1->caption(), "ANNE");
    EXPECT_EQ(game.form->score1->caption(), "12345");
}

// A stand-in writer: it writes down its arguments and answers as told.
class StandInWriter {
public:
    explicit StandInWriter(const QString& answer)
    {
        writeFile(program(), QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n%2\n")
                                 .arg(arguments(), answer).toUtf8());
        QFile(program()).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    QString program() const { return dir.filePath("tollivane-board"); }
    QString arguments() const { return dir.filePath("arguments"); }

private:
    QTemporaryDir dir;
};

struct AnswerCase {
    const char* answer;
    const char* error; // %1 is the board's full path; empty: none
};

void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << c.answer;
}

class WritersAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(WritersAnswer, BecomesTheGamesMessage)
{
    const StandInWriter writer(GetParam().answer);
    QTemporaryDir folder;
    GameAtItsEnd game(writer.program(), folder.path());
    game.update();
    EXPECT_EQ(readFile(writer.arguments()), "12345\nANNE\n10\n");
    const QString error = QString(GetParam().error).arg(folder.filePath("Fq33.INI"));
    EXPECT_EQ(game.fake.dialogs.errors, error.isEmpty() ? QStringList {} : QStringList { error });
    EXPECT_EQ(game.form->listgames->count(), 1); // the game is recorded in every case
}

INSTANTIATE_TEST_SUITE_P(Board, WritersAnswer, testing::Values(
    AnswerCase { "exit 0", "" },
    AnswerCase { "exit 1", "Score entered not valid Integer" },
    AnswerCase { "exit 2", "Entry not valid for the top scores board" },
    AnswerCase { "exit 3", "Unable to write to %1" },
    AnswerCase { "exit 4", "Name too long for the top scores board" },
    AnswerCase { "exit 9", "Unable to write to %1" },
    AnswerCase { "kill -KILL $$", "Unable to write to %1" }));

TEST(BoardEntry, WhatNoWriterWouldTakeIsToldWithoutAskingIt)
{
    const StandInWriter writer("exit 0");
    QTemporaryDir folder;
    GameAtItsEnd game(writer.program(), folder.path());
    game.form->P1edit->setText(QString(300, 'A'));
    game.update();
    EXPECT_EQ(game.fake.dialogs.errors, QStringList { "Name too long for the top scores board" });
    game.form->P1edit->setText("AN\tNE");
    setEndOfGame(*game.form, 12345, 9000, "AN\tNE");
    game.update();
    EXPECT_EQ(game.fake.dialogs.errors.last(), "Entry not valid for the top scores board");
    EXPECT_FALSE(QFile::exists(writer.arguments()));
}

// Counts the times a widget is painted.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Holds the board's lock in a second process until it is ended.
class LockHolder {
public:
    explicit LockHolder(const QString& folder)
    {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        const QByteArray lock = QFile::encodeName(QDir(folder).filePath(QString::fromLatin1(kBoardLockFile.data())));
        pid = ::fork();
        if (pid == 0) {
            const int fd = ::open(lock.constData(), O_RDONLY | O_CREAT, 0660);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
                ::_exit(1);
            [[maybe_unused]] const ssize_t n = ::write(ready[1], "x", 1);
            ::pause();
            ::_exit(0);
        }
        char byte = 0;
        EXPECT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~LockHolder()
    {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }

private:
    pid_t pid = -1;
};

TEST(BoardEntry, HeldLockIsReportedWithinTheBoundWhileTheWindowRepaints)
{
    QTemporaryDir folder;
    const LockHolder holder(folder.path());
    GameAtItsEnd game(QString(), folder.path());
    const PaintCounter counter(game.form.get());
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, game.form.get(), [&] { game.form->update(); });
    repaint.start(50);

    QElapsedTimer clock;
    clock.start();
    game.update();
    EXPECT_GE(clock.elapsed(), kBoardLockWait.count());
    EXPECT_LT(clock.elapsed(), kBoardEntryWait.count());
    EXPECT_GE(counter.paints, 20);
    EXPECT_EQ(game.fake.dialogs.errors, QStringList { "Unable to write to " + folder.filePath("Fq33.INI") });
    EXPECT_EQ(game.form->listgames->count(), 1);
    EXPECT_TRUE(game.form->starter->isEnabled()); // the new game starts
}

TEST(BoardEntry, WriterThatNeverEndsIsGivenUpAndTheWindowClosesMeanwhile)
{
    const StandInWriter writer("kill -STOP $$");
    QTemporaryDir folder;
    GameAtItsEnd game(writer.program(), folder.path());
    bool closed = false;
    QTimer::singleShot(300ms, game.form.get(), [&] { closed = game.form->close(); });

    QElapsedTimer clock;
    clock.start();
    game.update();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(game.form->isVisible());
    EXPECT_GE(clock.elapsed(), kBoardEntryWait.count());
    EXPECT_LT(clock.elapsed(), kBoardEntryWait.count() + 2000);
    EXPECT_EQ(game.fake.dialogs.errors, QStringList { "Unable to write to " + folder.filePath("Fq33.INI") });
    EXPECT_EQ(game.form->listgames->count(), 1);
}

} // namespace
