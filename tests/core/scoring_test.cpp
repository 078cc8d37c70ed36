// The bets, the scoring of a race, the computer's pick, "Play", and the two
// gestures on the top bar.
#include "game_fixture.h"

#include "core/random_generator.h"
#include "window/components/align_edit.h"
#include "window/components/color_button.h"
#include "window/components/grad_label.h"
#include "window/components/speed_button.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <limits>

namespace {

// Slot 0 is a null placeholder so that a fly's number is its index; n must lie in 1 to 6, as
// nothing checks it.
QRadioButton* flyButton(TMainForm& f, int n)
{
    QRadioButton* buttons[] = { nullptr, f.R1, f.R2, f.R3, f.R4, f.R5, f.R6 };
    return buttons[n];
}

// The box that shows how many races fly n has won, indexed like flyButton, with the same range for
// n.
TAlignEdit* counter(TMainForm& f, int n)
{
    TAlignEdit* boxes[] = { nullptr, f.ed1, f.ed2, f.ed3, f.ed4, f.ed5, f.ed6 };
    return boxes[n];
}

using Scoring = GameTest;

// Player 1 chooses among the odd flies and Player 2 among the even ones. The loops begin with 3
// and 6 and end with 1 and 2, the flies checked at start-up, so each step really changes the
// choice.
TEST_F(Scoring, CheckingAFlyShowsItsDigit)
{
    for (int n : { 3, 5, 1 }) {
        flyButton(*form, n)->setChecked(true);
        EXPECT_EQ(form->P1flycap->caption(), QString::number(n));
    }
    for (int n : { 6, 4, 2 }) {
        flyButton(*form, n)->setChecked(true);
        EXPECT_EQ(form->P2flycap->caption(), QString::number(n));
    }
    // One button stays checked in each half, so the odd and the even buttons exclude one another
    // only among themselves.
    EXPECT_TRUE(form->R1->isChecked() && form->R2->isChecked());
    EXPECT_FALSE(form->R3->isChecked() || form->R4->isChecked() || form->R5->isChecked() || form->R6->isChecked());
}

// One race from the opening 10000 points each. p1Fly must be odd and p2Fly even, because the
// buttons of the other parity belong to the other player; p1 and p2 are the scores afterwards.
struct RaceCase {
    bool spider;
    int p1Fly;
    int p2Fly;
    int winner;
    int32_t p1;
    int32_t p2;
};

class ScoredRace : public GameTest, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(ScoredRace, EachPlayerWinsTheStakeOrPaysTheLoss)
{
    const RaceCase c = GetParam();
    form->spiderbox->setChecked(c.spider);
    flyButton(*form, c.p1Fly)->setChecked(true);
    flyButton(*form, c.p2Fly)->setChecked(true);
    raceWonBy(c.winner);
    EXPECT_EQ(form->p1score, c.p1);
    EXPECT_EQ(form->p2score, c.p2);
    EXPECT_EQ(form->addscore->caption(), QString::number(c.p1));
    EXPECT_EQ(form->tot2->caption(), QString::number(c.p2));
    // The win is counted for the fly, whether or not a player had bet on it, and the field and its
    // box must agree.
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(form->flywins[n], n == c.winner ? 1 : 0) << "fly " << n;
        EXPECT_EQ(counter(*form, n)->text(), n == c.winner ? "1" : "0") << "fly " << n;
    }
}

// A win adds 1000 and a loss takes 100, or 2000 and 200 with the spider awake: 10000 + 2000 =
// 12000 against 10000 - 200 = 9800. In the last case fly 2 wins, but Player 2 is on fly 4, so both
// pay.
INSTANTIATE_TEST_SUITE_P(Races, ScoredRace, ::testing::Values(
    RaceCase { false, 1, 2, 3, 9900, 9900 },   // nobody's fly wins
    RaceCase { false, 1, 2, 1, 11000, 9900 },
    RaceCase { false, 3, 6, 6, 9900, 11000 },
    RaceCase { true, 5, 2, 5, 12000, 9800 },   // the spider doubles the stakes
    RaceCase { true, 1, 4, 2, 9800, 9800 }
));

// The stakes are fixed at Start. Checking the box afterwards leaves them at 1000 and 100; stakes
// read at the finish would give 12000 and 9800.
TEST_F(Scoring, WakingTheSpiderDuringARaceKeepsItsStakes)
{
    form->starterClick();
    form->spiderbox->setChecked(true);
    tickWithWinner(1);
    EXPECT_EQ(form->p1score, 11000);
    EXPECT_EQ(form->p2score, 9900);
}

// Fifty losses of 200 use up the 10000 points exactly, and the 51st shows that the score goes on
// below zero. The long game is needed because the usual one ends after 10 races.
TEST_F(Scoring, PointsFallBelowZero)
{
    form->many7->setChecked(true); // a game of 100 races
    form->spiderbox->setChecked(true);
    for (int race = 1; race <= 50; ++race) {
        raceWonBy(1);
        form->resetClick();
    }
    EXPECT_EQ(form->p2score, 0);
    EXPECT_EQ(form->tot2->caption(), "0");
    raceWonBy(1);
    EXPECT_EQ(form->p2score, -200);
    EXPECT_EQ(form->tot2->caption(), "-200");
    EXPECT_EQ(form->p1score, 10000 + 51 * 2000);
    EXPECT_EQ(form->ed1->text(), "51");
}

// Scores saturate and do not wrap round. The click would add 3000 where only 1000 fit, and the
// loss would take 100 where only 50 are left.
TEST_F(Scoring, PointsStopAtTheLimits)
{
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    form->p1score = kMax - 1000;
    form->addscoreClick();
    EXPECT_EQ(form->p1score, kMax);
    EXPECT_EQ(form->addscore->caption(), "2147483647");

    form->p2score = kMin + 50;
    raceWonBy(1);
    EXPECT_EQ(form->p1score, kMax);
    EXPECT_EQ(form->p2score, kMin);
    EXPECT_EQ(form->tot2->caption(), "-2147483648");
}

// The button is a pointer to a member because the table is built before there is a form to take a
// button from.
struct PickCase {
    TimeOfDay time;
    QRadioButton* TMainForm::*button;
    const char* digit;
};

class ComputerPick : public GameTest, public ::testing::WithParamInterface<PickCase> {};

// A draw d from 0 to 2 selects fly 2 * (d + 1). R4 is checked first, so draws 0 and 2 must move
// the choice, while draw 1 lands on the fly already checked.
TEST_P(ComputerPick, ResetDrawsPlayerTwosFlyFromTheClock)
{
    form->playcomp->setChecked(true);
    form->R4->setChecked(true);
    fake.clock.time = GetParam().time;
    form->resetClick();
    EXPECT_TRUE((form.get()->*GetParam().button)->isChecked());
    EXPECT_EQ(form->P2flycap->caption(), GetParam().digit);
    EXPECT_TRUE(form->R1->isChecked()); // Player 1's choice is not touched
}

// The draw: state := milliseconds since midnight, then one RandomBelow(3).
INSTANTIATE_TEST_SUITE_P(Clocks, ComputerPick, ::testing::Values(
    PickCase { { 0, 0, 0, 0 }, &TMainForm::R2, "2" },      // state 1: draw 0
    PickCase { { 1, 45, 0, 0 }, &TMainForm::R4, "4" },     // 6300000: draw 1
    PickCase { { 0, 15, 0, 0 }, &TMainForm::R6, "6" }      // 900000: draw 2
));

// setChecked on a button that is already checked emits no toggled signal, so nothing tied to the
// choice runs and the caption must be right already. The spies are set up just before the reset to
// count its signals alone.
TEST_F(Scoring, ComputerDrawingTheCheckedFlyRunsNothing)
{
    form->playcomp->setChecked(true);
    fake.clock.time = { 0, 0, 0, 0 }; // draws R2, already checked
    QSignalSpy r2(form->R2, &QRadioButton::toggled);
    QSignalSpy r4(form->R4, &QRadioButton::toggled);
    QSignalSpy r6(form->R6, &QRadioButton::toggled);
    form->P2flycap->setCaption("2");
    form->resetClick();
    EXPECT_EQ(r2.count() + r4.count() + r6.count(), 0);
    EXPECT_TRUE(form->R2->isChecked());
    EXPECT_EQ(form->P2flycap->caption(), "2");
}

TEST_F(Scoring, WithoutPlayTheComputerDrawsNothing)
{
    // With Play on, this time would draw fly 6, so a pick made by mistake would show in R2 as well
    // as in RandomState.
    fake.clock.time = { 0, 15, 0, 0 };
    RandomState = 12345;
    form->resetClick();
    EXPECT_EQ(RandomState, 12345u);
    EXPECT_TRUE(form->R2->isChecked());
}

TEST_F(Scoring, ComputerPicksAtTheResetThatEndsAGame)
{
    form->playcomp->setChecked(true);
    raceWonBy(1);
    // Writing 10 into the caption makes the next reset end the game without ten races being run.
    form->racecap->setCaption("10");
    fake.clock.time = { 0, 15, 0, 0 };
    form->resetClick();
    ASSERT_EQ(fake.dialogs.messages.size(), 1);
    EXPECT_TRUE(form->R6->isChecked());
}

// Turning Play on in mid-game only fills in the name; points, race number and win counts stay.
// Turning it off is what sets them back.
TEST_F(Scoring, PlayOnKeepsTheGameAndNamesTheComputer)
{
    raceWonBy(1);
    form->resetClick();
    form->playcomp->setChecked(true);
    EXPECT_EQ(form->P2edit->text(), "COMPUTER");
    EXPECT_EQ(form->p1score, 11000);
    EXPECT_EQ(form->p2score, 9900);
    EXPECT_EQ(form->racecap->caption(), "1");
    EXPECT_EQ(form->ed1->text(), "1");
}

// What turning Play off must leave behind. The name COMPUTER stays in Player 2's box. Start and
// Reset are left to the callers, since their state depends on when Play was turned off.
void expectNewGameCounts(TMainForm& f)
{
    EXPECT_EQ(f.p1score, 10000);
    EXPECT_EQ(f.p2score, 10000);
    EXPECT_EQ(f.addscore->caption(), "10000");
    EXPECT_EQ(f.tot2->caption(), "10000");
    EXPECT_EQ(f.racenum, 0);
    EXPECT_EQ(f.racecap->caption(), "0");
    EXPECT_FALSE(f.hfame->isEnabled());
    EXPECT_FALSE(f.addthis->isEnabled());
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(f.flywins[n], 0);
        EXPECT_EQ(counter(f, n)->text(), "0");
    }
    EXPECT_EQ(f.P2edit->text(), "COMPUTER");
}

// Play is turned off twice, once after a finished race and once when the next may start. The
// counts go back both times, but the buttons keep the state they had, so a finished race still
// needs its Reset.
TEST_F(Scoring, PlayOffInAGameSetsNewGameCountsAndLeavesStartAndReset)
{
    form->playcomp->setChecked(true);
    raceWonBy(3); // Won: Start off, Reset on
    form->playcomp->setChecked(false);
    expectNewGameCounts(*form);
    EXPECT_FALSE(form->starter->isEnabled());
    EXPECT_TRUE(form->reset->isEnabled());
    form->resetClick();
    form->playcomp->setChecked(true);
    form->playcomp->setChecked(false); // Ready
    EXPECT_TRUE(form->starter->isEnabled());
    EXPECT_TRUE(form->reset->isEnabled());
}

// The Reset that ends a game leaves Start off. Turning Play off is then a way into the next game:
// it turns Start on and Reset off, and the next race counts as number 1.
TEST_F(Scoring, PlayOffAfterTheLastRaceLetsANewGameStart)
{
    form->playcomp->setChecked(true);
    raceWonBy(1);
    form->racecap->setCaption("10");
    form->resetClick();
    ASSERT_FALSE(form->starter->isEnabled());
    form->playcomp->setChecked(false);
    expectNewGameCounts(*form);
    EXPECT_TRUE(form->starter->isEnabled());
    EXPECT_FALSE(form->reset->isEnabled());
    form->starterClick();
    EXPECT_EQ(form->racecap->caption(), "1");
}

// The 3000 go straight into the score, even during a race, and the stake is added on top: 10000 +
// 3000 + 1000 = 14000.
TEST_F(Scoring, ClickOnPlayerOnesPointsAddsThreeThousandOnTopOfTheRace)
{
    form->starterClick();
    QTest::mouseClick(form->addscore, Qt::LeftButton);
    EXPECT_EQ(form->p1score, 13000);
    EXPECT_EQ(form->addscore->caption(), "13000");
    tickWithWinner(1);
    EXPECT_EQ(form->p1score, 14000);
    EXPECT_EQ(form->p2score, 9900);
}

// Only Player 1's points and the race number go back. Player 1 had lost 100 twice and stood at
// 9800; Player 2's 12000 and fly 2's two wins are kept.
TEST_F(Scoring, DoubleClickOnTheWinnerLabelRestartsPlayerOnesCount)
{
    raceWonBy(2);
    form->resetClick();
    raceWonBy(2);
    QTest::mouseDClick(form->windisp, Qt::LeftButton);
    EXPECT_EQ(form->p1score, 10000);
    EXPECT_EQ(form->addscore->caption(), "10000");
    EXPECT_EQ(form->racenum, 0);
    EXPECT_EQ(form->racecap->caption(), "0");
    EXPECT_EQ(form->p2score, 12000);
    EXPECT_EQ(form->ed2->text(), "2");
    EXPECT_EQ(form->howmany->caption(), "of 10");
}

} // namespace
