// A signal while the game starts, before its window exists: the game still
// closes as its close box would, writing both lists, and says what failed.
#include "common/catches_sigterm.h"
#include "common/fake_platform.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace {

// SIGTERM as soon as the game catches it. The same while start-up's first
// error box waits is a desktop test (signal_while_a_box_shows.sh), where the
// box can be seen to show.
TEST(SignalAtStartUp, LeavesBothListsAsACleanCloseWould)
{
    QTemporaryDir work;
    // No games list: start-up reports it, on the standard error since the
    // session is ending.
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
    // The report no box could show is told once on standard error, and in the status.
    EXPECT_EQ(QString::fromLocal8Bit(game.readAllStandardError()).count("tollivane: Cannot open file flies.pkg.\n"), 1);
    EXPECT_EQ(game.exitCode(), 3);
    EXPECT_TRUE(QFile::exists(work.filePath("flies.pkg")));
    EXPECT_EQ(readFile(work.filePath("flies.pkg")), "");
    EXPECT_EQ(readFile(work.filePath("flies.pgk")), "ANN\r\nBOB\r\n");
}

// At the end of the session nobody reads a box: a list that cannot be
// written is told on the standard error and in the exit status.
TEST(SessionEnd, FailedSaveIsToldOnStandardErrorAndInTheExitStatus)
{
    QTemporaryDir work;
    writeFile(work.filePath("flies.pkg"), "old game\r\n");
    writeFile(work.filePath("flies.pgk"), "ANN\r\n");
    for (const QString& list : { work.filePath("flies.pkg"), work.filePath("flies.pgk") })
        QFile::setPermissions(list, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    QFile::setPermissions(work.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QProcess game;
    game.setWorkingDirectory(work.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", QDir::tempPath());
    game.setProcessEnvironment(environment);
    // Run as root the game could write to any folder: it runs as an
    // ordinary user.
    game.setChildProcessModifier([] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(99);
    });
    game.start(QStringLiteral(TOLLIVANE_BINARY_DIR "/tollivane"), {});
    ASSERT_TRUE(game.waitForStarted());
    for (int i = 0; i < 500 && !catchesSigterm(game.processId()); ++i)
        QThread::msleep(10);
    QThread::msleep(500);
    ::kill(pid_t(game.processId()), SIGTERM);

    ASSERT_TRUE(game.waitForFinished(10000)) << "the game did not end";
    const QString errors = QString::fromLocal8Bit(game.readAllStandardError());
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(game.exitCode(), 0) << errors.toStdString();
    EXPECT_TRUE(errors.contains("tollivane: Cannot create file flies.pkg.\n")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("tollivane: Cannot create file flies.pgk.\n")) << errors.toStdString();
    EXPECT_EQ(readFile(work.filePath("flies.pkg")), "old game\r\n");
    QFile::setPermissions(work.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
