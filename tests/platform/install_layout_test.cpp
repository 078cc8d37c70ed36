// Where the game finds its own files: from its program's folder only.
#include "common/fake_platform.h"
#include "platform/build_config.h"
#include "platform/install_layout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Plants small program trees in a temporary folder and checks which paths InstallLayout gives for
// a program's folder. The fixture's tests make executables with program() and compare the answers
// with the paths that program() and folder() return, so both must spell a path the same way. The
// last test stands outside the fixture and asks about the real build folder, so the built writer
// and drumroll.wav must be there.
class InstallLayoutTest : public testing::Test {
protected:
    // Makes an executable file at a path under the test's folder.
    QString program(const QString& relative) const
    {
        // Cleaned like the paths in folder(), so that a relative part with .. in it still compares
        // equal.
        const QString path = QDir::cleanPath(root.filePath(relative));
        QDir().mkpath(QFileInfo(path).path());
        writeFile(path, "#!/bin/sh\n");
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QString folder(const QString& relative) const { return QDir::cleanPath(root.filePath(relative)); }

    QTemporaryDir root;
};

TEST_F(InstallLayoutTest, ABuildUsesTheWriterBesideItsProgram)
{
    program("build/tollivane");
    const QString own = program("build/tollivane-board");
    // A writer in another build folder, which must not be chosen.
    program("other/build/tollivane-board");
    program(QStringLiteral("usr/bin/" TOLLIVANE_HELPER_FROM_BINDIR));
    EXPECT_EQ(InstallLayout(folder("build")).boardWriter(), own);
}

TEST_F(InstallLayoutTest, AnInstalledGameUsesTheWriterInstalledWithIt)
{
    const QString installed = program(QStringLiteral("usr/bin/" TOLLIVANE_HELPER_FROM_BINDIR));
    program("usr/bin/tollivane");
    program("opt/bin/" TOLLIVANE_HELPER_FROM_BINDIR);
    EXPECT_EQ(InstallLayout(folder("usr/bin")).boardWriter(), installed);
    EXPECT_EQ(InstallLayout(folder("usr/bin")).dataFolders().last(),
              folder(QStringLiteral("usr/bin/" TOLLIVANE_DATA_FROM_BINDIR)));
    EXPECT_EQ(InstallLayout(folder("usr/bin")).soundModules().last(),
              folder(QStringLiteral("usr/bin/" TOLLIVANE_MODULE_FROM_BINDIR "/tollivane-sound.so")));
}

TEST_F(InstallLayoutTest, NoWriterOfItsOwnMeansNoWriter)
{
    program("build/tollivane");
    // The name is right, but the file is not given the execute permission that program() sets.
    writeFile(folder("build/tollivane-board"), "not a program");
    EXPECT_EQ(InstallLayout(folder("build")).boardWriter(), QString());
}

TEST(InstallLayout, TheRealBuildFindsItsOwnFilesBesideItsProgram)
{
    const InstallLayout build(QStringLiteral(TOLLIVANE_BINARY_DIR));
    EXPECT_EQ(build.boardWriter(), QStringLiteral(TOLLIVANE_BINARY_DIR "/tollivane-board"));
    EXPECT_EQ(build.soundModules().first(), QStringLiteral(TOLLIVANE_BINARY_DIR "/tollivane-sound.so"));
    EXPECT_TRUE(QFile::exists(QDir(build.dataFolders().first()).filePath("drumroll.wav")));
}

} // namespace
