// Start-up and shutdown of the window.
#include "window/main_form.h"

#include "core/game_state.h"
#include "core/geometry.h"
#include "core/random_generator.h"
#include "core/stakes.h"
#include "window/components/grad_label.h"

#include <QComboBox>
#include <QRadioButton>

void TMainForm::FormCreate()
{
    MixSeed(sys.clock);
    R1->setChecked(true);
    R2->setChecked(true);
    many1->setChecked(true);
    pickp1 = false;
    pickp2 = false;
    loadGamesList();
    loadNamesList();
    flywins.fill(0);
    // Slot 0 is null so that an index matches the label's number: scorelabs[1] is score1.
    scorelabs = { nullptr, score1, score2, score3, score4, score5 };
    namelabs = { nullptr, name1, name2, name3, name4, name5 };
    racelabs = { nullptr, race1, race2, race3, race4, race5 };
    sounds->setChecked(true);
    // This flag and the next arm the one-time effects in timespiderTimer: the kill sound and the
    // halving of points.
    killsound = true;
    halving = true;
    flystep = flySteps::kStartup;
    GameState state(*this);
    state.setRaceNumber(0);
    state.setPoints(Player::One, stakes::kStartPoints);
    state.setPoints(Player::Two, stakes::kStartPoints);
    SeedFromClock(sys.clock);
    LoadTopScores();
}

void TMainForm::FormShow()
{
    Names->setFocus();
    LoadTopScores();
    const QString first = Names->itemText(0); // a missing item reads as empty text
    GameState state(*this);
    // Item 0 names player one and item 1 player two. An item shorter than two characters, missing
    // ones included, leaves that player's name as it was.
    if (first.size() >= 2)
        state.setName(Player::One, first);
    const QString second = Names->itemText(1);
    if (second.size() >= 2)
        state.setName(Player::Two, second);
    setCaption(captionLine(false));
}

void TMainForm::FormDestroy()
{
    saveGamesList();
    saveNamesList();
}
