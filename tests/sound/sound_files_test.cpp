/*
 * Checks how a sound's name is turned into bytes: readSoundFile goes through a list of folders in
 * order and gives the contents of the first usable file, or nothing. The tests write "w" into the
 * working folder and "d" into the data folder, so the byte that comes back tells which folder was
 * read. Two tables feed the parameterized tests, one of plain lookups and one of planted entries
 * that must give way to the data folder's file.
 */
#include "common/fake_platform.h"
#include "platform/install_layout.h"
#include "platform/sound/sound_files.h"
#include "platform/sound/wave_data.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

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

class TwoFolders : public testing::Test {
protected:
    // Both folders are made afresh for each test and removed with the fixture, so no case sees
    // another's files.
    QTemporaryDir work;
    QTemporaryDir data;
    QStringList folders() const { return { work.path(), data.path() }; }
};

class SoundFileLookup : public TwoFolders, public testing::WithParamInterface<LookupCase> {};

TEST_P(SoundFileLookup, FindsTheFileInTheFirstFolderThatHasIt)
{
    const LookupCase& c = GetParam();
    if (c.inWorkingFolder)
        writeFile(work.filePath("drumroll.wav"), "w");
    if (c.inDataFolder)
        writeFile(data.filePath("drumroll.wav"), "d");
    const QByteArray expected = QLatin1String(c.expectedFolder) == "work" ? "w"
        : QLatin1String(c.expectedFolder) == "data"                       ? "d"
                                                                          : "";
    // The bound of 64 is far above the one-byte files, so it plays no part here; only the order of
    // the folders decides.
    EXPECT_EQ(readSoundFile("drumroll.wav", folders(), 64), expected);
}

INSTANTIATE_TEST_SUITE_P(SoundFiles, SoundFileLookup, testing::ValuesIn(lookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TwoFolders, PassesOverAFolderOfThatNameAndAMissingFolder)
{
    // The name exists in the working folder but as a directory, so finding the name is not enough
    // to end the search.
    ASSERT_TRUE(QDir(work.path()).mkdir("drumroll.wav"));
    writeFile(data.filePath("drumroll.wav"), "d");
    EXPECT_EQ(readSoundFile("drumroll.wav", { work.filePath("gone"), work.path(), data.path() }, 64), "d");
}

// What a player may plant at the name in the working folder: none is read,
// and none takes more than a moment; the data folder's file plays instead.
struct PlantedSound {
    const char* name;
    // Returns void because the ASSERT macros used inside leave their function with a plain return.
    std::function<void(const QString& at)> plant;
};

const PlantedSound plantedSounds[] = {
    { "symlink_to_pagemap", [](const QString& at) { ASSERT_TRUE(QFile::link("/proc/self/pagemap", at)); } },
    { "symlink_to_dev_zero", [](const QString& at) { ASSERT_TRUE(QFile::link("/dev/zero", at)); } },
    { "symlink_to_a_wave_file",
      [](const QString& at) {
          // The target is an ordinary readable file, so this case fails if links are followed at
          // all, not just links to devices.
          writeFile(at + ".real", "r");
          ASSERT_TRUE(QFile::link(at + ".real", at));
      } },
    { "fifo", [](const QString& at) { ASSERT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0666), 0); } },
    { "larger_than_the_bound",
      [](const QString& at) {
          writeFile(at, "w");
          // One byte over the bound, the smallest size that must be refused.
          ASSERT_EQ(::truncate(QFile::encodeName(at).constData(), maxWaveBytes + 1), 0); // sparse
      } },
};

class PlantedDrumRoll : public TwoFolders, public testing::WithParamInterface<PlantedSound> {};

TEST_P(PlantedDrumRoll, IsPassedOverQuickly)
{
    GetParam().plant(work.filePath("drumroll.wav"));
    writeFile(data.filePath("drumroll.wav"), "d");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(readSoundFile("drumroll.wav", folders(), maxWaveBytes), "d");
    // With no second folder to fall back on, the result must be empty rather than part of what was
    // planted.
    EXPECT_EQ(readSoundFile("drumroll.wav", { work.path() }, maxWaveBytes), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "it read what it should not";
}

INSTANTIATE_TEST_SUITE_P(SoundFiles, PlantedDrumRoll, testing::ValuesIn(plantedSounds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundFiles, LooksInTheGamesWorkingFolderThenItsOwnDataFolders)
{
    EXPECT_EQ(soundFolders("/home/anne/games"),
              QStringList { "/home/anne/games" } + InstallLayout::ofRunningProgram().dataFolders());
}

} // namespace
