#pragma once

#include <unistd.h>

// While it lives, the process works as an ordinary user, so that file modes
// bind it as they bind a player; run as root the tests would write anywhere.
// Run as an ordinary user it changes nothing. The saved ids stay root's, so
// the end of its life takes the privileges back.
class Unprivileged {
public:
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

private:
    static constexpr uid_t kNobody = 65534;
    const bool wasRoot;
};
