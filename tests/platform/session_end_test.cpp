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

struct SignalCase {
    const char* what;
    int delayMs; // after the game has taken the signal over
};

void PrintTo(const SignalCase& c, std::ostream* os)
{
    *os << c.what;
}

class SignalAtStartUp : public testing::TestWithParam<SignalCase> {};

TEST_P(SignalAtStartUp, LeavesBothListsAsACleanCloseWould)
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
    QThread::msleep(GetParam().delayMs);
    ::kill(pid_t(game.processId()), SIGTERM);

    ASSERT_TRUE(game.waitForFinished(10000)) << "the game did not end";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(work.filePath("flies.pkg")));
    EXPECT_EQ(readFile(work.filePath("flies.pkg")), "");
    EXPECT_EQ(readFile(work.filePath("flies.pgk")), "ANN\r\nBOB\r\n");
}

INSTANTIATE_TEST_SUITE_P(Game, SignalAtStartUp, testing::Values(
    SignalCase { "at once", 0 },
    SignalCase { "while the first error box is shown", 1500 }),
    [](const auto& info) { return info.index ? "WhileTheErrorBoxIsShown" : "AtOnce"; });

} // namespace
