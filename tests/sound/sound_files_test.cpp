#include "common/fake_platform.h"
#include "platform/install_layout.h"
#include "platform/sound/sound_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two folders, the working folder first, in which a case puts the file.
struct LookupCase {
    const char* name;
    bool inWorkingFolder;
    bool inDataFolder;
    const char* expectedFolder; // "work", "data" or "" for none
};

const LookupCase lookupCases[] = {
    { "working_folder_only", true, false, "work" },
    { "working_folder_first", true, true, "work" },
    { "data_folder_when_not_in_working_folder", false, true, "data" },
    { "in_neither", false, false, "" },
};

class SoundFileLookup : public testing::TestWithParam<LookupCase> {
protected:
    QTemporaryDir work;
    QTemporaryDir data;
    QStringList folders() const { return { work.path(), data.path() }; }
};

TEST_P(SoundFileLookup, FindsTheFileInTheFirstFolderThatHasIt)
{
    const LookupCase& c = GetParam();
    if (c.inWorkingFolder)
        writeFile(work.filePath("drumroll.wav"), "w");
    if (c.inDataFolder)
        writeFile(data.filePath("drumroll.wav"), "d");
    const QString expected = QLatin1String(c.expectedFolder) == "work" ? work.filePath("drumroll.wav")
        : QLatin1String(c.expectedFolder) == "data"                    ? data.filePath("drumroll.wav")
                                                                       : QString();
    EXPECT_EQ(findSoundFile("drumroll.wav", folders()), expected);
}

INSTANTIATE_TEST_SUITE_P(SoundFiles, SoundFileLookup, testing::ValuesIn(lookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundFileLookup, PassesOverAFolderOfThatNameAndAMissingFolder)
{
    ASSERT_TRUE(QDir(work.path()).mkdir("drumroll.wav"));
    writeFile(data.filePath("drumroll.wav"), "d");
    EXPECT_EQ(findSoundFile("drumroll.wav", { work.filePath("gone"), work.path(), data.path() }),
              data.filePath("drumroll.wav"));
}

TEST(SoundFiles, LooksInTheGamesWorkingFolderThenItsOwnDataFolders)
{
    EXPECT_EQ(soundFolders("/home/anne/games"),
              QStringList { "/home/anne/games" } + InstallLayout::ofRunningProgram().dataFolders());
}

} // namespace
