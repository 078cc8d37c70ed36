// A signal while the game starts, before its window exists: the game still
// closes as its close box would, writing both lists.
#include "common/catches_sigterm.h"
#include "common/fake_platform.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// SIGTERM as soon as the game catches it. The same while start-up's first
// error box waits is a desktop test (signal_while_a_box_shows.sh), where the
// box can be seen to show.
TEST(SignalAtStartUp, LeavesBothListsAsACleanCloseWould)
{
    QTemporaryDir work;
    // No games list: start-up shows its error box and waits there.
    writeFile(work.filePath("flies.pgk"), "ANN\r\nBOB");
    QProcess game;
    game.setWorkingDirectory(work.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(TOLLIVANE_BINARY_DIR "/tollivane"), {});
    ASSERT_TRUE(game.waitForStarted());
    for (int i = 0; i < 500 && !catchesSigterm(game.processId()); ++i)
        QThread::msleep(10);
    ::kill(pid_t(game.processId()), SIGTERM);

    ASSERT_TRUE(game.waitForFinished(10000)) << "the game did not end";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    // The report no box could show is told on standard error and in the status.
    EXPECT_EQ(game.exitCode(), 3);
    EXPECT_TRUE(game.readAllStandardError().contains("tollivane: Cannot open file flies.pkg.\n"));
    EXPECT_TRUE(QFile::exists(work.filePath("flies.pkg")));
    EXPECT_EQ(readFile(work.filePath("flies.pkg")), "");
    EXPECT_EQ(readFile(work.filePath("flies.pgk")), "ANN\r\nBOB\r\n");
}

} // namespace
