#pragma once

#include <sys/stat.h>
#include <unistd.h>

// While it lives, the process works as an ordinary user, so that file modes
// bind it as they bind a player; run as root the tests would write anywhere.
// Run as an ordinary user it changes nothing: that user is the player. The
// saved ids stay root's, so the end of its life takes the privileges back.
class Unprivileged {
public:
    static constexpr uid_t kNobody = 65534;

    Unprivileged() : wasRoot(::geteuid() == 0)
    {
        if (wasRoot) {
            [[maybe_unused]] const int g = ::setresgid(kNobody, kNobody, 0);
            [[maybe_unused]] const int u = ::setresuid(kNobody, kNobody, 0);
        }
    }
    ~Unprivileged()
    {
        if (wasRoot) {
            [[maybe_unused]] const int u = ::setresuid(0, 0, 0);
            [[maybe_unused]] const int g = ::setresgid(0, 0, 0);
        }
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

    // Gives a path to the user an Unprivileged scope works as: nobody when
    // the tests run as root; run as an ordinary user, the path is already
    // that user's own.
    static bool giveToPlayer(const char* path)
    {
        return ::geteuid() != 0 || ::chown(path, kNobody, kNobody) == 0;
    }

private:
    const bool wasRoot;
};
