#pragma once

#include "common/shown_window.h"

#include "core/geometry.h"
#include "core/sound_cues.h"
#include "window/components/picture.h"

#include <QList>
#include <gtest/gtest.h>
#include <memory>

// Gives the window a sound list whose ten cues can be told apart by their
// bytes, whatever the embedded sounds are.
void useMarkedCues(TMainForm& form);

// A failed check names the cue, not its bytes.
void PrintTo(Cue cue, std::ostream* out);

// The shown window with marked cues, and the moves of a race.
class GameTest : public ShownWindow {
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
};
