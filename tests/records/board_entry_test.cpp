// The game's call of the board writer at Update: what it passes, what it
// makes of each answer, and how long the window waits, repainting.
#include "board_files.h"
#include "end_of_game.h"
#include "qstring_printer.h"

#include "board/board_store.h"
#include "common/fake_platform.h"
#include "platform/build_config.h"
#include "platform/dialogs.h"
#include "platform/file_replacement.h"
#include "platform/install_layout.h"
#include "records/board_entry.h"
#include "window/components/color_button.h"
#include "window/components/games_list.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A window at the end of a game, whose board is entered through `writer`
// (the game's own step when empty) in `folder`.
struct GameAtItsEnd {
    GameAtItsEnd(const QString& writer, const QString& folder, Dialogs* dialogs = nullptr)
    {
        const Platform fakes = fake.platform();
        const Platform platform { fakes.clock, fakes.sound, dialogs ? *dialogs : fakes.dialogs,
                                  fakes.workingFolder, folder, writer };
        form = std::make_unique<TMainForm>(platform);
        form->show();
        fake.dialogs.errors.clear(); // the lists' files are missing on a first run
        setEndOfGame(*form, 12345, 9000);
    }
    void update() { form->addthis->click(); }

    FakePlatform fake;
    std::unique_ptr<TMainForm> form;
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

// A stand-in writer: it writes down its process id and its arguments and
// answers as told.
class StandInWriter {
public:
    explicit StandInWriter(const QString& answer)
    {
        writeFile(program(), QStringLiteral("#!/bin/sh\necho $$ > '%1'\nprintf '%s\\n' \"$@\" > '%2'\n%3\n")
                                 .arg(processId(), arguments(), answer).toUtf8());
        QFile(program()).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    QString program() const { return dir.filePath("tollivane-board"); }
    QString arguments() const { return dir.filePath("arguments"); }
    pid_t pid() const { return pid_t(readFile(processId()).trimmed().toInt()); }

private:
    QString processId() const { return dir.filePath("pid"); }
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

// The process state letter of a process ('T' stopped, 'Z' ended); 0 when it
// is gone.
char processState(pid_t pid)
{
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype end = stat.lastIndexOf(')');
    return end < 0 || end + 2 >= stat.size() ? 0 : stat[end + 2];
}

TEST(BoardEntry, WriterThatNeverEndsIsLeftToItselfAndTheWindowClosesMeanwhile)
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
    // Not killed: for all the game knows it was past its point of no return.
    const pid_t pid = writer.pid();
    EXPECT_EQ(processState(pid), 'T');
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// A writer slowed or ended at some step: the game's report and the board
// panel say what the board file holds.
struct SlowWriterCase {
    const char* what;
    const char* steps; // $entry puts the entry on the board, $other another game's
    bool entered;      // the file holds the entry afterwards
    bool outlivesTheWait;
};

void PrintTo(const SlowWriterCase& c, std::ostream* os)
{
    *os << c.what;
}

class SlowWriter : public testing::TestWithParam<SlowWriterCase> {};

// The board the writer would write for ANNE's 12345 over an empty one.
const char* const kBoardWithTheEntry = "[mainform]\\r\\nScore1=12345\\r\\nName1=ANNE\\r\\nrace1=10\\r\\n";
// Another game's entry, made meanwhile.
const char* const kBoardWithAnother = "[mainform]\\r\\nScore1=20000\\r\\nName1=CARL\\r\\nrace1=10\\r\\n";

TEST_P(SlowWriter, ReportAndPanelSayWhatTheFileHolds)
{
    QTemporaryDir folder;
    const auto putInPlace = [&](const char* board) {
        return QStringLiteral("printf '%1' > '%2/new' && mv '%2/new' '%2/Fq33.INI'").arg(board, folder.path());
    };
    const StandInWriter writer(QString(GetParam().steps)
                                   .replace("$entry", putInPlace(kBoardWithTheEntry))
                                   .replace("$other", putInPlace(kBoardWithAnother)));
    GameAtItsEnd game(writer.program(), folder.path());
    game.update();

    const Board file = readBoard(TIniFile(folder.path().toStdString(), kBoardFileRead).text());
    EXPECT_EQ(file[0].name == "ANNE", GetParam().entered);
    EXPECT_EQ(game.fake.dialogs.errors,
              GetParam().entered ? QStringList {} : QStringList { "Unable to write to " + folder.filePath("Fq33.INI") });
    EXPECT_EQ(game.form->name1->caption().toStdString(), file[0].name); // the panel shows the file
    EXPECT_EQ(game.form->listgames->count(), 1);
    if (GetParam().outlivesTheWait) { // left running by the game, so its id is still its own
        const pid_t pid = writer.pid();
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Board, SlowWriter, testing::Values(
    SlowWriterCase { "ended by a signal after its rename", "$entry && kill -KILL $$", true, false },
    SlowWriterCase { "slowed past the wait after its rename", "$entry && exec sleep 6", true, true },
    SlowWriterCase { "slowed past the wait before its rename", "exec sleep 6", false, true },
    SlowWriterCase { "failing after another game's entry", "$other && exit 3", false, false }));

// The game's own step, slowed by the disk on either side of its point of
// no return: the report and the panel say what the file holds, also once
// the step is done.
struct SlowDiskCase {
    const char* what;
    DiskCalls slowed;
    bool entered;
};

void PrintTo(const SlowDiskCase& c, std::ostream* os)
{
    *os << c.what;
}

constexpr useconds_t kPastTheWait = useconds_t(kBoardEntryWait.count() + 1000) * 1000;

int slowFolderSync(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode))
        ::usleep(kPastTheWait);
    return ::fsync(fd);
}

ssize_t slowWrite(int fd, const void* bytes, size_t count)
{
    ::usleep(kPastTheWait);
    return ::write(fd, bytes, count);
}

class SlowDisk : public testing::TestWithParam<SlowDiskCase> {};

TEST_P(SlowDisk, ReportAndPanelSayWhatTheFileHolds)
{
    QTemporaryDir folder;
    const DiskCalls usual = diskCalls();
    diskCalls() = GetParam().slowed;
    GameAtItsEnd game(QString(), folder.path());
    game.update();
    ::usleep(kPastTheWait); // whatever the step still does, it has done
    diskCalls() = usual;

    const Board file = readBoard(TIniFile(folder.path().toStdString(), kBoardFileRead).text());
    EXPECT_EQ(file[0].name == "ANNE", GetParam().entered);
    EXPECT_EQ(game.fake.dialogs.errors,
              GetParam().entered ? QStringList {} : QStringList { "Unable to write to " + folder.filePath("Fq33.INI") });
    EXPECT_EQ(game.form->name1->caption(), GetParam().entered ? "ANNE" : "");
}

INSTANTIATE_TEST_SUITE_P(Board, SlowDisk, testing::Values(
    SlowDiskCase { "after the rename", DiskCalls { ::write, slowFolderSync, ::renameat }, true },
    SlowDiskCase { "before the point of no return", DiskCalls { slowWrite, ::fsync, ::renameat }, false }));

// The boxes of one dialogs object, then of another.
struct SwitchedDialogs final : Dialogs {
    explicit SwitchedDialogs(Dialogs* to) : to(to) {}
    void message(const QString& text) override { to->message(text); }
    void error(const QString& text) override { to->error(text); }
    Dialogs* to;
};

// Closing the window while Update waits: the failure is still shown in its
// box, and the program ends once it has been read.
TEST(BoardEntry, FailureFoundWhileTheWindowClosesIsStillShown)
{
    const StandInWriter writer("sleep 1; exit 3");
    QTemporaryDir folder;
    FakeDialogs startUp; // a first run's reports of the missing lists
    SwitchedDialogs dialogs(&startUp);
    GameAtItsEnd game(writer.program(), folder.path(), &dialogs);
    QtDialogs boxes;
    dialogs.to = &boxes;
    QStringList shown;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown.append(box->text());
            box->accept();
        }
    });
    answer.start(20);
    QTimer::singleShot(0, game.form.get(), [&] { game.update(); });
    QTimer::singleShot(300ms, game.form.get(), [&] { game.form->close(); });
    QTimer neverEnds; // a program that never ends fails
    neverEnds.setSingleShot(true);
    QObject::connect(&neverEnds, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    neverEnds.start(15s);

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(shown, QStringList { "Unable to write to " + folder.filePath("Fq33.INI.") });
    EXPECT_EQ(game.form->listgames->count(), 1);
}

} // namespace
