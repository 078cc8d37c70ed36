#pragma once

#include <cstdio>
#include <ctime>

// A clock's reading in nanoseconds: CLOCK_MONOTONIC for wall time (the same
// across processes), CLOCK_PROCESS_CPUTIME_ID for this process's CPU time.
inline long long nowNs(clockid_t clock)
{
    timespec t {};
    clock_gettime(clock, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// A figure of this process's /proc/self/status, in KiB: "VmRSS" (resident
// memory now) or "VmHWM" (its peak).
inline long long statusKb(const char* name)
{
    long long kb = 0;
    char pattern[32];
    std::snprintf(pattern, sizeof pattern, "%s: %%lld kB", name);
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, pattern, &kb) == 1)
                break;
        std::fclose(status);
    }
    return kb;
}

inline long long residentKb()
{
    return statusKb("VmRSS");
}
