// The games and names list files: how lines are read, how they are written,
// and the two failures, with nothing lost.
#include "common/fake_platform.h"
#include "common/unprivileged.h"
#include "platform/file_replacement.h"
#include "platform/game_error.h"
#include "platform/list_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the list file functions against real files in temporary folders and checks the text they
// read, the bytes they leave on disk and the error message they give. The first tests turn bytes
// into items and back; the ListFile fixture then saves, loads and merges under awkward names,
// modes and contents. FullDisk swaps the shared table that diskCalls() returns and must put it
// back, since later saves go through it too. The last tests add a run's own games to a file that
// may have changed since it was read.
struct ParseCase {
    const char* what;
    QByteArray bytes;
    QStringList items;
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.what;
}

class ParseList : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseList, LinesBecomeItems)
{
    EXPECT_EQ(parseListText(GetParam().bytes), GetParam().items) << GetParam().what;
}

// The cases with a NUL give their length, since a plain literal would be taken only up to the NUL:
// a CR LF b NUL c CR LF d CR LF is 11 bytes. The byte order marks stand in a literal of their own
// because the A of ANN and the B of BOB are hex digits and would be read as part of the escape
// before them.
INSTANTIATE_TEST_SUITE_P(Files, ParseList, ::testing::Values(
    ParseCase { "empty file", "", {} },
    ParseCase { "no data at all", QByteArray::fromRawData(nullptr, 0), {} },
    ParseCase { "CR LF", "one\r\ntwo\r\n", { "one", "two" } },
    ParseCase { "LF", "one\ntwo\n", { "one", "two" } },
    ParseCase { "CR", "one\rtwo\r", { "one", "two" } },
    ParseCase { "mixed breaks", "a\rb\nc\r\nd", { "a", "b", "c", "d" } },
    ParseCase { "no final break", "one\r\ntwo", { "one", "two" } },
    ParseCase { "only a break", "\r\n", { "" } },
    ParseCase { "empty lines inside", "a\r\n\r\n\nb\r\n", { "a", "", "", "b" } },
    ParseCase { "LF then CR is two breaks", "a\n\rb", { "a", "", "b" } },
    ParseCase { "CR then CR LF", "a\r\r\nb", { "a", "", "b" } },
    ParseCase { "NUL ends the text", QByteArray("a\r\nb\0c\r\nd\r\n", 11), { "a", "b" } },
    ParseCase { "NUL first", QByteArray("\0a\r\n", 4), {} },
    ParseCase { "UTF-8", "M\xC3\xBCller\r\n\xE2\x82\xAC 5\r\n", { QString::fromUtf8("M\xC3\xBCller"), QString::fromUtf8("\xE2\x82\xAC 5") } },
    ParseCase { "Latin-1 line", "M\xFCller\r\nJos\xC3\xA9\r\n", { QString::fromLatin1("M\xFCller"), QString::fromUtf8("Jos\xC3\xA9") } },
    ParseCase { "a bad byte makes the whole line Latin-1", "\xC3\xBC\xFC", { QString::fromLatin1("\xC3\xBC\xFC") } },
    ParseCase { "cut-off UTF-8 at the end", "ab\xC3", { QString::fromLatin1("ab\xC3") } },
    ParseCase { "byte order marks are kept", "\xEF\xBB\xBF" "ANN\r\n\xEF\xBB\xBF" "BOB\r\n",
                { QString(QChar(0xFEFF)) + "ANN", QString(QChar(0xFEFF)) + "BOB" } }
));

// Read as list text, a file gives its lines each ended by CR LF, which read
// back as its items.
TEST_P(ParseList, ListTextReadsBackAsTheItems)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("flies.pkg");
    writeFile(path, GetParam().bytes);
    QByteArray text;
    try {
        // A NUL makes the loader throw, but text must already hold what came before it, so the
        // checks below run in either case.
        loadListFileText(path, "flies.pkg", text);
    } catch (const ListCutShort&) {
        EXPECT_TRUE(GetParam().bytes.contains('\0')) << GetParam().what;
    }
    EXPECT_EQ(parseListText(text), GetParam().items) << GetParam().what;
    EXPECT_EQ(text.count("\r\n"), GetParam().items.size()) << GetParam().what;
    // Twice as many break bytes as items means that no lone CR or LF is left. For a CR CR LF b the
    // text has 3 items, 3 CR LF pairs and 6 break bytes.
    EXPECT_EQ(text.count('\r') + text.count('\n'), 2 * GetParam().items.size()) << GetParam().what;
}

// A line that is not UTF-8 is shown as Latin-1 and kept as its bytes, so
// that it is written back as it was; a UTF-8 line is kept as it is too.
TEST(ListText, KeepsEveryLineByteForByte)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("flies.pgk");
    // The second line holds a valid UTF-8 pair and a lone FC byte: that one byte makes the whole
    // line Latin-1 when shown, while its bytes stay as they are.
    const QByteArray lines[] = { "M\xFCller", "Jos\xC3\xA9 \xFC", "\xC3\xA9t\xC3\xA9", "ab\xC3" };
    writeFile(path, lines[0] + "\n" + lines[1] + "\r" + lines[2] + "\r\n" + lines[3]);
    QByteArray text;
    loadListFileText(path, "flies.pgk", text);
    EXPECT_EQ(text, lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2] + "\r\n" + lines[3] + "\r\n");
    EXPECT_EQ(listLineText(lines[1]), QString::fromLatin1(lines[1]));
    // A change that does nothing still writes the file anew, with its breaks now all CR LF.
    mergeIntoListFile(path, "flies.pgk", [](QByteArray&) {});
    EXPECT_EQ(readFile(path), text);
}

TEST(FormatList, EveryItemEndsInCrLf)
{
    EXPECT_EQ(formatListText({}), "");
    EXPECT_EQ(formatListText({ "one" }), "one\r\n");
    EXPECT_EQ(formatListText({ "a", "", "b" }), "a\r\n\r\nb\r\n");
    EXPECT_EQ(formatListText({ QString::fromLatin1("M\xFCller") }), "M\xC3\xBCller\r\n");
}

TEST(FormatList, NulCannotCutTheListShort)
{
    // The NUL is dropped on writing, so the text is AB CR LF C CR LF. Kept, it would end the list
    // after A when read back.
    const QStringList items { QString("A") + QChar(0) + "B", "C" };
    EXPECT_EQ(parseListText(formatListText(items)), (QStringList { "AB", "C" }));
}

TEST(FormatList, WhatIsWrittenReadsBack)
{
    const QStringList items { QString(QChar(0xFEFF)) + "x", "ANN 12000pts  beat BOB 9000pts 10 Races 01/02/2024 ",
                              "", QString::fromLatin1("\xE9t\xE9"), " spaced " };
    EXPECT_EQ(parseListText(formatListText(items)), items);
}

class ListFile : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(name); }
    // ASSERT_EQ leaves only this function, so the test that called it goes on after a failed
    // chmod, marked as failed.
    void setMode(const QString& file, mode_t mode) const
    {
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode), 0);
    }
    // An error passes through and the items read so far are lost with it; tests that look at those
    // call loadListFile themselves.
    QStringList load(const char* name) const
    {
        QStringList items;
        loadListFile(path(name), name, items);
        return items;
    }
    // The message of the error the call throws, or empty text.
    template <typename Call>
    static QString errorOf(Call&& call)
    {
        try {
            call();
        } catch (const GameError& e) {
            return e.message();
        }
        return {};
    }

    QTemporaryDir dir;
};

TEST_F(ListFile, LoadsWhatItSaved)
{
    saveListFile(path("flies.pkg"), "flies.pkg", { "one", "two" });
    EXPECT_EQ(readFile(path("flies.pkg")), "one\r\ntwo\r\n");
    EXPECT_EQ(load("flies.pkg"), (QStringList { "one", "two" }));
}

TEST_F(ListFile, LongLineLoadsWhole)
{
    const QByteArray line(10 * 1024 * 1024, 'x');
    writeFile(path("flies.pgk"), line + "\r\nBOB");
    const QStringList items = load("flies.pgk");
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].size(), line.size());
    EXPECT_EQ(items[1], "BOB");
}

TEST_F(ListFile, MissingFileCannotBeOpened)
{
    EXPECT_EQ(errorOf([&] { load("flies.pkg"); }), "Cannot open file flies.pkg");
}

// The file is read in pieces of 1 MiB: a CR LF, a line or a NUL across the
// seam between two pieces reads as it does anywhere else.
TEST_F(ListFile, LinesAcrossTheReadersPiecesReadAsAnywhere)
{
    const qsizetype piece = qsizetype(1) << 20;
    // One byte short of a piece, so that the byte put after x is the last of the first piece.
    const QByteArray x(piece - 1, 'x');
    // CR ends the first piece and LF begins the second: still one break, not two.
    writeFile(path("flies.pkg"), x + "\r\nB\r\n");
    EXPECT_EQ(load("flies.pkg"), (QStringList { QString(x), "B" }));
    // x and y fill the first piece, x and CR the second, and B is alone in the third.
    writeFile(path("flies.pkg"), x + "y" + x + "\rB");
    EXPECT_EQ(load("flies.pkg"), (QStringList { QString(x + "y" + x), "B" }));
    // The first CR ends a piece and is a break of its own; the CR LF after the seam is another,
    // which gives the empty item between.
    writeFile(path("flies.pkg"), x + "\r\r\nB");
    EXPECT_EQ(load("flies.pkg"), (QStringList { QString(x), "", "B" }));
    // The NUL is the second byte of the second piece. The items before it, from both pieces, are
    // still handed over when the error is thrown.
    writeFile(path("flies.pkg"), x + "\n" + QByteArray("A\0B", 3));
    QStringList items;
    EXPECT_EQ(errorOf([&] { loadListFile(path("flies.pkg"), "flies.pkg", items); }), "Cannot open file flies.pkg");
    EXPECT_EQ(items, (QStringList { QString(x), "A" }));
}

TEST_F(ListFile, MillionRecordsAndA50MbLineSaveAndLoadWhole)
{
    // Each record is 52 characters and its CR LF, so a million take 54,000,000 bytes; with the 50
    // MiB line the file is about 106 MB. kMaxListFileBytes must stay above that for this test to
    // load it.
    QStringList items(1'000'000, QStringLiteral("ANNE 12000pts  beat BEN 9000pts 10 Races 01/02/2024 "));
    items.append(QString(50 << 20, 'x'));
    saveListFile(path("flies.pkg"), "flies.pkg", items);
    EXPECT_EQ(load("flies.pkg"), items);
}

TEST_F(ListFile, TextCutShortByANulIsReadUpToItAndReported)
{
    // The 16 bytes include the NUL and what follows it. A caller gets both the error and the items
    // that stand before the NUL.
    writeFile(path("flies.pkg"), QByteArray("one\r\ntwo\0three\r\n", 16));
    QStringList items;
    EXPECT_EQ(errorOf([&] { loadListFile(path("flies.pkg"), "flies.pkg", items); }), "Cannot open file flies.pkg");
    EXPECT_EQ(items, (QStringList { "one", "two" }));
}

TEST_F(ListFile, FolderCannotBeOpened)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("flies.pgk"));
    EXPECT_EQ(errorOf([&] { load("flies.pgk"); }), "Cannot open file flies.pgk");
    EXPECT_EQ(errorOf([&] { saveListFile(path("flies.pgk"), "flies.pgk", { "x" }); }), "Cannot create file flies.pgk");
    EXPECT_TRUE(QFileInfo(path("flies.pgk")).isDir());
}

TEST_F(ListFile, UnreadableFileCannotBeOpenedAndStaysAsItWas)
{
    setMode(dir.path(), 0777);
    writeFile(path("flies.pkg"), "kept\r\n");
    setMode(path("flies.pkg"), 0200);
    {
        // Permission bits do not hold root back, so the load runs while asPlayer lives. The block
        // ends it before the mode is changed again.
        Unprivileged asPlayer;
        EXPECT_EQ(errorOf([&] { load("flies.pkg"); }), "Cannot open file flies.pkg");
    }
    setMode(path("flies.pkg"), 0600);
    EXPECT_EQ(readFile(path("flies.pkg")), "kept\r\n");
}

TEST_F(ListFile, ReadOnlyFolderCannotBeWrittenAndKeepsTheOldFile)
{
    writeFile(path("flies.pkg"), "old line\r\n");
    setMode(path("flies.pkg"), 0666);
    // The file itself may be written, but a new file beside it cannot be made. The save has to
    // fail here rather than write over the old list in place.
    setMode(dir.path(), 0555);
    {
        Unprivileged asPlayer;
        EXPECT_EQ(errorOf([&] { saveListFile(path("flies.pkg"), "flies.pkg", { "new" }); }),
                  "Cannot create file flies.pkg");
    }
    setMode(dir.path(), 0700);
    EXPECT_EQ(readFile(path("flies.pkg")), "old line\r\n");
    // QDir::Hidden matters: a save's new file has a name that begins with a dot, and none may be
    // left.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "flies.pkg" });
}

TEST_F(ListFile, ReadOnlyFileCannotBeWrittenAndStaysWhole)
{
    setMode(dir.path(), 0777);
    writeFile(path("flies.pgk"), "ANN\r\nBOB\r\n");
    // In a folder open to all, a rename would replace even a read-only file, since it needs rights
    // on the folder and not on the file. The save must therefore heed the file's own mode.
    setMode(path("flies.pgk"), 0444);
    {
        Unprivileged asPlayer;
        EXPECT_EQ(errorOf([&] { saveListFile(path("flies.pgk"), "flies.pgk", { "CAT" }); }),
                  "Cannot create file flies.pgk");
    }
    EXPECT_EQ(readFile(path("flies.pgk")), "ANN\r\nBOB\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "flies.pgk" });
}

TEST_F(ListFile, FolderThatIsNotThereCannotBeWritten)
{
    writeFile(path("plain"), "");
    EXPECT_EQ(errorOf([&] { saveListFile(path("plain") + "/flies.pkg", "flies.pkg", { "x" }); }),
              "Cannot create file flies.pkg");
    EXPECT_EQ(readFile(path("plain")), "");
}

TEST_F(ListFile, SaveReplacesTheWholeFile)
{
    writeFile(path("flies.pkg"), "a much longer old line that must not survive\r\nsecond\r\n");
    saveListFile(path("flies.pkg"), "flies.pkg", { "new" });
    EXPECT_EQ(readFile(path("flies.pkg")), "new\r\n");
    // An empty list leaves an empty file, not a missing one.
    saveListFile(path("flies.pkg"), "flies.pkg", {});
    EXPECT_EQ(readFile(path("flies.pkg")), "");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "flies.pkg" });
}

// Lines of LF alone, which take more than the limit once each ends in
// CR LF: not read (the list written back would be larger than the reader
// takes), and kept aside whole at the save instead of rewritten.
TEST_F(ListFile, ListWhoseWrittenFormWouldPassTheLimitIsNotReadAndKeptAside)
{
    // Each LF becomes two bytes: with a limit of 100, 51 LFs would make 102. The file is itself
    // only about half the limit, so its size on disk is not what stops it.
    const QByteArray lines(qsizetype(kMaxListFileBytes / 2 + 1), '\n');
    writeFile(path("flies.pkg"), lines);
    QByteArray text;
    EXPECT_EQ(errorOf([&] { loadListFileText(path("flies.pkg"), "flies.pkg", text); }), "Cannot open file flies.pkg");
    // The change gets an empty text, since the old file is moved to .bak; so the new list holds
    // the one game only.
    mergeIntoListFile(path("flies.pkg"), "flies.pkg", [](QByteArray& current) { current += "new game\r\n"; });
    EXPECT_EQ(QFileInfo(path("flies.pkg.bak")).size(), lines.size());
    EXPECT_EQ(readFile(path("flies.pkg")), "new game\r\n");
}

// A save clears away the new files its own killed saves left, and nothing
// else: not another list's, not a name of another form, not another user's.
TEST_F(ListFile, SaveClearsAwayOnlyTheNewFilesOfItsOwnCutOffSaves)
{
    writeFile(path("flies.pkg"), "old\r\n");
    // Only the first has the form that is cleared, the list's name and a number. The others have a
    // letter for the number, another list's name, or no number.
    for (const char* name : { ".flies.pkg.12.new", ".flies.pkg.x.new", ".flies.pgk.3.new", ".flies.pkg.new" })
        writeFile(path(name), "part");
    writeFile(path(".flies.pkg.9.new"), {}); // killed before its first write
    QStringList left { ".flies.pgk.3.new", ".flies.pkg.new", ".flies.pkg.x.new", "flies.pkg" };
    // Giving a file to another user takes root, so this part runs only then. Its name has the
    // right form, but its owner keeps it from being cleared.
    if (::geteuid() == 0) {
        writeFile(path(".flies.pkg.77.new"), "part");
        ASSERT_EQ(::chown(QFile::encodeName(path(".flies.pkg.77.new")).constData(), 65534, 65534), 0);
        left.append(".flies.pkg.77.new");
    }
    mergeIntoListFile(path("flies.pkg"), "flies.pkg", [](QByteArray& text) { text += "new\r\n"; });
    QStringList found = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    found.sort();
    left.sort();
    EXPECT_EQ(found, left);
    EXPECT_EQ(readFile(path("flies.pkg")), "old\r\nnew\r\n");
}

// What another user may plant at a list's name, in a folder both may write.
struct PlantCase {
    const char* what;
    std::function<void(const QString& name, const QString& victim)> plant;
    bool savedAside; // a regular file that was not read whole: kept as <name>.bak
    enum Needs { NothingSpecial, NeedsDeviceNodes } needs = NothingSpecial;
};

// Whether this process may make device nodes (root with CAP_MKNOD).
bool mayMakeDeviceNodes()
{
    QTemporaryDir scratch;
    const QByteArray node = QFile::encodeName(scratch.filePath("null"));
    return ::mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

void PrintTo(const PlantCase& c, std::ostream* os)
{
    *os << c.what;
}

class PlantedAtTheName : public ListFile, public testing::WithParamInterface<PlantCase> {};

// Start-up's load, then shutdown's save, as the game does them: a report
// each time something is not a list of ours, nothing followed, nothing lost.
TEST_P(PlantedAtTheName, IsNeverFollowedNorLost)
{
    if (GetParam().needs == PlantCase::NeedsDeviceNodes && !mayMakeDeviceNodes())
        GTEST_SKIP() << "making a device node needs root (CAP_MKNOD)";
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(".bashrc");
    writeFile(victim, "the player's own file\n");
    const QString name = path("flies.pgk");
    GetParam().plant(name, victim);
    struct stat before {};
    // lstat looks at a link itself, where stat would give the file it points to.
    ASSERT_EQ(::lstat(QFile::encodeName(name).constData(), &before), 0);

    // A plain open of a pipe with no writer blocks, and /dev/zero never comes to an end, so the
    // load and the save are timed together.
    const auto start = std::chrono::steady_clock::now();
    QStringList items;
    EXPECT_EQ(errorOf([&] { loadListFile(name, "flies.pgk", items); }), "Cannot open file flies.pgk");
    items.append("ANNE");
    // KeepAside because the load did not get the whole file: what it missed must stay in a .bak.
    const QString saveError = errorOf([&] { saveListFile(name, "flies.pgk", items, OldListFile::KeepAside); });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "it hung";

    EXPECT_EQ(readFile(victim), "the player's own file\n");
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList { ".bashrc" });
    if (GetParam().savedAside) {
        EXPECT_EQ(saveError, QString());
        struct stat kept {};
        ASSERT_EQ(::lstat(QFile::encodeName(path("flies.pgk.bak")).constData(), &kept), 0);
        EXPECT_EQ(kept.st_ino, before.st_ino); // the very file, untouched
        EXPECT_EQ(kept.st_size, before.st_size);
        EXPECT_EQ(kept.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        // Only the end is compared, because items may begin with what the load got before it
        // failed: ANN for the list with a NUL.
        EXPECT_TRUE(readFile(name).endsWith("ANNE\r\n"));
    } else {
        EXPECT_EQ(saveError, "Cannot create file flies.pgk");
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(name).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        // QDir::System is needed to list pipes and devices.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
                  QStringList { "flies.pgk" });
    }
}

void makeFifo(const QString& name, const QString&)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(name).constData(), 0666), 0);
}

// The tests are named by index, case0 and so on, since GoogleTest allows only letters, digits and
// underscores in a name and the descriptions have spaces.
INSTANTIATE_TEST_SUITE_P(Files, PlantedAtTheName, testing::Values(
    PlantCase { "a symlink to the player's file",
                [](const QString& name, const QString& victim) { ASSERT_TRUE(QFile::link(victim, name)); }, false },
    PlantCase { "a symlink to /dev/zero",
                [](const QString& name, const QString&) { ASSERT_TRUE(QFile::link("/dev/zero", name)); }, false },
    PlantCase { "a pipe with no writer", makeFifo, false },
    PlantCase { "a folder", [](const QString& name, const QString&) { ASSERT_TRUE(QDir().mkdir(name)); }, false },
    PlantCase { "a device",
                [](const QString& name, const QString&) {
                    ASSERT_EQ(::mknod(QFile::encodeName(name).constData(), S_IFCHR | 0666, makedev(1, 5)), 0);
                }, false, PlantCase::NeedsDeviceNodes },
    PlantCase { "a list with a NUL byte",
                [](const QString& name, const QString&) { writeFile(name, QByteArray("ANN\r\n\0BOB\r\n", 11)); }, true },
    PlantCase { "a list larger than the limit",
                [](const QString& name, const QString&) {
                    writeFile(name, "ANN\r\n");
                    ASSERT_EQ(::truncate(QFile::encodeName(name).constData(), kMaxListFileBytes + 1), 0); // sparse
                }, true }),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The disk fails one of the calls that put the new list on it.
struct DiskFault {
    const char* what;
    int failingWrite; // the write that fails (1 for the first), or 0
    bool shortWriteFirst; // the failing write first writes part of its bytes
    bool fsyncFails;
    bool renameFails;
};

void PrintTo(const DiskFault& c, std::ostream* os)
{
    *os << c.what;
}

class FullDisk : public ListFile, public testing::WithParamInterface<DiskFault> {
protected:
    void SetUp() override
    {
        saved = diskCalls();
        fault = GetParam();
        writes = 0;
        // The replacements capture nothing, so what they use is in static members.
        diskCalls().write = [](int fd, const void* bytes, size_t count) -> ssize_t {
            // Counting starts at 1, so a failingWrite of 0 fails none.
            if (++writes != fault.failingWrite)
                return ::write(fd, bytes, count);
            // With failingWrite 3 the first two calls pass, the third writes half and sets the
            // count back to 2, and the fourth counts as 3 again and fails. A count of 1 has no
            // half to write.
            if (fault.shortWriteFirst && count > 1) {
                fault.shortWriteFirst = false;
                --writes; // the next call is the one that fails
                return ::write(fd, bytes, count / 2);
            }
            errno = ENOSPC;
            return -1;
        };
        diskCalls().fsync = [](int fd) { return fault.fsyncFails ? (errno = EIO, -1) : ::fsync(fd); };
        diskCalls().renameat = [](int a, const char* from, int b, const char* to) {
            return fault.renameFails ? (errno = ENOSPC, -1) : ::renameat(a, from, b, to);
        };
    }
    void TearDown() override { diskCalls() = saved; }

    DiskCalls saved {};
    static inline DiskFault fault {};
    static inline int writes = 0;
};

TEST_P(FullDisk, KeepsTheOldListWholeAndSaysSo)
{
    const QByteArray old = formatListText(QStringList(200, QStringLiteral("an old game")));
    writeFile(path("flies.pkg"), old);
    // 300,000 lines of 54 bytes are 16,200,000 bytes. The save must take at least three writes for
    // them, or the case that fails the third would fail nothing.
    const QStringList items(300'000, QStringLiteral("ANNE 12000pts  beat BEN 9000pts 10 Races 01/02/2024 "));
    for (const OldListFile how : { OldListFile::Replace, OldListFile::KeepAside }) {
        EXPECT_EQ(errorOf([&] { saveListFile(path("flies.pkg"), "flies.pkg", items, how); }),
                  "Cannot create file flies.pkg");
        EXPECT_EQ(readFile(path("flies.pkg")), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "flies.pkg" });
        writes = 0;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, FullDisk, testing::Values(
    DiskFault { "the first write", 1, false, false, false },
    DiskFault { "a later write, after a short one", 3, true, false, false },
    DiskFault { "the sync", 0, false, true, false },
    DiskFault { "the rename", 0, false, false, true }));

// A real full disk: a small tmpfs, where this machine lets us mount one.
TEST(ListFileOnFullDisk, KeepsTheOldListWholeAndSaysSo)
{
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    // The mount hides the folder's own content, and it has to be undone before dir is destroyed,
    // as a mount point cannot be removed.
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a tmpfs needs root (CAP_SYS_ADMIN)";
    const QString list = dir.filePath("flies.pkg");
    const QByteArray old = formatListText(QStringList(100, QStringLiteral("an old game")));
    writeFile(list, old);
    // 10,000 lines of 54 bytes are 540,000 bytes, far more than 64k; the old list of 1,300 bytes
    // fits.
    QStringList items(10'000, QStringLiteral("ANNE 12000pts  beat BEN 9000pts 10 Races 01/02/2024 "));
    QString error;
    try {
        saveListFile(list, "flies.pkg", items);
    } catch (const GameError& e) {
        error = e.message();
    }
    EXPECT_EQ(error, "Cannot create file flies.pkg");
    EXPECT_EQ(readFile(list), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "flies.pkg" });
    ::umount2(mountPoint.constData(), MNT_DETACH);
}

} // namespace

// A save that adds this run's games: the file's games as they are at the
// save, then this run's; when the file still holds what this run read, the
// list is written as it is, without a second copy of it.
struct AppendCase {
    const char* what;
    std::optional<QByteArray> fileAtSave; // none: missing
    QByteArray saved;
    bool keptAside = false;
    bool listShared = false;
};

void PrintTo(const AppendCase& c, std::ostream* os)
{
    *os << c.what;
}

class AppendToList : public ::testing::TestWithParam<AppendCase> {};

TEST_P(AppendToList, FileGamesThenThisRunsOnes)
{
    const AppendCase& c = GetParam();
    const QTemporaryDir dir;
    const QString path = dir.filePath("flies.pkg");
    // Stands for what this run read at its start: 6 bytes, which tell appendToListFile where in
    // list the run's own games begin.
    const QByteArray read = "A\r\nB\r\n";
    QByteArray list = read + "mine\r\n";
    if (c.fileAtSave)
        writeFile(path, *c.fileAtSave);
    // The same address after the save means that list was written as it is and not built anew. It
    // is compared, not read through.
    const char* before = list.constData();
    appendToListFile(path, "flies.pkg", list, read.size());
    EXPECT_EQ(readFile(path), c.saved) << c.what;
    EXPECT_EQ(list, c.saved) << c.what;
    EXPECT_EQ(list.constData() == before, c.listShared) << c.what;
    EXPECT_EQ(QFileInfo::exists(dir.filePath("flies.pkg.bak")), c.keptAside) << c.what;
}

// The row with LF breaks counts as unchanged because the file's text is compared as read, when A
// LF B has become A CR LF B CR LF. The first row with a NUL is both: what stands before the NUL is
// what was read, so list is shared, and the file is kept aside for what follows.
INSTANTIATE_TEST_SUITE_P(Files, AppendToList, ::testing::Values(
    AppendCase { "unchanged", "A\r\nB\r\n", "A\r\nB\r\nmine\r\n", false, true },
    AppendCase { "unchanged, LF breaks", "A\nB", "A\r\nB\r\nmine\r\n", false, true },
    AppendCase { "another game added one", "A\r\nB\r\nC\r\n", "A\r\nB\r\nC\r\nmine\r\n" },
    AppendCase { "cut to its first line", "A\r\n", "A\r\nmine\r\n" },
    AppendCase { "a line changed", "A\r\nX\r\n", "A\r\nX\r\nmine\r\n" },
    AppendCase { "emptied", "", "mine\r\n" },
    AppendCase { "missing", std::nullopt, "mine\r\n" },
    AppendCase { "cut short by a NUL after what was read", QByteArray("A\r\nB\r\n\0C\r\n", 10),
                 "A\r\nB\r\nmine\r\n", true, true },
    AppendCase { "cut short by a NUL inside it", QByteArray("A\r\n\0B\r\n", 7), "A\r\nmine\r\n", true }
));

// On a failed save the list stays as it was.
TEST_F(ListFile, AppendThatCannotBeSavedLeavesTheList)
{
    // The first 3 bytes, A CR LF, are what was read; the folder named gone does not exist, so no
    // file can be made in it.
    QByteArray list = "A\r\nmine\r\n";
    EXPECT_EQ(errorOf([&] { appendToListFile(path("gone/flies.pkg"), "flies.pkg", list, 3); }),
              "Cannot create file flies.pkg");
    EXPECT_EQ(list, "A\r\nmine\r\n");
}
