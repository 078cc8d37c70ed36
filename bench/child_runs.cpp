#include "child_runs.h"

#include "process_clock.h"

#include <cerrno>
#include <fcntl.h>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kReportTimeoutMs = 30000;

[[noreturn]] void fail(const std::string& program, const std::string& why)
{
    throw std::runtime_error(program + ": " + why);
}

// Reads the child's output until it closes it; false when time runs out.
bool readAll(int fd, std::string& out)
{
    char buffer[4096];
    for (;;) {
        pollfd p { fd, POLLIN, 0 };
        const int ready = poll(&p, 1, kReportTimeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return true;
        out.append(buffer, std::size_t(n));
    }
}

} // namespace

ChildRun runChild(const std::string& program, const std::string& workDir, int idleMs)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        fail(program, std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    const std::string idle = std::to_string(idleMs);
    setenv("TOLLIVANE_BENCH_IDLE_MS", idle.c_str(), 1);

    char* argv[] = { const_cast<char*>(program.c_str()), nullptr };
    pid_t pid = 0;
    const long long spawnedNs = nowNs(CLOCK_MONOTONIC);
    const int spawnError = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawnError != 0) {
        close(pipeFds[0]);
        fail(program, std::strerror(spawnError));
    }

    std::string output;
    const bool finished = readAll(pipeFds[0], output);
    close(pipeFds[0]);
    if (!finished)
        kill(pid, SIGKILL);
    int status = 0;
    rusage usage {};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!finished)
        fail(program, "no first frame within " + std::to_string(kReportTimeoutMs / 1000) + " s");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(program, "ended abnormally (status " + std::to_string(status) + ")");

    long long appNs = 0, appRssKb = 0, frameNs = 0, idleCpuNs = 0;
    int reportedIdleMs = 0;
    const std::size_t line = output.find("bench: ");
    if (line == std::string::npos
        || std::sscanf(output.c_str() + line,
                       "bench: app_ns=%lld app_rss_kb=%lld frame_ns=%lld idle_ms=%d idle_cpu_ns=%lld", &appNs,
                       &appRssKb, &frameNs, &reportedIdleMs, &idleCpuNs) != 5)
        fail(program, "printed no report");

    ChildRun run;
    run.startupMs = double(frameNs - spawnedNs) / 1e6;
    run.loadedMs = double(appNs - spawnedNs) / 1e6;
    run.loadedMb = double(appRssKb) / 1024.0;
    run.peakMb = double(usage.ru_maxrss) / 1024.0; // ru_maxrss is VmHWM, in KiB
    run.idleCpuMs = double(idleCpuNs) / 1e6;
    run.idleMs = reportedIdleMs;
    return run;
}
