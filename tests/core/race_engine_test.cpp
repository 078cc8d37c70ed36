// Start, the race tick and Reset: the winning line, the speeds, the end of a
// game.
#include "game_fixture.h"

#include "core/random_generator.h"
#include "core/sound_cues.h"
#include "platform/game_timer.h"
#include "window/components/grad_label.h"
#include "window/components/graphic_label.h"
#include "window/components/panel.h"
#include "window/components/color_button.h"
#include "window/components/speed_button.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <set>

namespace {

using Race = GameTest;

TEST_F(Race, StartRunsTheRace)
{
    form->starterClick();
    EXPECT_EQ(form->grand->angle(), 38);
    EXPECT_TRUE(form->racing);
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->racenum, 1);
    EXPECT_EQ(form->racecap->caption(), "1");
    EXPECT_EQ(form->howmany->caption(), "of 10");
    EXPECT_EQ(form->winpts, 1000);
    EXPECT_EQ(form->losepts, 100);
    EXPECT_FALSE(form->timespider->isActive());
    EXPECT_TRUE(form->spider->isHidden());
    // The bets, Reset and Start itself are locked while the race runs, so these controls cannot
    // change the picks or the race count before a fly has won.
    for (QWidget* w : std::initializer_list<QWidget*> { form->R1, form->R2, form->R3, form->R4, form->R5, form->R6,
                                                        form->reset, form->starter })
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(cuesPlayed(), QList<Cue> { Cue::Starter });
}

TEST_F(Race, StartNamesEmptyBoxesAndKeepsNames)
{
    form->P1edit->setText("");
    form->P2edit->setText("BOB");
    form->starterClick();
    // The name box keeps its text in capitals; that is the names' business.
    EXPECT_EQ(form->P1edit->text().compare("Player1", Qt::CaseInsensitive), 0);
    EXPECT_EQ(form->P2edit->text(), "BOB");
}

TEST_F(Race, TheWinnerIsAnnouncedAndScored)
{
    form->starterClick();
    fake.sound.clear();
    tickWithWinner(4);
    EXPECT_EQ(form->winner->caption(), "4");
    EXPECT_FALSE(form->racing);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(form->reset->isEnabled());
    EXPECT_FALSE(form->starter->isEnabled());
    EXPECT_EQ(form->flywins[4], 1);
    EXPECT_EQ(cuesPlayed(), QList<Cue> { flyCue(4) });
}

struct CrossingCase {
    std::vector<int> flies; // flies just past the line before the tick
    int winner;
};

class SeveralCrossings : public GameTest, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(SeveralCrossings, LowestNumberWinsAndOnlyItsCueSounds)
{
    form->starterClick();
    fake.sound.clear();
    // Flies the case does not name stay at the start height, too far down to reach the line in one
    // tick; a named fly is past the line already, and climbing only takes it further.
    placeFlies({}, geometry::kFlyStartTop);
    for (int n : GetParam().flies)
        fly(n)->move(fly(n)->x(), geometry::kWinningLine - 1);
    form->Timer1Timer();
    const int w = GetParam().winner;
    EXPECT_EQ(form->winner->caption(), QString::number(w));
    EXPECT_EQ(cuesPlayed(), QList<Cue> { flyCue(w) });
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(form->flywins[n], n == w ? 1 : 0) << "fly " << n;
    // Player 1 on fly 1 and Player 2 on fly 2: each scored exactly once.
    EXPECT_EQ(form->p1score, w == 1 ? 11000 : 9900);
    // Both players begin with 10000 points; the one who bet on the winner gains 1000 and the other
    // loses 100. Winner 2 gives 9900 and 11000, winner 3 gives 9900 twice, and scoring a race
    // twice would show as 12000 or 9800.
    EXPECT_EQ(form->p2score, w == 2 ? 11000 : 9900);
}

INSTANTIATE_TEST_SUITE_P(Ticks, SeveralCrossings, ::testing::Values(
    CrossingCase { { 3, 5 }, 3 },
    CrossingCase { { 2, 4, 6 }, 2 },
    CrossingCase { { 1, 2, 3, 4, 5, 6 }, 1 },
    CrossingCase { { 5, 6 }, 5 }
));

struct LineCase {
    int top;
    bool crossed;
};

class WinningLine : public GameTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(WinningLine, CrossedBelowThirtyEight)
{
    form->starterClick();
    // Start sets the step from the chosen speed, so the test can overwrite it only after
    // starterClick. With no climb, the tick judges exactly the height given.
    form->flystep = 1; // every climb is 0 pixels
    placeFlies({ 6 }, GetParam().top);
    form->Timer1Timer();
    EXPECT_EQ(fly(6)->y(), GetParam().top);
    EXPECT_EQ(form->winner->caption(), GetParam().crossed ? "6" : "");
    EXPECT_EQ(form->racing, !GetParam().crossed);
}

// The line itself does not count: at 38 the race goes on, at 37 it is won, and a fly far beyond
// the line still wins.
INSTANTIATE_TEST_SUITE_P(Tops, WinningLine, ::testing::Values(
    LineCase { 39, false }, LineCase { 38, false }, LineCase { 37, true }, LineCase { -500, true }));

struct SpeedCase {
    QRadioButton* TMainForm::*button;
    int flystep;
};

class Speeds : public GameTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(Speeds, EachFlyClimbsZeroToStepLessOnePixels)
{
    (form.get()->*GetParam().button)->setChecked(true);
    form->starterClick();
    ASSERT_EQ(form->flystep, GetParam().flystep);
    std::set<int> climbs;
    for (int tick = 0; tick < 400; ++tick) {
        // Putting the flies back before each tick keeps the race from being won and lets the climb
        // be read off as the start height less the new one.
        placeFlies({}, geometry::kFlyStartTop);
        fake.clock.ticks += kTimerGranularityMs;
        form->Timer1Timer();
        for (int n = 1; n <= 6; ++n)
            climbs.insert(geometry::kFlyStartTop - fly(n)->y());
    }
    EXPECT_EQ(*climbs.begin(), 0);
    // The set is sorted, so its ends are the least and the greatest climb: a step of 26 must give
    // 0 to 25, and 26 distinct values then leave no gap.
    EXPECT_EQ(*climbs.rbegin(), GetParam().flystep - 1);
    EXPECT_EQ(int(climbs.size()), GetParam().flystep); // every climb in between comes up
}

INSTANTIATE_TEST_SUITE_P(Settings, Speeds, ::testing::Values(
    SpeedCase { &TMainForm::flyslow, 19 }, SpeedCase { &TMainForm::flymedium, 26 },
    SpeedCase { &TMainForm::Flyfast, 34 }));

TEST_F(Race, TickClimbsByTheDrawsOfTheReseededGenerator)
{
    form->starterClick();
    // Process id, tick count and generator state all feed the reseeding, so zeroing the three
    // after Start makes the six draws fixed.
    fake.clock.pid = 0;
    fake.clock.ticks = 0;
    RandomState = 0; // MixSeed keeps 0; the draws of 26 from 0 are 0 0 22 5 7 17
    placeFlies({ 1, 2, 3, 4, 5, 6 }, 500);
    form->Timer1Timer();
    const int climbs[] = { 0, 0, 22, 5, 7, 17 };
    // The flies draw in order of number, one draw each: fly 3 takes the third, 22, and goes from
    // 500 to 478.
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(fly(n)->y(), 500 - climbs[n - 1]) << "fly " << n;
}

TEST_F(Race, CaughtFlyClimbsOnFromItsParkingPlace)
{
    form->starterClick();
    fly(3)->hide();
    fly(3)->move(geometry::kParkedLeft, geometry::kParkedTop);
    fake.clock.pid = 0;
    fake.clock.ticks = 0;
    RandomState = 0;
    form->Timer1Timer();
    // A hidden fly still takes its turn: from the same zero seed the third draw is 22 again, and
    // only its height changes.
    EXPECT_EQ(fly(3)->y(), geometry::kParkedTop - 22);
    EXPECT_EQ(fly(3)->x(), geometry::kParkedLeft);
}

TEST_F(Race, ResetBeforeTheFirstRace)
{
    form->resetClick();
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(fly(n)->pos(), QPoint(geometry::kFlyColumns[n], 568)) << "fly " << n;
    EXPECT_EQ(cuesPlayed(), QList<Cue> { Cue::Reset });
    // No race has been run against the 10 of the game, so Reset finds no game over and shows no
    // box.
    EXPECT_TRUE(fake.dialogs.messages.isEmpty());
    EXPECT_TRUE(form->starter->isEnabled());
    EXPECT_TRUE(form->reset->isEnabled());
    EXPECT_FALSE(form->hfame->isEnabled());
    EXPECT_EQ(form->grand->angle(), 330);
}

TEST_F(Race, ResetPutsEverythingBack)
{
    raceWonBy(2);
    // Fly 5 is left as a caught one, hidden, parked and disabled, and Reset has to undo all three.
    fly(5)->hide();
    fly(5)->move(geometry::kParkedLeft, geometry::kParkedTop);
    fly(5)->setEnabled(false);
    // Set to false first, so that the check below can only pass if Reset itself writes true.
    form->killsound = false;
    fake.sound.clear();
    form->resetClick();
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(fly(n)->pos(), QPoint(geometry::kFlyColumns[n], 568)) << "fly " << n;
        EXPECT_FALSE(fly(n)->isHidden());
        EXPECT_TRUE(fly(n)->isEnabled());
    }
    EXPECT_TRUE(form->killsound);
    EXPECT_EQ(form->winner->caption(), "");
    EXPECT_EQ(form->grand->angle(), 330);
    EXPECT_TRUE(form->starter->isEnabled());
    EXPECT_TRUE(form->reset->isEnabled());
    for (QRadioButton* b : { form->R1, form->R2, form->R3, form->R4, form->R5, form->R6 })
        EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(cuesPlayed(), QList<Cue> { Cue::Reset });
}

TEST_F(Race, GameOverAfterTheLastRace)
{
    for (int race = 1; race < 10; ++race) {
        // The winners vary over the flies: race 1 goes to fly 2, race 5 to fly 6, race 6 to fly 1.
        // Nine resets pass without a message, as only the tenth race makes the count equal the
        // game's 10.
        raceWonBy(1 + race % 6);
        form->resetClick();
        ASSERT_TRUE(fake.dialogs.messages.isEmpty()) << "race " << race;
    }
    raceWonBy(3);
    fake.sound.clear();
    form->resetClick();
    EXPECT_EQ(fake.dialogs.messages, QStringList { "Game Over - Click on Update\r\nto Record Game" });
    EXPECT_EQ(cuesPlayed(), (QList<Cue> { Cue::Reset, Cue::Reset }));
    EXPECT_FALSE(form->starter->isEnabled());
    EXPECT_FALSE(form->reset->isEnabled());
    EXPECT_TRUE(form->hfame->isEnabled());
    EXPECT_FALSE(form->toptotals->isHidden()); // the board opens for Update
    EXPECT_TRUE(form->addthis->isEnabled());
    for (QRadioButton* b : { form->R1, form->R2, form->R3, form->R4, form->R5, form->R6 })
        EXPECT_TRUE(b->isEnabled());
}

// Records what was played when the Game Over message showed.
class OrderDialogs final : public Dialogs {
public:
    explicit OrderDialogs(const FakeSoundPlayer& sound) : sound(sound) {}
    void message(const QString&) override { soundsBefore.append(int(sound.images.size())); }
    void error(const QString&) override {}
    const FakeSoundPlayer& sound;
    QList<int> soundsBefore;
};

TEST_F(Race, GameOverMessageComesBetweenTheTwoResetCues)
{
    OrderDialogs dialogs(fake.sound);
    // The dialogs are handed over at construction, so this test needs a window of its own; dialogs
    // is declared first and so outlives it.
    TMainForm game(Platform { fake.clock, fake.sound, dialogs, fake.work.path(), fake.settings.path() });
    useMarkedCues(game);
    game.racecap->setCaption(game.racefix->text()); // the last race has been run
    fake.sound.clear();
    game.resetClick();
    // One cue before the box and two in all put the message between them.
    EXPECT_EQ(dialogs.soundsBefore, QList<int> { 1 });
    EXPECT_EQ(fake.sound.images.size(), 2);
}

TEST_F(Race, RaceCounterRunsOnToAHundredThenStartsAgainAtZero)
{
    form->many7->setChecked(true); // 100 races; the counter never matched before
    form->racenum = 99;
    form->starterClick();
    EXPECT_EQ(form->racecap->caption(), "100");
    EXPECT_EQ(form->howmany->caption(), "of 100");
    tickWithWinner(1);
    // Reset compares the count with the game's races: 100 against a newly chosen 10 does not
    // match, so the game is not over and Start can run once more, taking the count from 100 to 0.
    form->many1->setChecked(true);
    form->resetClick();
    EXPECT_TRUE(fake.dialogs.messages.isEmpty());
    form->starterClick();
    EXPECT_EQ(form->racenum, 0);
    EXPECT_EQ(form->racecap->caption(), "0");
    EXPECT_EQ(form->howmany->caption(), "of 10");
}

TEST_F(Race, SoundsOffOrNoDeviceIsSilent)
{
    form->RadioButton1->setChecked(true);
    ASSERT_FALSE(form->sounds->isChecked());
    raceWonBy(1);
    form->resetClick();
    EXPECT_TRUE(fake.sound.images.isEmpty());

    // Sounds are on again, so only the absent device can keep this second race silent.
    form->sounds->setChecked(true);
    fake.sound.device = false;
    raceWonBy(1);
    form->resetClick();
    EXPECT_TRUE(fake.sound.images.isEmpty());
    EXPECT_TRUE(fake.dialogs.errors.isEmpty());
}

} // namespace
