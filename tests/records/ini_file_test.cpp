/*
 * Tests the ini text class on strings in memory and the ini file class on real files in a
 * temporary folder. The text tests parse a string, look up or set values, and compare the whole
 * text afterwards, so that a change to other lines shows too. The folder tests write files first
 * and then build the file object, whose constructor does the finding and reading and is therefore
 * where a refusal is thrown.
 */
#include "platform/ini_file.h"

#include "platform/folder_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>

namespace {

TEST(IniText, NamesMatchWithoutRegardToCase)
{
    // Blanks around the key and the value are dropped: " 12000 " reads as "12000". A missing key
    // or section gives nullopt, not an empty string.
    const IniText ini = IniText::parse("[MainForm]\r\nSCORE1 = 12000 \r\nrace1=10\r\n");
    EXPECT_EQ(ini.value("mainform", "score1"), "12000");
    EXPECT_EQ(ini.value("MAINFORM", "Race1"), "10");
    EXPECT_EQ(ini.value("mainform", "Name1"), std::nullopt);
    EXPECT_EQ(ini.value("other", "Score1"), std::nullopt);
}

TEST(IniText, WritingAKeyReplacesItsLineWhateverItsCase)
{
    IniText ini = IniText::parse("[mainform]\r\nRace1=7\r\n");
    ini.setValue("MainForm", "race1", "10");
    // The section line keeps the file's spelling, while the key takes the caller's: Race1 becomes
    // race1.
    EXPECT_EQ(ini.text(), "[mainform]\r\nrace1=10\r\n");
    EXPECT_EQ(ini.value("mainform", "Race1"), "10");
}

TEST(IniText, KeepsEveryOtherLine)
{
    // The Score1 under [first] must not be mistaken for the one in [mainform]. The new Name1 goes
    // after that section's last key, before the blank line that closes it.
    const std::string before =
        "; kept comment\r\n[first]\r\nScore1=elsewhere\r\nodd line\r\n\r\n"
        "[mainform]\r\nColour=red\r\nScore1=1\r\n\r\n[last]\r\nx=y\r\n";
    IniText ini = IniText::parse(before);
    ini.setValue("mainform", "Score1", "2");
    ini.setValue("mainform", "Name1", "ANNE");
    EXPECT_EQ(ini.text(),
              "; kept comment\r\n[first]\r\nScore1=elsewhere\r\nodd line\r\n\r\n"
              "[mainform]\r\nColour=red\r\nScore1=2\r\nName1=ANNE\r\n\r\n[last]\r\nx=y\r\n");
}

TEST(IniText, AddsAMissingSectionAtTheEnd)
{
    IniText ini = IniText::parse("[other]\nx=1\n"); // line feeds alone read as line ends too
    ini.setValue("mainform", "Score1", "5");
    // Writing out gives every line CR LF, the untouched ones too.
    EXPECT_EQ(ini.text(), "[other]\r\nx=1\r\n[mainform]\r\nScore1=5\r\n");
}

TEST(IniText, ValuesMayHoldEqualsSignsAndBrackets)
{
    IniText ini;
    ini.setValue("mainform", "Name1", "[A=B]");
    EXPECT_EQ(IniText::parse(ini.text()).value("mainform", "Name1"), "[A=B]");
}

class IniFolder : public testing::Test {
protected:
    QTemporaryDir dir;
    std::string folder() const { return dir.path().toStdString(); }
    void write(const std::string& name, const std::string& bytes) const
    {
        // The stream is a temporary, closed at the end of the statement, so the bytes are in the
        // file before a test reads it.
        std::ofstream(folder() + "/" + name, std::ios::binary) << bytes;
    }
};

TEST_F(IniFolder, FindsTheFileWhateverTheCaseOfItsName)
{
    write("Fq33.INI", "[mainform]\r\nScore1=42\r\n");
    const TIniFile ini(folder(), "fq33.ini");
    EXPECT_EQ(ini.text().value("mainform", "score1"), "42");
    EXPECT_EQ(ini.path(), folder() + "/Fq33.INI");
}

TEST_F(IniFolder, EverySpellingFindsTheSameOneOfSeveralFiles)
{
    write("fq33.ini", "[mainform]\r\nScore1=1\r\n");
    write("FQ33.INI", "[mainform]\r\nScore1=2\r\n");
    const UniqueFd fd(::open(folder().c_str(), O_RDONLY | O_DIRECTORY));
    // Even an exact match does not win: asking for fq33.ini still gives FQ33.INI.
    EXPECT_EQ(findNameNoCase(fd.get(), "fq33.ini"), "FQ33.INI");
    EXPECT_EQ(findNameNoCase(fd.get(), "Fq33.INI"), "FQ33.INI");
}

TEST_F(IniFolder, MissingFileOrFolderReadsAsEmpty)
{
    EXPECT_EQ(TIniFile(folder(), "fq33.ini").text().text(), "");
    EXPECT_EQ(TIniFile(folder() + "/nowhere", "fq33.ini").text().text(), "");
}

TEST_F(IniFolder, SymlinkFolderOrOversizeFileIsNotRead)
{
    write("target.ini", "[mainform]\r\nScore1=9\r\n");
    // The link's target is a readable ini file, so the refusal is for the link itself.
    ASSERT_TRUE(QFile::link(dir.filePath("target.ini"), dir.filePath("fq33.ini")));
    EXPECT_THROW(TIniFile(folder(), "fq33.ini"), IniReadError);

    QFile::remove(dir.filePath("fq33.ini"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("FQ33.ini"));
    EXPECT_THROW(TIniFile(folder(), "fq33.ini"), IniReadError);

    // The folder has to go first, since its name matches fq33.ini as well.
    ASSERT_TRUE(QDir(dir.path()).rmdir("FQ33.ini"));
    write("fq33.ini", std::string(kMaxIniFileBytes + 1, 'x'));
    try {
        TIniFile ini(folder(), "fq33.ini");
        FAIL() << "an oversize file was read";
    } catch (const IniReadError& e) {
        // The exception's text is the path alone.
        EXPECT_EQ(e.what(), folder() + "/fq33.ini");
    }
}

} // namespace
