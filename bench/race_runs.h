#pragma once

#include "common/fake_platform.h"
#include "platform/sound_module.h"

#include <QObject>
#include <memory>
#include <vector>

class QRadioButton;
class TMainForm;

// The CPU of races run at the race timer's pace, each tick with the repaint
// of what it moved.
struct TickCost {
    double usPerTick = 0;
    double coreShare = 0;     // CPU over the races' wall time, in % of a core
    double paintsPerTick = 0; // paint events that the ticks caused, on average
    int ticks = 0;
};

// The lengths of many races at one speed, timed by the race timer's ticks.
struct RaceLengths {
    double medianMs = 0;
    double p5Ms = 0;
    double p95Ms = 0;
    int races = 0;
};

// Counts the paint events the application delivers while counting is on.
class PaintCounter : public QObject {
public:
    bool counting = false;
    long long paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

struct StepCost {
    double ms = 0; // wall-clock
    double mb = 0; // resident memory added
};

// Where the game's start-up goes after QApplication, each step measured on
// its own in this process.
struct StartupSteps {
    StepCost pictures;   // making the wall, the fly and the spider pictures
    StepCost form;       // making the window and its controls
    StepCost firstShow;  // show() to the window exposed and painted
    StepCost firstSound; // after start-up: the sound module loaded, output devices found
};

// A shown game window whose races the benchmark drives: at the race timer's
// pace for their cost, or tick by tick with no waiting for their lengths.
class RaceBench {
public:
    RaceBench();
    ~RaceBench();

    const StartupSteps& startupSteps() const { return steps; }
    int intervalMs() const; // of the race timer, as the platform delivers it
    TickCost tickCost(int races);
    RaceLengths raceLengths(QRadioButton* TMainForm::*speed, int races);
    // Wakes the spider for the rest of the run: it cannot be put to sleep again.
    void wakeSpider();
    int boxesShown() const; // messages and errors, which a benchmark run should not cause

private:
    // Start, every tick to the winner, then Reset; returns the ticks.
    int pacedRace();
    int unpacedRace();

    StartupSteps steps;
    // The tests' fake platform: silent, every box closed at once, and a clock
    // the benchmark moves on by one interval per race tick, as the system's
    // would in a real race (the race mixes it into its random state on every
    // tick). The process id and time of day are real, so every run is a new one.
    FakePlatform fake;
    SoundModulePlayer soundModule; // the game's own, measured apart from the window
    PaintCounter counter;
    std::unique_ptr<TMainForm> form;
};
