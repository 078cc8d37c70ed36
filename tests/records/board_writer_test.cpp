// The board writer as a program: what it refuses, with the exit status the
// game turns into its message, and that no one who can reach it may stop it
// while it holds the lock. (What it writes is the locked step tested in
// board_store_test.cpp; board_entry_test.cpp runs it for real.)
#include "board_files.h"

#include "board/board_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <spawn.h>
#include <string>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

const std::string kWriter = TOLLIVANE_BINARY_DIR "/tollivane-board";

// Starts the writer with its arguments as bytes, so that they need not be
// text; -1 when it cannot be started.
pid_t startWriter(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv { const_cast<char*>(program.c_str()) };
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    char* noEnvironment[] = { nullptr };
    pid_t pid = 0;
    return ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), noEnvironment) == 0 ? pid : -1;
}

int exitStatusOf(pid_t pid)
{
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int runWriter(const std::vector<std::string>& arguments)
{
    return exitStatusOf(startWriter(kWriter, arguments));
}

struct RefusalCase {
    const char* what;
    std::vector<std::string> arguments;
    EntryOutcome outcome;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.what;
}

class BoardWriterProgram : public testing::TestWithParam<RefusalCase> {
protected:
    void SetUp() override
    {
        if (::access(kWriter.c_str(), X_OK) != 0)
            GTEST_SKIP() << "tollivane-board is not built";
    }
};

TEST_P(BoardWriterProgram, RefusesWhatNoGameSends)
{
    EXPECT_EQ(runWriter(GetParam().arguments), int(GetParam().outcome));
}

INSTANTIATE_TEST_SUITE_P(Board, BoardWriterProgram, testing::Values(
    RefusalCase { "no arguments", {}, EntryOutcome::Rejected },
    RefusalCase { "no races", { "12000", "ANNE" }, EntryOutcome::Rejected },
    RefusalCase { "a folder too", { "12000", "ANNE", "10", "/tmp/elsewhere" }, EntryOutcome::Rejected },
    RefusalCase { "a score that is not a number", { "12x", "ANNE", "10" }, EntryOutcome::Rejected },
    RefusalCase { "a score past 32 bits", { "99999999999", "ANNE", "10" }, EntryOutcome::Rejected },
    RefusalCase { "a line break in the name", { "12000", "ANNE\nScore1=99999", "10" }, EntryOutcome::Rejected },
    RefusalCase { "a control character in the name", { "12000", "AN\x1bNE", "10" }, EntryOutcome::Rejected },
    RefusalCase { "a name that is not UTF-8", { "12000", "M\xFCLLER", "10" },
                  EntryOutcome::Rejected },
    RefusalCase { "races with a section", { "12000", "ANNE", "10\r\n[other]" }, EntryOutcome::Rejected },
    RefusalCase { "races below 0", { "12000", "ANNE", "-1" }, EntryOutcome::Rejected },
    RefusalCase { "races above 100", { "12000", "ANNE", "101" }, EntryOutcome::Rejected },
    RefusalCase { "races not a number", { "12000", "ANNE", "abc" }, EntryOutcome::Rejected },
    RefusalCase { "races with a key", { "12000", "ANNE", "x=[y]" }, EntryOutcome::Rejected },
    RefusalCase { "a name too long for the board", { "12000", std::string(300, 'A'), "10" },
                  EntryOutcome::NameTooLong }));

const std::vector<std::string> kEntry { "12345", "ANNE", "10" };

// The writer at work on the build's own board, held up at the lock, which
// the test holds until the writer's caller has tried to stop it.
class WriterAtWork : public BuildsOwnBoard {
protected:
    void SetUp() override
    {
        if (::access(kWriter.c_str(), X_OK) != 0)
            GTEST_SKIP() << "tollivane-board is not built";
        BuildsOwnBoard::SetUp();
    }
    // The lock as the install makes it, for `owner`, held by the test.
    void holdTheLock(uid_t owner)
    {
        lock = ::open((path() + "/fq33.lock").c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0660);
        ASSERT_GE(lock, 0);
        ASSERT_EQ(::fchown(lock, owner, owner), 0);
        ASSERT_EQ(::fchmod(lock, kBoardLockMode), 0);
        ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    }
    void letGoOfTheLock() { ::close(lock); }
    void expectTheEntryOnTheBoard()
    {
        EXPECT_EQ(readBoard(TIniFile(path(), kBoardFileRead).text())[0], (BoardLine { "12345", "ANNE", "10" }));
    }

    int lock = -1;
};

// The build's writer in a folder of the test's own, owned by `owner`,
// set-user-id and set-group-id: the test's own install.
class InstalledWriter {
public:
    explicit InstalledWriter(uid_t owner)
    {
        EXPECT_TRUE(QFile::copy(QString::fromStdString(kWriter), dir.filePath("tollivane-board")));
        EXPECT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
        EXPECT_EQ(::chown(program().c_str(), owner, owner), 0);
        EXPECT_EQ(::chmod(program().c_str(), 06755), 0);
    }
    std::string program() const { return dir.filePath("tollivane-board").toStdString(); }

private:
    QTemporaryDir dir;
};

void sendByte(int fd)
{
    [[maybe_unused]] const ssize_t n = ::write(fd, "x", 1);
}

void awaitByte(int fd)
{
    char byte;
    [[maybe_unused]] const ssize_t n = ::read(fd, &byte, 1);
}

constexpr useconds_t kWhileItWaits = 300'000;
// The exit status of a caller that managed to stop its writer.
constexpr int kStopped = 100;

TEST_F(WriterAtWork, ItsCallerCannotStopItWhileItHoldsTheLock)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the writer is made set-user-id for a user of its own and run by another";
    constexpr uid_t kWritersOwn = 64101; // the games of this install
    constexpr uid_t kPlayer = 65534;
    const InstalledWriter writer(kWritersOwn);
    ASSERT_EQ(::chown(path().c_str(), kWritersOwn, kWritersOwn), 0);
    ASSERT_EQ(::chmod(path().c_str(), 0755), 0);
    holdTheLock(kWritersOwn);

    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t player = ::fork();
    if (player == 0) {
        // A player's game, which runs the writer and then tries to stop it
        // as long as it may hold the lock.
        ::close(lock); // a copy would hold it too
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kPlayer, kPlayer, kPlayer) != 0
            || ::setresuid(kPlayer, kPlayer, kPlayer) != 0)
            ::_exit(101);
        const pid_t pid = startWriter(writer.program(), kEntry);
        awaitByte(go[0]);
        int stops = 0;
        int status = -1;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBoardWriterBound);
        while (std::chrono::steady_clock::now() < giveUp && ::waitpid(pid, &status, WNOHANG) == 0) {
            stops += ::kill(pid, SIGSTOP) == 0;
            stops += ::kill(pid, SIGTSTP) == 0;
            ::usleep(1000);
        }
        if (stops) {
            ::kill(pid, SIGCONT);
            ::_exit(kStopped);
        }
        ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 102);
    }
    ::usleep(kWhileItWaits);
    sendByte(go[1]);
    ::usleep(kWhileItWaits); // tried while it waits for the lock, then while it holds it
    letGoOfTheLock();
    EXPECT_EQ(exitStatusOf(player), int(EntryOutcome::Written));
    expectTheEntryOnTheBoard();
}

TEST_F(WriterAtWork, CtrlZAtItsTerminalDoesNotStopIt)
{
    holdTheLock(::geteuid());
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    const std::string terminalName = ::ptsname(terminal);

    const pid_t shell = ::fork();
    if (shell == 0) {
        // A shell on that terminal runs the writer as its foreground job.
        ::close(lock);
        ::setsid();
        const int tty = ::open(terminalName.c_str(), O_RDWR);
        if (tty < 0 || ::ioctl(tty, TIOCSCTTY, 0) != 0)
            ::_exit(101);
        const pid_t job = ::fork();
        if (job == 0) {
            ::setpgid(0, 0);
            for (int fd = 0; fd <= 2; ++fd)
                ::dup2(tty, fd);
            char* argv[] = { const_cast<char*>(kWriter.c_str()), const_cast<char*>(kEntry[0].c_str()),
                             const_cast<char*>(kEntry[1].c_str()), const_cast<char*>(kEntry[2].c_str()), nullptr };
            char* noEnvironment[] = { nullptr };
            ::execve(kWriter.c_str(), argv, noEnvironment);
            ::_exit(102);
        }
        ::setpgid(job, job);
        std::signal(SIGTTOU, SIG_IGN);
        ::tcsetpgrp(tty, job);
        int status = 0;
        ::waitpid(job, &status, WUNTRACED);
        if (WIFSTOPPED(status)) {
            ::kill(job, SIGKILL);
            ::_exit(kStopped);
        }
        ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 103);
    }
    ::usleep(kWhileItWaits);
    const char suspend = 0x1A; // Ctrl+Z
    ASSERT_EQ(::write(terminal, &suspend, 1), 1);
    ::usleep(kWhileItWaits);
    letGoOfTheLock();
    EXPECT_EQ(exitStatusOf(shell), int(EntryOutcome::Written));
    ::close(terminal);
    expectTheEntryOnTheBoard();
}

// Held up past its bound (here by the test, which may stop its own writer),
// the writer gives up by exiting before it takes the lock, whatever its
// caller made of the alarm's signal.
TEST_F(WriterAtWork, HeldUpPastItsBoundItGivesUpAndLeavesTheLockFree)
{
    holdTheLock(::geteuid());
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(lock);
        std::signal(SIGALRM, SIG_IGN);
        sigset_t alarm;
        sigemptyset(&alarm);
        sigaddset(&alarm, SIGALRM);
        ::sigprocmask(SIG_BLOCK, &alarm, nullptr);
        std::vector<char*> argv { const_cast<char*>(kWriter.c_str()) };
        for (const std::string& argument : kEntry)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        char* noEnvironment[] = { nullptr };
        ::execve(kWriter.c_str(), argv.data(), noEnvironment);
        ::_exit(102);
    }
    ::usleep(kWhileItWaits);
    ::kill(pid, SIGSTOP);
    letGoOfTheLock();
    ::usleep(useconds_t(kBoardWriterBound.count() + 500) * 1000);
    ::kill(pid, SIGCONT);
    EXPECT_EQ(exitStatusOf(pid), int(EntryOutcome::CannotWrite));
    EXPECT_FALSE(QFile::exists(board + "/Fq33.INI"));
    const int again = ::open((path() + "/fq33.lock").c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(::flock(again, LOCK_EX | LOCK_NB), 0);
    ::close(again);
}

} // namespace
