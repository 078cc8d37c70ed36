// tollivane-board: the only writer of the machine-wide board folder.
//
// Installed set-user-id and set-group-id games, so that every user's game can
// enter a score while nobody can write the folder directly. Set-user-id too,
// because the board is replaced by renaming a new file over it: with the
// group alone the new board would belong to the last player who wrote it;
// and because a writer that is wholly games cannot be stopped by its caller
// while it holds the lock. The game runs it as
//     tollivane-board <score> <name> <races>
// and reads the outcome from its exit status (EntryOutcome). It takes
// nothing else from its caller: not the folder (built in), not the
// environment, not the umask for what it creates, not the signal mask or
// the signals it ignores. It refuses what no game sends
// (board/board_rule.h), waits for the lock a few seconds at most and
// gives up by exiting when it cannot finish within its bound.
#include "board/board_store.h"
#include "platform/build_config.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// With a standard stream closed by the caller, the board could be opened as
// that descriptor; keep all three taken.
void keepStandardStreamsOpen()
{
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) < 0 && ::open("/dev/null", O_RDWR) != fd)
            ::_exit(int(EntryOutcome::CannotWrite));
}

// Every user and group id becomes the writer's own (its file's, when it is
// set-user-id and set-group-id), so that its caller may no longer signal it.
bool becomeTheWritersOwn()
{
    const gid_t group = ::getegid();
    const uid_t user = ::geteuid();
    return ::setresgid(group, group, group) == 0 && ::setresuid(user, user, user) == 0;
}

volatile std::sig_atomic_t pastPointOfNoReturn = 0;

// The writer's bound: before its point of no return it gives up, which
// lets go of the lock and leaves the board untouched; past it, it finishes.
void onBound(int)
{
    if (!pastPointOfNoReturn)
        ::_exit(int(EntryOutcome::CannotWrite));
}

// The terminal can still reach the writer (Ctrl+Z, Ctrl+C, a hang-up): it
// ignores all that, as a writer that runs to its end within its own bound
// tells the truth. The bound is its own alarm, which no inherited mask or
// disposition may keep away.
void keepItsOwnBound()
{
    for (int s : { SIGTSTP, SIGTTIN, SIGTTOU, SIGINT, SIGQUIT, SIGHUP, SIGPIPE })
        std::signal(s, SIG_IGN);
    struct sigaction bound {};
    bound.sa_handler = onBound;
    bound.sa_flags = SA_RESTART;
    sigemptyset(&bound.sa_mask);
    ::sigaction(SIGALRM, &bound, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::alarm(unsigned(std::chrono::ceil<std::chrono::seconds>(kBoardWriterBound).count()));
}

EntryOutcome enter(int argc, char** argv)
{
    if (argc != 4)
        return EntryOutcome::Rejected;
    const auto score = parseWholeNumber(argv[1]);
    if (!score)
        return EntryOutcome::Rejected;
    return enterOnBoard(TOLLIVANE_SETTINGS_DIR, BoardEntry { *score, argv[2], argv[3] }, [] {
        pastPointOfNoReturn = 1;
        return true;
    });
}

} // namespace

int main(int argc, char** argv)
{
    keepStandardStreamsOpen();
    if (!becomeTheWritersOwn())
        return int(EntryOutcome::CannotWrite);
    keepItsOwnBound();
    return int(enter(argc, argv));
}
