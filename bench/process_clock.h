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

// This process's resident memory now (VmRSS), in KiB.
inline long long residentKb()
{
    long long kb = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmRSS: %lld kB", &kb) == 1)
                break;
        std::fclose(status);
    }
    return kb;
}
