// The players' bets, the scoring of a race and the two gestures on the top bar.
#include "window/main_form.h"

#include "core/computer_player.h"
#include "core/fly_table.h"
#include "core/game_state.h"
#include "core/points.h"
#include "core/random_generator.h"
#include "core/stakes.h"
#include "window/components/align_edit.h"
#include "window/components/color_button.h"
#include "window/components/grad_label.h"
#include "window/components/speed_button.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

// These six handlers must agree with ownerOf, by which ScoreRace picks the player whose points
// change.
void TMainForm::R1Click() { GameState(*this).setFly(Player::One, 1); }
void TMainForm::R3Click() { GameState(*this).setFly(Player::One, 3); }
void TMainForm::R5Click() { GameState(*this).setFly(Player::One, 5); }
void TMainForm::R2Click() { GameState(*this).setFly(Player::Two, 2); }
void TMainForm::R4Click() { GameState(*this).setFly(Player::Two, 4); }
void TMainForm::R6Click() { GameState(*this).setFly(Player::Two, 6); }

// Scores one finished race with the stakes starterClick chose. Timer1Timer must have set the
// winner first; with none set, every backed fly would count as a loser.
void TMainForm::ScoreRace()
{
    GameState state(*this);
    const std::optional<int> winning = state.winner();
    for (int n = 1; n <= 6; ++n) {
        const FlyRow fly = flyRow(*this, n);
        const bool won = winning == n;
        const bool backed = fly.button->isChecked();
        // Widened to 64 bits before the sign is turned, so the change cannot overflow; addPoints
        // then stops the sum at the 32-bit limits.
        if (backed)
            state.setPoints(fly.owner, addPoints(state.points(fly.owner), won ? int64_t(winpts) : -int64_t(losepts)));
        // A backed fly that lost leaves its counter untouched.
        if (won || !backed)
            state.setWins(n, state.wins(n) + (won ? 1 : 0));
    }
}

void TMainForm::ComputerPick()
{
    if (!playcomp->isChecked())
        return;
    // Replaces the generator's state, so the pick depends only on the time of day in milliseconds.
    SeedFromClock(sys.clock);
    QRadioButton* choices[] = { R2, R4, R6 };
    // The draw is 0, 1 or 2 and indexes Player 2's flies, so 1 picks fly 4.
    choices[RandomBelow(3)]->setChecked(true);
}

// Resets points, race count and win counters but leaves names, bets and the chosen number of races
// alone.
void TMainForm::setNewGameCounts()
{
    GameState state(*this);
    state.setPoints(Player::Two, stakes::kStartPoints);
    state.setPoints(Player::One, stakes::kStartPoints);
    state.setRaceNumber(0);
    addthis->setEnabled(false);
    hfame->setEnabled(false);
    for (int n = 1; n <= 6; ++n)
        state.setWins(n, 0);
}

void TMainForm::playcompClick()
{
    // Ticking the box only renames Player 2 and lets the game go on; unticking it starts the
    // counts afresh.
    if (playcomp->isChecked()) {
        GameState(*this).setName(Player::Two, kComputerName);
        return;
    }
    // After the last race of a game Start and Reset are both off; without
    // Start the new game could never begin.
    const bool afterLastRace = !racing && !starter->isEnabled() && !reset->isEnabled();
    setNewGameCounts();
    // If a race is running or waits for Reset, Start stays off, since resetClick has yet to put
    // the flies back and switch it on.
    if (afterLastRace)
        starter->setEnabled(true);
}

void TMainForm::addscoreClick()
{
    GameState state(*this);
    state.setPoints(Player::One, addPoints(state.points(Player::One), stakes::kBonus));
}

void TMainForm::windispDblClick()
{
    GameState state(*this);
    // Only Player 1's points and the race count start over; Player 2's points and the win counters
    // keep their values.
    state.setPoints(Player::One, stakes::kStartPoints);
    state.setRaceNumber(0);
}
