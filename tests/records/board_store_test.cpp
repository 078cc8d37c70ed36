/*
 * Enters scores into boards on disk and checks what is left there: bytes, file names, modes and
 * owners. Each test starts with a fresh temporary folder, plants whatever the case needs, calls
 * the writer and compares the outcome, often reading the board back through the reader. Some
 * entries are made as an ordinary user, because permissions would not hold back root.
 */
#include "board_files.h"

#include "board/board_store.h"
#include "common/unprivileged.h"
#include "platform/folder_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Must match the writer's own output byte for byte, with CR LF and all fifteen keys, because one
// test expects a rewrite to change nothing.
const std::string kFullBoard =
    "[mainform]\r\nScore1=15000\r\nName1=A\r\nrace1=10\r\nScore2=14000\r\nName2=B\r\nrace2=10\r\n"
    "Score3=13000\r\nName3=C\r\nrace3=10\r\nScore4=12000\r\nName4=D\r\nrace4=10\r\n"
    "Score5=11000\r\nName5=E\r\nrace5=10\r\n";

class BoardStore : public testing::Test {
protected:
    BoardFolder folder;
    EntryOutcome enter(int32_t score, const std::string& name = "ANNE", const std::string& races = "10")
    {
        return enterOnBoard(folder.path(), BoardEntry { score, name, races });
    }
};

TEST_F(BoardStore, FirstEntryWritesAllFifteenKeys)
{
    ASSERT_EQ(enter(11000), EntryOutcome::Written);
    const std::string bytes = readBytes(folder.file("Fq33.INI"));
    EXPECT_TRUE(bytes.starts_with("[mainform]\r\nScore1=11000\r\nName1=ANNE\r\nrace1=10\r\n")) << bytes;
    // The line breaks on both sides of the searched text prove that the value is empty: a line
    // Score2=5 would not match.
    for (int n = 2; n <= 5; ++n)
        for (const char* stem : { "Score", "Name", "race" })
            EXPECT_NE(bytes.find(std::string("\r\n") + stem + char('0' + n) + "=\r\n"), std::string::npos)
                << stem << n;
    EXPECT_EQ(folder.board()[0], (BoardLine { "11000", "ANNE", "10" }));
}

TEST_F(BoardStore, WritesTheFileItReadsWhateverTheCaseOfItsName)
{
    writeBytes(folder.file("fq33.ini"), "[other]\r\nkeep=me\r\n[MAINFORM]\r\nSCORE1=9000\r\nNAME1=BEN\r\nRace1=5\r\n");
    ASSERT_EQ(enter(9500), EntryOutcome::Written);
    EXPECT_EQ(QDir(folder.dir.path()).entryList({ "*.ini", "*.INI" }, QDir::Files), QStringList { "fq33.ini" });
    const std::string bytes = readBytes(folder.file("fq33.ini"));
    EXPECT_TRUE(bytes.starts_with("[other]\r\nkeep=me\r\n[MAINFORM]\r\nScore1=9500\r\nName1=ANNE\r\nrace1=10\r\n"));
    EXPECT_EQ(folder.board()[1], (BoardLine { "9000", "BEN", "5" }));
}

TEST_F(BoardStore, NoPlaceWritesTheBoardBackUnchanged)
{
    writeBytes(folder.file("Fq33.INI"), kFullBoard);
    EXPECT_EQ(enter(10000), EntryOutcome::Written);
    EXPECT_EQ(readBytes(folder.file("Fq33.INI")), kFullBoard);
}

TEST_F(BoardStore, ScoreThatIsNotAWholeNumberLeavesTheFileAsItWas)
{
    const std::string hand = "[mainform]\r\nScore1=lots\r\nName1=X\r\n";
    writeBytes(folder.file("fq33.ini"), hand);
    EXPECT_EQ(enter(20000), EntryOutcome::InvalidScore);
    EXPECT_EQ(readBytes(folder.file("fq33.ini")), hand);
}

TEST_F(BoardStore, RejectedEntryTouchesNothing)
{
    EXPECT_EQ(enter(20000, "ANNE\r\n[mainform]"), EntryOutcome::Rejected);
    // Not even a lock file may appear, so the entry has to be screened before the folder is used.
    EXPECT_TRUE(QDir(folder.dir.path()).isEmpty());
}

TEST_F(BoardStore, FolderThePlayerMayNotWriteLosesNothing)
{
    writeBytes(folder.file("fq33.ini"), kFullBoard);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0); // not even its owner may write it
    {
        // Under 0555 an ordinary user may read the folder but not write it. The block ends this
        // user's turn before the mode is put back.
        const Unprivileged asPlayer;
        EXPECT_EQ(enter(20000), EntryOutcome::CannotWrite);
    }
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    EXPECT_EQ(readBytes(folder.file("fq33.ini")), kFullBoard);
}

TEST_F(BoardStore, MissingFolderCannotBeWritten)
{
    EXPECT_EQ(enterOnBoard(folder.file("nowhere"), BoardEntry { 1, "A", "10" }), EntryOutcome::CannotWrite);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder.file("nowhere"))));
}

// Whatever is planted at the board's name, or the lock's or the new file's,
// nothing is written through it.
struct PlantCase {
    const char* name;
    bool entryFails;
};

class PlantedSymlink : public BoardStore, public testing::WithParamInterface<PlantCase> {};

TEST_P(PlantedSymlink, TargetIsNeverWritten)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("target");
    writeBytes(target.toStdString(), "precious\n");
    const QString planted = QString::fromStdString(folder.file(GetParam().name));
    ASSERT_TRUE(QFile::link(target, planted));

    const EntryOutcome outcome = enter(12000);
    EXPECT_EQ(outcome == EntryOutcome::CannotWrite, GetParam().entryFails);
    EXPECT_EQ(readBytes(target.toStdString()), "precious\n");
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), QStringList { "target" });
}

// A link at the board's or the lock's name stops the entry. One at the new file's name does not,
// so the writer must get past it without writing to its target.
INSTANTIATE_TEST_SUITE_P(Board, PlantedSymlink, testing::Values(
    PlantCase { "fq33.ini", true }, PlantCase { "Fq33.INI", true }, PlantCase { "fq33.lock", true },
    PlantCase { "Fq33.INI.new", false }));

TEST_F(BoardStore, DanglingSymlinkAtTheBoardsNameCreatesNothing)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("created");
    // The link's target does not exist, so a plain creating open would follow the link and make a
    // file in the other folder.
    ASSERT_TRUE(QFile::link(target, QString::fromStdString(folder.file("Fq33.INI"))));
    EXPECT_EQ(enter(12000), EntryOutcome::CannotWrite);
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(BoardStore, PipeOrFolderAtTheBoardsNameIsRefusedWithoutWaiting)
{
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo(folder.file("fq33.ini").c_str(), 0644), 0);
    EXPECT_EQ(enter(12000), EntryOutcome::CannotWrite);
    ::unlink(folder.file("fq33.ini").c_str());
    ASSERT_TRUE(QDir(folder.dir.path()).mkdir("fq33.ini"));
    EXPECT_EQ(enter(12000), EntryOutcome::CannotWrite);
}

TEST_F(BoardStore, NewFileLeftByACrashDoesNotStopTheNextEntry)
{
    writeBytes(folder.file("Fq33.INI.new"), "[mainform]\r\nScore1=torn");
    ASSERT_EQ(enter(12000), EntryOutcome::Written);
    EXPECT_EQ(folder.board()[0].score, "12000");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder.file("Fq33.INI.new"))));
}

TEST_F(BoardStore, BoardFileIsNotWritableByOthersWhateverTheUmask)
{
    // The umask belongs to the whole process, so it is put back before an assertion can leave the
    // test. With 0, it trims nothing from the mode a file is created with.
    const mode_t old = ::umask(0);
    const EntryOutcome outcome = enter(12000);
    ::umask(old);
    ASSERT_EQ(outcome, EntryOutcome::Written);
    struct stat info {};
    ASSERT_EQ(::stat(folder.file("Fq33.INI").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    ASSERT_EQ(::stat(folder.file("fq33.lock").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0007, 0u);
}

// Runs one entry in a child process as an ordinary user with `mask` as umask.
EntryOutcome enterAsPlayerWithUmask(const std::string& folder, mode_t mask, int32_t score)
{
    // The umask and the user belong to the process, so a child changes them and the parent's stay
    // as they are. It leaves by _exit, which skips exit handlers and output buffers copied from
    // the parent, and passes the outcome as its exit status, so the enum's values must fit in 8
    // bits.
    const pid_t child = ::fork();
    if (child == 0) {
        const Unprivileged asPlayer;
        ::umask(mask);
        ::_exit(int(enterOnBoard(folder, BoardEntry { score, "ANNE", "10" })));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? EntryOutcome(WEXITSTATUS(status)) : EntryOutcome::CannotWrite;
}

TEST_F(BoardStore, WriterUnderUmask0777LeavesTheNextWriterWorking)
{
    ASSERT_TRUE(Unprivileged::giveToPlayer(folder.path().c_str())); // the writer's own folder, as games has it
    // Umask 0777 strips every permission from a file at creation. Unless the writer sets the modes
    // itself, the lock would be left with mode 0 and the next ordinary user's entry could not open
    // it.
    ASSERT_EQ(enterAsPlayerWithUmask(folder.path(), 0777, 12000), EntryOutcome::Written);
    struct stat info {};
    ASSERT_EQ(::stat(folder.file("fq33.lock").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, kBoardLockMode);
    ASSERT_EQ(::stat(folder.file("Fq33.INI").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, kBoardFileMode);
    EXPECT_EQ(enterAsPlayerWithUmask(folder.path(), 0022, 13000), EntryOutcome::Written);
    EXPECT_EQ(folder.board()[0].score, "13000");
}

// The lock and the folder as a bad install or a folder once open to others
// may have left them: what others could hold or plant is mended or refused.
struct FoundCase {
    const char* what;
    void (*leave)(const BoardFolder& folder);
    bool needsRoot; // to give a file to another user
    EntryOutcome outcome;
};

void PrintTo(const FoundCase& c, std::ostream* os)
{
    *os << c.what;
}

// Has to differ from the user running the tests; the cases that use it run only as root.
constexpr uid_t kAnotherUser = 65534;

void makeLock(const BoardFolder& folder, mode_t mode)
{
    writeBytes(folder.file("fq33.lock"), "");
    // The stream that made the file cannot choose its mode, and the umask trims it, so the mode is
    // set afterwards.
    ASSERT_EQ(::chmod(folder.file("fq33.lock").c_str(), mode), 0);
}

class FoundLockAndFolder : public BoardStore, public testing::WithParamInterface<FoundCase> {};

TEST_P(FoundLockAndFolder, AreMendedOrRefused)
{
    if (GetParam().needsRoot && ::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a file to another user";
    GetParam().leave(folder);
    ASSERT_EQ(enter(12000), GetParam().outcome);
    struct stat lock {}, dir {};
    ASSERT_EQ(::stat(folder.path().c_str(), &dir), 0);
    if (GetParam().outcome != EntryOutcome::Written) {
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder.file("Fq33.INI"))));
        return;
    }
    EXPECT_EQ(folder.board()[0].score, "12000");
    EXPECT_EQ(dir.st_mode & 022, 0u) << "the folder is open to others";
    ASSERT_EQ(::lstat(folder.file("fq33.lock").c_str(), &lock), 0);
    EXPECT_TRUE(S_ISREG(lock.st_mode));
    EXPECT_EQ(lock.st_uid, ::geteuid());
    // The mask 07777 takes in the set-user-id bit, so a lock left as 04660 fails unless that bit
    // is gone.
    EXPECT_EQ(lock.st_mode & 07777, kBoardLockMode);
    EXPECT_EQ(lock.st_nlink, 1u);
}

// A lock that is a regular file is put right whatever its mode, owner or link count, and the
// writer's own folder is closed to others. A pipe or folder at the lock's name, or a folder of
// another user, makes the entry fail.
INSTANTIATE_TEST_SUITE_P(Board, FoundLockAndFolder, testing::Values(
    FoundCase { "a lock others may read", [](const BoardFolder& f) { makeLock(f, 0644); }, false,
                EntryOutcome::Written },
    FoundCase { "a lock anyone may write", [](const BoardFolder& f) { makeLock(f, 0666); }, false,
                EntryOutcome::Written },
    FoundCase { "a set-user-id lock", [](const BoardFolder& f) { makeLock(f, 04660); }, false,
                EntryOutcome::Written },
    FoundCase { "a lock with a second name",
                [](const BoardFolder& f) {
                    makeLock(f, 0660);
                    ASSERT_EQ(::link(f.file("fq33.lock").c_str(), f.file("kept").c_str()), 0);
                },
                false, EntryOutcome::Written },
    FoundCase { "a lock of another user",
                [](const BoardFolder& f) {
                    makeLock(f, 0660);
                    ASSERT_EQ(::chown(f.file("fq33.lock").c_str(), kAnotherUser, kAnotherUser), 0);
                },
                true, EntryOutcome::Written },
    FoundCase { "a pipe at the lock's name",
                [](const BoardFolder& f) { ASSERT_EQ(::mkfifo(f.file("fq33.lock").c_str(), 0660), 0); }, false,
                EntryOutcome::CannotWrite },
    FoundCase { "a folder at the lock's name",
                [](const BoardFolder& f) { ASSERT_TRUE(QDir(f.dir.path()).mkdir("fq33.lock")); }, false,
                EntryOutcome::CannotWrite },
    FoundCase { "a folder anyone may write",
                [](const BoardFolder& f) { ASSERT_EQ(::chmod(f.path().c_str(), 0777), 0); }, false,
                EntryOutcome::Written },
    FoundCase { "a folder its group may write",
                [](const BoardFolder& f) { ASSERT_EQ(::chmod(f.path().c_str(), 0775), 0); }, false,
                EntryOutcome::Written },
    FoundCase { "a folder of another user",
                [](const BoardFolder& f) {
                    // Everyone may write here, so only the folder's owner can be the reason for
                    // the refusal.
                    ASSERT_EQ(::chmod(f.path().c_str(), 0777), 0);
                    ASSERT_EQ(::chown(f.path().c_str(), kAnotherUser, kAnotherUser), 0);
                },
                true, EntryOutcome::CannotWrite }));

// A player who opened a lock while it was open to others holds nothing
// once it has been replaced.
TEST_F(BoardStore, LockOpenedWhileItWasOpenToOthersHoldsNothingOnceReplaced)
{
    makeLock(folder, 0644);
    // This descriptor stays on the old file when the first entry replaces the lock. A flock lock
    // belongs to the opened file, so even within this process a writer still using the old one
    // would meet the lock taken below. LOCK_NB makes a clash there fail at once instead of
    // hanging.
    const UniqueFd earlier(::open(folder.file("fq33.lock").c_str(), O_RDONLY));
    ASSERT_TRUE(earlier.valid());
    ASSERT_EQ(enter(12000), EntryOutcome::Written);
    ASSERT_EQ(::flock(earlier.get(), LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(enter(13000), EntryOutcome::Written);
    EXPECT_EQ(folder.board()[0].score, "13000");
}

// The writer never writes a board that its reader would refuse.
struct SizeCase {
    const char* what;
    int extraBytes; // beyond the biggest board that may be written
    const char* lineEnd;
    EntryOutcome outcome;
};

void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.what;
}

class BoardSize : public BoardStore, public testing::WithParamInterface<SizeCase> {};

TEST_P(BoardSize, WriterStaysWithinItsReadersLimit)
{
    // A board with a long comment line, as a hand-edited file may have one,
    // sized so that the board written with the entry is exactly the limit.
    const auto boardWith = [](std::size_t fill, const std::string& end) {
        return "[mainform]" + end + ";" + std::string(fill, 'x') + end;
    };
    // Measures first: the same entry goes into a copy with an empty comment, giving S bytes. Each
    // x adds one byte, so a comment of limit - S + extraBytes makes the written board limit +
    // extraBytes long.
    IniText written = IniText::parse(boardWith(0, "\r\n"));
    Board board = readBoard(written);
    insertEntry(board, BoardEntry { 12000, "ANNE", "10" });
    writeBoard(written, board);
    const std::size_t fill = kMaxIniFileBytes - written.text().size() + std::size_t(GetParam().extraBytes);
    const std::string before = boardWith(fill, GetParam().lineEnd);
    // The starting file must itself be within the limit, so that a refusal comes from the size of
    // what would be written.
    ASSERT_LE(before.size(), kMaxIniFileBytes);
    writeBytes(folder.file("fq33.ini"), before);

    EXPECT_EQ(enter(12000), GetParam().outcome);
    if (GetParam().outcome != EntryOutcome::Written) {
        EXPECT_EQ(readBytes(folder.file("fq33.ini")), before);
    }
    EXPECT_NO_THROW(TIniFile(folder.path(), kBoardFileRead)); // its reader takes what is there
}

// The LF board starts two bytes shorter than its CR LF twin, but its fill is measured for CR LF,
// so writing it with CR LF would end one byte past the limit.
INSTANTIATE_TEST_SUITE_P(Board, BoardSize, testing::Values(
    SizeCase { "exactly the limit", 0, "\r\n", EntryOutcome::Written },
    SizeCase { "one byte more", 1, "\r\n", EntryOutcome::CannotWrite },
    SizeCase { "an LF board that CR LF would take past it", 1, "\n", EntryOutcome::CannotWrite }));

TEST_F(BoardStore, FullPathNamesTheFileThatIsThere)
{
    // With no file there, the path has the name a new board gets; once one exists, its own
    // spelling is returned.
    EXPECT_EQ(boardFilePath(folder.path()), folder.file("Fq33.INI"));
    writeBytes(folder.file("FQ33.ini"), "");
    EXPECT_EQ(boardFilePath(folder.path()), folder.file("FQ33.ini"));
}

} // namespace
