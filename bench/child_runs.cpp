#include "child_runs.h"

#include "process_clock.h"
#include "x_frame_watch.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Long enough for a start-up or a Games panel that freezes for a minute.
constexpr int kReportTimeoutMs = 120000;

[[noreturn]] void fail(const std::string& program, const std::string& why)
{
    throw std::runtime_error(program + ": " + why);
}

// The CPU of every thread of `pid`, living or ended, in nanoseconds, as
// the scheduler counts it: the process's CPU clock, read from outside. The
// kernel's utime and stime come in whole clock ticks and are sampled at
// them, too coarse for a race that runs a fraction of a millisecond every
// 35 ms; a thread's own count goes with the thread.
long long processCpuNs(pid_t pid)
{
    clockid_t clock {};
    return clock_getcpuclockid(pid, &clock) == 0 ? nowNs(clock) : 0;
}

long long field(const std::string& line, const char* name)
{
    const std::size_t at = line.find(std::string(" ") + name + "=");
    return at == std::string::npos ? -1 : std::atoll(line.c_str() + at + std::strlen(name) + 2);
}

// The probe's lines, as they come, with what the benchmark notes at each.
class Reader {
public:
    Reader(pid_t pid, long long spawnedNs, ChildRun& run) : pid(pid), spawnedNs(spawnedNs), run(run) {}

    void take(const char* data, std::size_t size)
    {
        pending.append(data, size);
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            line(pending.substr(0, end));
    }
    bool reported() const { return sawFrame || run.races > 0; }

private:
    void line(const std::string& text)
    {
        if (text.rfind("bench: ", 0) != 0)
            return;
        const std::string kind = text.substr(7, text.find(' ', 7) - 7);
        if (kind == "frame") {
            sawFrame = true;
            run.loadedMs = double(field(text, "app_ns") - spawnedNs) / 1e6;
            run.loadedMb = double(field(text, "app_rss_kb")) / 1024;
            run.startupMs = double(field(text, "frame_ns") - spawnedNs) / 1e6;
            run.frameCpuMs = double(field(text, "frame_cpu_ns")) / 1e6;
            run.framePeakMb = double(field(text, "frame_peak_kb")) / 1024;
        } else if (kind == "settled") {
            run.threads = int(field(text, "threads"));
        } else if (kind == "idle") {
            run.idleMs = int(field(text, "idle_ms"));
            run.idleCpuMs = double(field(text, "idle_cpu_ns")) / 1e6;
        } else if (kind == "games") {
            run.gamesOpenMs = double(field(text, "games_open_ns")) / 1e6;
        } else if (kind == "racing") {
            racingNs = nowNs(CLOCK_MONOTONIC);
            racingCpuNs = processCpuNs(pid);
        } else if (kind == "exit") {
            run.peakMb = double(field(text, "peak_kb")) / 1024;
        } else if (kind == "raced") {
            run.racingMs = double(nowNs(CLOCK_MONOTONIC) - racingNs) / 1e6;
            run.racingCpuMs = double(processCpuNs(pid) - racingCpuNs) / 1e6;
            run.races = int(field(text, "races"));
        }
    }

    pid_t pid;
    long long spawnedNs;
    ChildRun& run;
    std::string pending;
    bool sawFrame = false;
    long long racingNs = 0;
    long long racingCpuNs = 0;
};

// Reads the child's output until it closes it, handling the X server's
// events meanwhile; false when time runs out.
bool readAll(int fd, Reader& reader, XFrameWatch* watch)
{
    char buffer[4096];
    for (;;) {
        pollfd p[2] = { { fd, POLLIN, 0 }, { watch ? watch->fd() : -1, POLLIN, 0 } };
        const int ready = poll(p, watch ? 2 : 1, kReportTimeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        if (watch && p[1].revents)
            watch->handleEvents();
        if (!p[0].revents)
            continue;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return true;
        reader.take(buffer, std::size_t(n));
    }
}

} // namespace

ChildRun runChild(const std::string& program, const ChildTask& task, XFrameWatch* watch)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        fail(program, std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, task.workDir.c_str());
    setenv("TOLLIVANE_BENCH_IDLE_MS", std::to_string(task.idleMs).c_str(), 1);
    setenv("TOLLIVANE_BENCH_OPEN_GAMES", task.openGames ? "1" : "0", 1);
    setenv("TOLLIVANE_BENCH_RACES", std::to_string(task.races).c_str(), 1);
    if (task.scale.empty())
        unsetenv("QT_SCALE_FACTOR");
    else
        setenv("QT_SCALE_FACTOR", task.scale.c_str(), 1);
    if (watch) {
        watch->handleEvents(); // what the last program left behind
        watch->reset();
    }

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

    ChildRun run;
    Reader reader(pid, spawnedNs, run);
    const bool finished = readAll(pipeFds[0], reader, watch);
    close(pipeFds[0]);
    if (!finished)
        kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!finished)
        fail(program, "no report within " + std::to_string(kReportTimeoutMs / 1000) + " s");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(program, "ended abnormally (status " + std::to_string(status) + ")");
    if (!reader.reported())
        fail(program, "printed no report");
    if (watch && watch->firstFrameNs())
        run.serverFrameMs = double(watch->firstFrameNs() - spawnedNs) / 1e6;
    return run;
}
