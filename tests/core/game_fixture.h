#pragma once

#include "common/fake_platform.h"

#include "core/geometry.h"
#include "core/sound_cues.h"
#include "window/components/picture.h"

#include <QList>
#include <gtest/gtest.h>
#include <memory>

// A shown window on fake platform services, with empty list files so that
// start-up reports nothing, and with marked cues.
// Gives the window a sound list whose ten cues can be told apart by their
// bytes, whatever the embedded sounds are.
void useMarkedCues(TMainForm& form);

// A failed check names the cue, not its bytes.
void PrintTo(Cue cue, std::ostream* out);

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;

    TImage* fly(int n) const;
    QList<Cue> cuesPlayed() const; // in playing order
    // Leaves every fly at the start height except the given ones at `top`.
    void placeFlies(std::initializer_list<int> flies, int top);
    // One race tick in which fly `n`, and no other, crosses the winning line.
    void tickWithWinner(int n);
    // Start, then a tick in which fly `n` wins.
    void raceWonBy(int n);

    FakePlatform fake;
    std::unique_ptr<TMainForm> form;
};
