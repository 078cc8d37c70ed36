#include "records/board_entry.h"

#include "board/board_store.h"
#include "platform/game_error.h"
#include "platform/ini_file.h"
#include "platform/responsive_wait.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <memory>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// What the step that was waited for said, or nothing when it cannot be
// known: the writer was ended by a signal, answered what it never says, or
// outlived the wait.
using Answer = std::optional<EntryOutcome>;

Answer outcomeOfStatus(int status)
{
    if (!WIFEXITED(status))
        return std::nullopt;
    switch (WEXITSTATUS(status)) {
    case int(EntryOutcome::Written):
    case int(EntryOutcome::InvalidScore):
    case int(EntryOutcome::Rejected):
    case int(EntryOutcome::CannotWrite):
    case int(EntryOutcome::NameTooLong):
        return EntryOutcome(WEXITSTATUS(status));
    default:
        return std::nullopt;
    }
}

// How many lines of the board file are the entry; -1 when it cannot be read.
int timesOnBoard(const std::string& folder, const BoardEntry& entry)
{
    try {
        const Board board = readBoard(TIniFile(folder, kBoardFileRead).text());
        const BoardLine line { std::to_string(entry.score), entry.name, entry.races };
        return int(std::count(board.begin(), board.end(), line));
    } catch (const IniReadError&) {
        return -1;
    }
}

// Writers that outlived the wait: never killed, since they may be past
// their point of no return, and reaped once they have ended.
std::vector<pid_t>& writersLeftRunning()
{
    static std::vector<pid_t> pids;
    return pids;
}

void reapWritersLeftRunning()
{
    std::erase_if(writersLeftRunning(), [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

// The writer with nothing of the game's: no environment, no terminal input,
// the default signal mask and dispositions. Its arguments are the score,
// the name and the races; its exit status is the outcome.
pid_t startBoardWriter(const std::string& program, const ScreenedEntry& screened)
{
    const BoardEntry& entry = screened.entry();
    const std::string score = std::to_string(entry.score);
    char* argv[] = { const_cast<char*>(program.c_str()), const_cast<char*>(score.c_str()),
                     const_cast<char*>(entry.name.c_str()), const_cast<char*>(entry.races.c_str()), nullptr };
    char* noEnvironment[] = { nullptr };
    posix_spawn_file_actions_t files;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    if (::posix_spawn(&pid, program.c_str(), &files, &attributes, argv, noEnvironment) != 0)
        pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

Answer runBoardWriter(const std::string& program, const ScreenedEntry& entry, QWidget* busy)
{
    reapWritersLeftRunning();
    const pid_t writer = startBoardWriter(program, entry);
    if (writer < 0)
        return EntryOutcome::CannotWrite; // it never ran
    int status = -1; // no exit status, if it cannot be had
    const bool finished = waitResponsively(busy, kBoardEntryWait, [&](int ms) {
        for (;;) {
            if (::waitpid(writer, &status, WNOHANG) != 0)
                return true;
            if (ms <= 0)
                return false;
            const int step = std::min(ms, 5);
            ::usleep(useconds_t(step) * 1000);
            ms -= step;
        }
    });
    if (finished)
        return outcomeOfStatus(status);
    writersLeftRunning().push_back(writer);
    return std::nullopt;
}

// The same step in this process, on a thread that the window does not wait
// for beyond the limit. The thread and the window agree on who decides:
// the thread, once it reaches its point of no return, or the window, once
// it gives up first, and then the board is not replaced.
Answer enterInProcess(const std::string& folder, const ScreenedEntry& entry, QWidget* busy)
{
    enum Decision { Open, Replacing, GivenUp };
    const auto decision = std::make_shared<std::atomic<Decision>>(Open);
    std::packaged_task<EntryOutcome()> task([folder, entry, decision] {
        return enterOnBoard(folder, entry, [&decision] {
            Decision open = Open;
            return decision->compare_exchange_strong(open, Replacing);
        });
    });
    std::future<EntryOutcome> outcome = task.get_future();
    std::thread(std::move(task)).detach();
    const auto done = [&outcome](int ms) {
        return outcome.wait_for(std::chrono::milliseconds(ms)) == std::future_status::ready;
    };
    if (waitResponsively(busy, kBoardEntryWait, done))
        return outcome.get();
    Decision open = Open;
    if (decision->compare_exchange_strong(open, GivenUp))
        return EntryOutcome::CannotWrite; // the thread will leave the board as it is
    // Past its point of no return the step only syncs and renames.
    if (waitResponsively(busy, kBoardEntryWait, done))
        return outcome.get();
    return std::nullopt;
}

EntryOutcome enterScreened(const QString& writer, const QString& folder, const ScreenedEntry& entry, QWidget* busy)
{
    const std::string boardFolder = folder.toStdString();
    const int timesBefore = timesOnBoard(boardFolder, entry.entry());
    const Answer answer = writer.isEmpty() ? enterInProcess(boardFolder, entry, busy)
                                           : runBoardWriter(writer.toStdString(), entry, busy);
    if (answer)
        return *answer;
    // In doubt, what the file holds is the answer.
    const bool onBoardNow = timesBefore >= 0 && timesOnBoard(boardFolder, entry.entry()) > timesBefore;
    return onBoardNow ? EntryOutcome::Written : EntryOutcome::CannotWrite;
}

} // namespace

void enterScoreOnBoard(const QString& writer, const QString& folder, const BoardEntry& entry, QWidget* busy)
{
    // What the board does not take is told at once, and a name too long for
    // it is never passed on.
    const auto screened = screenEntry(entry);
    const auto* refused = std::get_if<EntryOutcome>(&screened);
    switch (refused ? *refused : enterScreened(writer, folder, std::get<ScreenedEntry>(screened), busy)) {
    case EntryOutcome::Written:
        return;
    case EntryOutcome::InvalidScore:
        throw InvalidScoreText();
    case EntryOutcome::NameTooLong:
        throw GameError(QStringLiteral("Name too long for the top scores board"));
    case EntryOutcome::Rejected:
        throw GameError(QStringLiteral("Entry not valid for the top scores board"));
    case EntryOutcome::CannotWrite:
        break;
    }
    throw GameError(QStringLiteral("Unable to write to %1")
                        .arg(QString::fromStdString(boardFilePath(folder.toStdString()))));
}
