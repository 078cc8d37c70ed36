// tollivane-board: the only writer of the machine-wide board folder.
//
// Installed set-user-id and set-group-id games, so that every user's game can
// enter a score while nobody can write the folder directly. Set-user-id too,
// because the board is replaced by renaming a new file over it: with the
// group alone the new board would belong to the last player who wrote it. The game runs it as
//     tollivane-board <score> <name> <races>
// and reads the outcome from its exit status (EntryOutcome). It takes
// nothing else from its caller: not the folder (built in), not the
// environment, not the umask for what it creates. It refuses what no game
// sends (records/board_rule.h) and waits for the lock a few seconds at most.
#include "platform/build_config.h"
#include "records/board_store.h"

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

bool dropPrivileges()
{
    const gid_t group = ::getgid();
    const uid_t user = ::getuid();
    return ::setresgid(group, group, group) == 0 && ::setresuid(user, user, user) == 0;
}

EntryOutcome enter(int argc, char** argv)
{
    if (argc != 4)
        return EntryOutcome::Rejected;
    const auto score = parseWholeNumber(argv[1]);
    if (!score)
        return EntryOutcome::Rejected;
    return enterOnBoard(TOLLIVANE_SETTINGS_DIR, BoardEntry { *score, argv[2], argv[3] });
}

} // namespace

int main(int argc, char** argv)
{
    keepStandardStreamsOpen();
    const EntryOutcome outcome = enter(argc, argv);
    if (!dropPrivileges())
        return int(EntryOutcome::CannotWrite);
    return int(outcome);
}
