// The race: Start, the race tick and Reset.
#include "window/main_form.h"

#include "core/fly_table.h"
#include "core/game_state.h"
#include "core/geometry.h"
#include "core/random_generator.h"
#include "core/sound_cues.h"
#include "core/stakes.h"
#include "platform/dialogs.h"
#include "platform/game_timer.h"
#include "window/components/grad_label.h"
#include "window/components/graphic_label.h"
#include "window/components/picture.h"
#include "window/components/speed_button.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const QString kGameOverMessage = QStringLiteral("Game Over - Click on Update\r\nto Record Game");

void enableFlyButtons(TMainForm& f, bool enabled)
{
    for (int n = 1; n <= 6; ++n)
        flyRow(f, n).button->setEnabled(enabled);
}

} // namespace

void TMainForm::starterClick()
{
    grand->setAngle(geometry::kTitleRaceAngle);
    fillEmptyNameBoxes();
    halving = true;
    PlayCue(Cue::Starter);
    // The spider's stakes are assumed first and replaced below when it sleeps; ScoreRace later
    // pays out whichever pair was left here.
    winpts = stakes::kSpiderWin;
    losepts = stakes::kSpiderLose;
    GameState state(*this);
    if (!state.spiderAwake()) {
        timespider->stop();
        winpts = stakes::kWin;
        losepts = stakes::kLose;
    }
    PlaceSpider();
    if (state.spiderAwake()) {
        timespider->start();
        spider->show();
    }
    // The setter also updates racenum, which the wrap test below relies on: after race 100 the
    // count becomes 101, exceeds the last choice and is set to 0.
    state.setRaceNumber(racenum + 1);
    state.showRacesInGame();
    if (racenum > kRaceChoices.back())
        state.setRaceNumber(0);
    // With none of the three speeds ticked, the step of the previous race stands.
    if (Flyfast->isChecked())
        flystep = flySteps::kFast;
    if (flyslow->isChecked())
        flystep = flySteps::kSlow;
    if (flymedium->isChecked())
        flystep = flySteps::kMedium;
    // Timer1Timer looks for a winner only while this is set.
    racing = true;
    Timer1->start();
    // ScoreRace reads the buttons at the finish, so a bet changed during the race would be scored
    // as if it had been placed before it.
    enableFlyButtons(*this, false);
    reset->setEnabled(false);
    starter->setEnabled(false);
}

void TMainForm::Timer1Timer()
{
    MixSeed(sys.clock);
    for (int n = 1; n <= 6; ++n) {
        TImage* fly = flyRow(*this, n).picture;
        // Climbing lowers y. The draw runs from 0 to flystep - 1, so at kFast a fly rises 0 to 33
        // pixels in a tick.
        fly->move(fly->x(), fly->y() - RandomBelow(flystep));
    }
    // Every fly has moved before any is judged. The first one found above the line clears racing,
    // so the lowest number wins a shared finish: with flies 2 and 5 both at 30, fly 2 wins. A top
    // of exactly 38 is not yet a win.
    for (int n = 1; n <= 6; ++n) {
        if (!racing || flyRow(*this, n).picture->y() >= geometry::kWinningLine)
            continue;
        // Must come before ScoreRace, which takes the winning fly from this caption.
        GameState(*this).setWinner(n);
        PlayCue(flyCue(n));
        racing = false;
        Timer1->stop();
        reset->setEnabled(true);
        ScoreRace();
    }
}

void TMainForm::resetClick()
{
    if (GameState(*this).gameOver()) {
        reset->setEnabled(false);
        starter->setEnabled(false);
    }
    ComputerPick();
    grand->setAngle(geometry::kTitleRestAngle);
    PlayCue(Cue::Reset);
    killsound = true;
    for (int n = 1; n <= 6; ++n) {
        TImage* fly = flyRow(*this, n).picture;
        // Brings back any eaten fly, which was parked out of sight, to its own column.
        fly->show();
        fly->setEnabled(true);
        fly->move(geometry::kFlyColumns[n], geometry::kFlyLayoutTop);
    }
    spider->move(spider->x(), geometry::kSpiderStartTop);
    timespider->stop();
    for (int n = 1; n <= 6; ++n) {
        TImage* fly = flyRow(*this, n).picture;
        fly->move(fly->x(), geometry::kFlyStartTop);
    }
    enableFlyButtons(*this, true);
    starter->setEnabled(true);
    GameState(*this).setWinner(std::nullopt);
    // Start was just switched on for the usual case, so the end of the game is tested again to
    // switch it off. Clearing the winner does not affect this test, which goes by race counts.
    if (GameState(*this).gameOver()) {
        sys.dialogs.message(kGameOverMessage);
        PlayCue(Cue::Reset);
        starter->setEnabled(false);
        reset->setEnabled(false);
        hfame->setEnabled(true);
        hfameClick();
    }
}
