// The games and names list files: how lines are read, how they are written,
// and the two failures, with nothing lost.
#include "common/fake_platform.h"
#include "common/unprivileged.h"
#include "platform/game_error.h"
#include "platform/list_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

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

INSTANTIATE_TEST_SUITE_P(Files, ParseList, ::testing::Values(
    ParseCase { "empty file", "", {} },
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

// Read as list text, a file gives what its items would be written as.
TEST_P(ParseList, ListTextIsTheItemsAsWritten)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("flies.pkg");
    writeFile(path, GetParam().bytes);
    QByteArray text;
    try {
        loadListFileText(path, "flies.pkg", text);
    } catch (const GameError&) {
        EXPECT_TRUE(GetParam().bytes.contains('\0')) << GetParam().what;
    }
    EXPECT_EQ(text, formatListText(GetParam().items)) << GetParam().what;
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
    void setMode(const QString& file, mode_t mode) const
    {
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode), 0);
    }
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

TEST_F(ListFile, TextCutShortByANulIsReadUpToItAndReported)
{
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
    setMode(dir.path(), 0555);
    {
        Unprivileged asPlayer;
        EXPECT_EQ(errorOf([&] { saveListFile(path("flies.pkg"), "flies.pkg", { "new" }); }),
                  "Cannot create file flies.pkg");
    }
    setMode(dir.path(), 0700);
    EXPECT_EQ(readFile(path("flies.pkg")), "old line\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "flies.pkg" });
}

TEST_F(ListFile, ReadOnlyFileCannotBeWrittenAndStaysWhole)
{
    setMode(dir.path(), 0777);
    writeFile(path("flies.pgk"), "ANN\r\nBOB\r\n");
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
    saveListFile(path("flies.pkg"), "flies.pkg", {});
    EXPECT_EQ(readFile(path("flies.pkg")), "");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "flies.pkg" });
}

} // namespace
