#pragma once

#include <string>

class XFrameWatch;

// What a run of a program asks of its probe (bench/first_frame_probe.cpp).
struct ChildTask {
    std::string workDir;
    int idleMs = 0;         // CPU while idle, measured after start-up has settled
    bool openGames = false; // time the Games panel's opening
    int races = 0;          // then play this many races at the timer's pace
    std::string scale;      // QT_SCALE_FACTOR of the screen's pixel density (empty: the screen's own)
};

// One run of a program that carries the first-frame probe.
struct ChildRun {
    double startupMs = 0;   // from just before the spawn to its first painted frame, as the program saw it
    double serverFrameMs = 0; // the same, as the X server saw it: the window mapped and drawn (0: not seen)
    double loadedMs = 0;    // from just before the spawn to QApplication, every library loaded
    double frameCpuMs = 0;  // CPU of every thread of the process until the first frame
    int threads = 0;        // threads alive once start-up has settled
    double peakMb = 0;      // peak resident memory (VmHWM), to the program's end
    double framePeakMb = 0; // the same, to the first frame
    double loadedMb = 0;    // resident memory at QApplication
    double idleCpuMs = 0;   // CPU used while idle for idleMs
    int idleMs = 0;
    double gamesOpenMs = 0; // Games clicked to the list painted
    double racingMs = 0;    // wall time of the races
    double racingCpuMs = 0; // CPU of every thread meanwhile, read from outside (the process's CPU clock)
    int races = 0;
};

// Starts `program` with `task` and waits for its report, noting the X
// server's first frame with `watch` when given. Throws std::runtime_error
// when it fails, or reports nothing within a while.
ChildRun runChild(const std::string& program, const ChildTask& task, XFrameWatch* watch);
