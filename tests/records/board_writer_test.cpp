// The board writer as a program: what it refuses, with the exit status the
// game turns into its message. (What it writes is the locked step tested in
// board_store_test.cpp; board_entry_test.cpp runs it for real.)
#include "records/board_store.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const std::string kWriter = TOLLIVANE_BINARY_DIR "/tollivane-board";

// Its arguments as bytes, so that they need not be text.
int runWriter(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv { const_cast<char*>(kWriter.c_str()) };
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    char* noEnvironment[] = { nullptr };
    pid_t pid = 0;
    if (::posix_spawn(&pid, kWriter.c_str(), nullptr, nullptr, argv.data(), noEnvironment) != 0)
        return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

} // namespace
