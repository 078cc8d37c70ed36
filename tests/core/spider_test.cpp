// The spider: where it drops, its catch, the halving, and its box.
#include "game_fixture.h"

#include "core/random_generator.h"
#include "core/sound_cues.h"
#include "platform/game_timer.h"
#include "window/components/grad_label.h"
#include "window/components/speed_button.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <limits>

namespace {

class Spider : public GameTest {
protected:
    // Start with the spider awake, then put it over fly n's column at `top`.
    void startOver(int n, int top = geometry::kSpiderStartTop)
    {
        // The move must come after Start, which places the spider by a random draw. The sounds of
        // waking and starting are cleared so that a test sees only the cues of its own ticks.
        form->spiderbox->setChecked(true);
        form->starterClick();
        form->spider->move(geometry::kSpiderColumns[n], top);
        fake.sound.clear();
    }
    // A catch both hides the fly and moves it to the parking place; a fly that is merely hidden
    // does not count.
    bool caught(int n) const
    {
        return fly(n)->isHidden() && fly(n)->pos() == QPoint(geometry::kParkedLeft, geometry::kParkedTop);
    }
};

// The state is the one before the draw. The generator steps it first, and the upper 32 bits of the
// new state times 11 are the draw.
struct PlaceCase {
    uint32_t state; // chosen so that RandomBelow(11) draws `draw`
    int draw;
    int left;
};

class PlaceSpider : public GameTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceSpider, DrawChoosesAColumnOrNone)
{
    // A height other than the starting one shows that PlaceSpider changes only the column.
    form->spider->move(form->spider->x(), 300);
    RandomState = GetParam().state;
    form->PlaceSpider();
    EXPECT_EQ(form->spider->pos(), QPoint(GetParam().left, 300));
}

// Draws 0 to 5 put the spider over flies 1 to 6, so draw 5 gives the left edge of fly 6, 756. The
// other five of the eleven draws put it at 1150, over no fly.
INSTANTIATE_TEST_SUITE_P(Draws, PlaceSpider, ::testing::Values(
    PlaceCase { 2031312088u, 0, 52 }, PlaceCase { 3829151420u, 1, 196 }, PlaceCase { 1332023456u, 2, 332 },
    PlaceCase { 2480771921u, 3, 472 }, PlaceCase { 4278611253u, 4, 612 }, PlaceCase { 1781483289u, 5, 756 },
    PlaceCase { 2930231754u, 6, 1150 }, PlaceCase { 433103790u, 7, 1150 }, PlaceCase { 2230943122u, 8, 1150 },
    PlaceCase { 3379691587u, 9, 1150 }, PlaceCase { 882563623u, 10, 1150 }));

// Start reads the box afresh for each race: awake, it runs the spider's timer and doubles the
// stakes; asleep, it leaves the timer off and goes back to 1000 and 100.
TEST_F(Spider, StartWakesTheSpiderOnlyWhenTheBoxIsChecked)
{
    form->spiderbox->setChecked(true);
    form->starterClick();
    EXPECT_TRUE(form->timespider->isActive());
    EXPECT_FALSE(form->spider->isHidden());
    EXPECT_EQ(form->winpts, 2000);
    EXPECT_EQ(form->losepts, 200);
    EXPECT_EQ(form->spider->y(), 64);

    tickWithWinner(2);
    form->resetClick();
    form->spiderbox->setEnabled(true);
    form->spiderbox->setChecked(false);
    form->starterClick();
    EXPECT_FALSE(form->timespider->isActive());
    EXPECT_EQ(form->winpts, 1000);
    EXPECT_EQ(form->losepts, 100);
}

// flyTop is the fly's Top when the tick comes, measured against a spider that this tick brings to
// 200.
struct ReachCase {
    int flyTop;
    bool caught;
};

class SpiderReach : public Spider, public ::testing::WithParamInterface<ReachCase> {};

// The tick moves the spider down 10 before it looks for a fly. Looking first would give a reach of
// 190 + 75 = 265, and the flies at 274 and 275 would escape. There is no upper bound: the fly at
// 100 is above the spider and is caught all the same.
TEST_P(SpiderReach, CatchesAFlyUpToSeventyFivePixelsBelowItsTop)
{
    startOver(3, 190); // after the tick: Top 200, reach 275
    fly(3)->move(fly(3)->x(), GetParam().flyTop);
    form->timespiderTimer();
    EXPECT_EQ(form->spider->y(), 200);
    EXPECT_EQ(caught(3), GetParam().caught);
}

INSTANTIATE_TEST_SUITE_P(Tops, SpiderReach, ::testing::Values(
    ReachCase { 100, true }, ReachCase { 274, true }, ReachCase { 275, true }, ReachCase { 276, false }));

// The fly's column has to match as well as its height, so the loop looks at all six flies and not
// just at the one caught.
TEST_F(Spider, OnlyTheFlyOfItsColumnIsCaught)
{
    startOver(5, 300);
    placeFlies({ 1, 2, 3, 4, 5, 6 }, 320);
    form->timespiderTimer();
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(caught(n), n == 5) << "fly " << n;
}

struct HalvingCase {
    int32_t points;
    int32_t halved;
};

class Halving : public Spider, public ::testing::WithParamInterface<HalvingCase> {};

// From 500 the tick brings the spider to 510 with a reach of 585, which takes in the flies'
// starting line at 564. Player 1 is on fly 1 from start-up, so the catch halves p1score.
TEST_P(Halving, DropsTheRemainderTowardZero)
{
    startOver(1, 500);
    form->p1score = GetParam().points;
    form->timespiderTimer();
    EXPECT_EQ(form->p1score, GetParam().halved);
    EXPECT_EQ(form->addscore->caption(), QString::number(GetParam().halved));
    // The flag means that a halving is still allowed in this race; the catch has used it up.
    EXPECT_FALSE(form->halving);
}

// The negative odd scores tell a division from a shift: -625 / 2 is -312 and -1 / 2 is 0, where an
// arithmetic shift right would give -313 and -1.
INSTANTIATE_TEST_SUITE_P(Points, Halving, ::testing::Values(
    HalvingCase { 10000, 5000 }, HalvingCase { 625, 312 }, HalvingCase { -625, -312 }, HalvingCase { 1, 0 },
    HalvingCase { -1, 0 }, HalvingCase { std::numeric_limits<int32_t>::min(), -1073741824 }));

TEST_F(Spider, PlayerTwosFlyEatenHalvesOnlyPlayerTwo)
{
    form->R4->setChecked(true);
    startOver(4, 500);
    form->timespiderTimer();
    EXPECT_EQ(form->p2score, 5000);
    EXPECT_EQ(form->tot2->caption(), "5000");
    EXPECT_EQ(form->p1score, 10000);
    EXPECT_EQ(form->addscore->caption(), "10000");
    EXPECT_EQ(cuesPlayed(), QList<Cue> { Cue::SpiderKill });
}

// Halving and stake do not commute. Here 10000 is halved to 5000 and then loses 200, giving 4800;
// in the next test the loss comes first, and (10000 - 200) / 2 gives 4900.
TEST_F(Spider, CatchBeforeTheScoring)
{
    startOver(1, 500);
    form->timespiderTimer();
    EXPECT_EQ(form->p1score, 5000);
    tickWithWinner(4);
    EXPECT_EQ(form->p1score, 4800);
}

TEST_F(Spider, CatchAfterTheScoring)
{
    startOver(1, 64);
    tickWithWinner(4);
    EXPECT_EQ(form->p1score, 9800);
    EXPECT_TRUE(form->timespider->isActive()); // the win does not stop the spider
    fly(1)->move(fly(1)->x(), 300);
    // The timer's state bounds the loop: if the catch never came, the spider would stop at the
    // bottom and the test would fail instead of hanging. From 64 the spider reaches the fly at Top
    // 234, the first step with Top + 75 >= 300.
    while (!caught(1) && form->timespider->isActive())
        form->timespiderTimer();
    EXPECT_TRUE(caught(1));
    EXPECT_EQ(form->p1score, 4900);
    EXPECT_EQ(form->addscore->caption(), "4900");
}

// A catch uses up the kill cue whoever has bet on the fly, but the halving only when a player
// loses by it. Hence killsound is false here while halving stays true.
TEST_F(Spider, NobodysFlyVanishesWithoutHalving)
{
    startOver(3, 500); // Player 1 is on fly 1, Player 2 on fly 2
    form->timespiderTimer();
    EXPECT_TRUE(caught(3));
    EXPECT_EQ(form->p1score, 10000);
    EXPECT_EQ(form->p2score, 10000);
    EXPECT_TRUE(form->halving);
    EXPECT_FALSE(form->killsound);
    EXPECT_EQ(cuesPlayed(), QList<Cue> { Cue::SpiderKill });
}

// The cue is used up by the first catch, so the second one in the same race is silent; the reset
// gives the cue back.
TEST_F(Spider, KillCueSoundsOnceBetweenTwoResets)
{
    startOver(3, 500);
    form->timespiderTimer();
    fly(3)->show();
    fly(3)->move(geometry::kFlyColumns[3], 500); // met again on the way down
    form->timespiderTimer();
    EXPECT_TRUE(caught(3));
    EXPECT_EQ(cuesPlayed(), QList<Cue> { Cue::SpiderKill });

    tickWithWinner(2);
    form->resetClick();
    fake.sound.clear();
    startOver(3, 500);
    form->timespiderTimer();
    EXPECT_EQ(cuesPlayed(), QList<Cue> { Cue::SpiderKill });
}

TEST_F(Spider, SpiderOverNoFlyDropsToTheBottomAndHides)
{
    form->spiderbox->setChecked(true);
    RandomState = 2930231754u; // PlaceSpider draws 6
    form->starterClick();
    ASSERT_EQ(form->spider->x(), 1150);
    fake.sound.clear();
    // 47 steps of 10 take the spider from 64 to 534, where it still runs; the 48th takes it to
    // 544, where it stops and hides.
    for (int tick = 1; tick <= 47; ++tick)
        form->timespiderTimer();
    EXPECT_EQ(form->spider->y(), 534);
    EXPECT_TRUE(form->timespider->isActive());
    EXPECT_FALSE(form->spider->isHidden());
    form->timespiderTimer();
    EXPECT_EQ(form->spider->y(), 544);
    EXPECT_FALSE(form->timespider->isActive());
    EXPECT_TRUE(form->spider->isHidden());
    for (int n = 1; n <= 6; ++n)
        EXPECT_FALSE(fly(n)->isHidden()) << "fly " << n;
    EXPECT_EQ(form->p1score, 10000);
    EXPECT_EQ(form->p2score, 10000);
    EXPECT_TRUE(fake.sound.images.isEmpty());
}

// The step that stops and hides the spider still looks for a fly, at the very edge of its reach.
TEST_F(Spider, LastTickStillCatches)
{
    startOver(2, 534);
    fly(2)->move(fly(2)->x(), 619); // 544 + 75
    form->timespiderTimer();
    EXPECT_TRUE(form->spider->isHidden());
    EXPECT_TRUE(caught(2));
    EXPECT_EQ(form->p2score, 5000);
}

// The spider goes on falling after the win, here two steps to 84. The reset puts it back to 64 but
// leaves it visible and in its column; the next Start chooses a new one.
TEST_F(Spider, ResetLiftsTheSpiderAndStopsIt)
{
    startOver(6, 64);
    tickWithWinner(1);
    form->timespiderTimer();
    form->timespiderTimer();
    ASSERT_EQ(form->spider->y(), 84);
    form->resetClick();
    EXPECT_EQ(form->spider->pos(), QPoint(756, 64));
    EXPECT_FALSE(form->timespider->isActive());
    EXPECT_FALSE(form->spider->isHidden());
}

// The timer and the catch go on without regard to the box, but the halving asks whether the spider
// is awake. The cue is used up, the halving is not.
TEST_F(Spider, SleepingDuringTheDescentStillEatsButDoesNotHalve)
{
    startOver(1, 500);
    form->spiderbox->setEnabled(true);
    form->spiderbox->setChecked(false);
    fake.sound.clear();
    form->timespiderTimer();
    EXPECT_TRUE(caught(1));
    EXPECT_EQ(form->p1score, 10000);
    EXPECT_TRUE(form->halving);
    EXPECT_EQ(cuesPlayed(), QList<Cue> { Cue::SpiderKill });
}

// The fly is put back in the spider's way, but the race's halving is spent. Then 5000 - 200 = 4800
// after the lost race, and the next race's halving makes 2400.
TEST_F(Spider, OneHalvingPerRace)
{
    startOver(1, 500);
    form->timespiderTimer();
    ASSERT_EQ(form->p1score, 5000);
    fly(1)->move(geometry::kFlyColumns[1], 500);
    form->timespiderTimer();
    EXPECT_EQ(form->p1score, 5000);
    tickWithWinner(2);
    form->resetClick();
    startOver(1, 500); // the next Start allows a halving again
    form->timespiderTimer();
    EXPECT_EQ(form->p1score, 2400);
}

// The pixel sizes follow from 96 dots per inch: 14 * 96 / 72 = 18.7 and 20 * 96 / 72 = 26.7, both
// rounded up. Waking also disables the box and hands the focus to flyspeed; going back to sleep
// restores the look without a sound.
TEST_F(Spider, BoxWakesAndPutsTheSpiderToSleep)
{
    const QFont sleepingFont = form->spiderbox->font();
    ASSERT_EQ(sleepingFont.pixelSize(), 19); // 14 point
    form->spiderbox->setChecked(true);
    EXPECT_EQ(form->spiderbox->text(), "Awake!");
    EXPECT_TRUE(form->caption().endsWith(" - Spider is Awake!"));
    EXPECT_EQ(cuesPlayed(), QList<Cue> { Cue::DemonLaugh });
    EXPECT_TRUE(form->spiderbox->font().bold());
    EXPECT_EQ(form->spiderbox->font().pixelSize(), 27); // 20 point
    EXPECT_EQ(form->spiderbox->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(form->spiderbox->isEnabled());
    EXPECT_EQ(form->focusWidget(), form->flyspeed);

    form->spiderbox->setEnabled(true);
    fake.sound.clear();
    form->spiderbox->setChecked(false);
    EXPECT_EQ(form->spiderbox->text(), "Sleeping");
    EXPECT_TRUE(form->caption().endsWith(" - Spider is Sleeping"));
    EXPECT_TRUE(fake.sound.images.isEmpty());
    EXPECT_EQ(form->spiderbox->font(), sleepingFont);
    EXPECT_EQ(form->spiderbox->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_TRUE(form->spiderbox->isEnabled());
}

} // namespace
