#pragma once

#include <string>

// One run of a program that carries the first-frame probe.
struct ChildRun {
    double startupMs = 0;   // from just before the spawn to its first painted frame
    double loadedMs = 0;    // from just before the spawn to QApplication, every library loaded
    double peakMb = 0;      // peak resident memory (the kernel's high-water mark)
    double loadedMb = 0;    // resident memory at QApplication
    double idleCpuMs = 0;   // CPU used while idle for idleMs
    int idleMs = 0;
};

// Starts `program` in `workDir` and waits for its report; throws
// std::runtime_error when it fails, or reports nothing within a while.
ChildRun runChild(const std::string& program, const std::string& workDir, int idleMs);
