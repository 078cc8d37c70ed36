// The typed state over the window's controls: what each setter writes into
// its control, what each reader makes of what the game writes there, and a
// rule run through it on a window that is never shown.
#include "common/fake_platform.h"

#include "core/game_state.h"
#include "window/components/align_edit.h"
#include "window/components/grad_label.h"
#include "window/main_form.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

class StateLayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake.writeEmptyLists();
        form = fake.makeForm();
        ASSERT_FALSE(form->isVisible());
    }

    FakePlatform fake;
    std::unique_ptr<TMainForm> form;
    GameState state() { return GameState(*form); }
};

TEST_F(StateLayer, PointsAreTheFormsNumberAndTheirLabelsCaption)
{
    GameState s = state();
    for (const int32_t points : { std::numeric_limits<int32_t>::min(), -200, 0, 10000,
                                  std::numeric_limits<int32_t>::max() }) {
        s.setPoints(Player::One, points);
        s.setPoints(Player::Two, points / 2);
        EXPECT_EQ(form->addscore->caption(), QString::number(points));
        EXPECT_EQ(form->tot2->caption(), QString::number(points / 2));
        EXPECT_EQ(form->p1score, points);
        EXPECT_EQ(s.points(Player::One), points);
        EXPECT_EQ(s.points(Player::Two), points / 2);
    }
}

TEST_F(StateLayer, RaceCountSetsTheCounterAndItsCaption)
{
    GameState s = state();
    EXPECT_EQ(s.raceNumber(), 0) << "as the window opens";
    for (const int races : { 1, 9, 100, 0 }) {
        s.setRaceNumber(races);
        EXPECT_EQ(form->racecap->caption(), QString::number(races));
        EXPECT_EQ(form->racenum, races);
        EXPECT_EQ(s.raceNumber(), races);
    }
}

// Start shows "of" and the races box's number beside the race count; the
// box may change afterwards without changing what Start showed.
TEST_F(StateLayer, RacesOfAGameAndWhatStartShowedOfThem)
{
    GameState s = state();
    EXPECT_EQ(s.racesInGame(), kRaceChoices.front()) << "start-up chooses the first";
    EXPECT_EQ(form->howmany->caption(), "");
    EXPECT_EQ(s.racesShown(), 0) << "before the first Start";
    for (const int races : { 10, 75, 100, 999 }) {
        s.setRacesInGame(races);
        s.showRacesInGame();
        EXPECT_EQ(form->racefix->text(), QString::number(races));
        EXPECT_EQ(form->howmany->caption(), "of " + QString::number(races));
        EXPECT_EQ(s.racesShown(), races);
    }
    s.setRacesInGame(20);
    EXPECT_EQ(s.racesInGame(), 20);
    EXPECT_EQ(s.racesShown(), 999);
}

// Each races button sets the number its caption shows.
TEST_F(StateLayer, EachRacesButtonSetsTheNumberItShows)
{
    for (QRadioButton* button : { form->many1, form->many2, form->many3, form->many4, form->many5, form->many6,
                                  form->many7 }) {
        button->setChecked(true);
        EXPECT_EQ(QString::number(state().racesInGame()), button->text()) << button->objectName().toStdString();
    }
    EXPECT_EQ(form->many7->text(), QString::number(kMaxRaces)) << "the longest game is what the board takes";
}

struct OverCase {
    const char* name;
    const char* raceCount; // as the top bar shows it
    const char* races;     // as the races box holds it
    bool over;
};

void PrintTo(const OverCase& c, std::ostream* os)
{
    *os << c.name;
}

class GameOver : public StateLayer, public ::testing::WithParamInterface<OverCase> {};

TEST_P(GameOver, WhenTheRaceCountReachesTheRacesOfTheGame)
{
    form->racecap->setCaption(GetParam().raceCount);
    form->racefix->setText(GetParam().races);
    EXPECT_EQ(state().gameOver(), GetParam().over);
}

INSTANTIATE_TEST_SUITE_P(StateLayer, GameOver, ::testing::Values(
    OverCase { "the last race run", "10", "10", true },
    OverCase { "one race to go", "9", "10", false },
    OverCase { "the longest game", "100", "100", true },
    OverCase { "a new game", "0", "10", false },
    OverCase { "the count wrapped past the longest game", "0", "100", false },
    OverCase { "the benchmark's endless game", "100", "999", false },
    OverCase { "a races box not yet set", "0", "", false }));

TEST_F(StateLayer, FliesWinnerAndWinsReadBackAsWritten)
{
    GameState s = state();
    EXPECT_EQ(s.fly(Player::One), 1) << "start-up checks fly 1";
    EXPECT_EQ(s.fly(Player::Two), 2);
    s.setFly(Player::One, 5);
    s.setFly(Player::Two, 6);
    EXPECT_EQ(form->P1flycap->caption(), "5");
    EXPECT_EQ(form->P2flycap->caption(), "6");
    EXPECT_EQ(s.fly(Player::One), 5);
    EXPECT_EQ(s.fly(Player::Two), 6);

    EXPECT_EQ(s.winner(), std::nullopt);
    s.setWinner(4);
    EXPECT_EQ(form->winner->caption(), "4");
    EXPECT_EQ(s.winner(), 4);
    s.setWinner(std::nullopt);
    EXPECT_EQ(form->winner->caption(), "");
    EXPECT_EQ(s.winner(), std::nullopt);

    s.setWins(6, 12);
    EXPECT_EQ(form->ed6->text(), "12");
    EXPECT_EQ(form->flywins[6], 12);
    EXPECT_EQ(s.wins(6), 12);
}

TEST_F(StateLayer, NamesAndTheSpiderReadBackAsWritten)
{
    GameState s = state();
    s.setName(Player::One, QStringLiteral("MÜLLER"));
    s.setName(Player::Two, QString());
    EXPECT_EQ(form->P1edit->text(), QStringLiteral("MÜLLER"));
    EXPECT_EQ(s.name(Player::One), QStringLiteral("MÜLLER"));
    EXPECT_EQ(s.name(Player::Two), "");

    EXPECT_FALSE(s.spiderAwake());
    form->spiderbox->setChecked(true);
    EXPECT_TRUE(s.spiderAwake());
    s.showSpider(true);
    EXPECT_EQ(form->spiderbox->text(), "Awake!");
    s.showSpider(false);
    EXPECT_EQ(form->spiderbox->text(), "Sleeping");
}

// The board's lines come back exactly as its file gave them, also what only
// a file changed by hand holds.
TEST_F(StateLayer, BoardLinesReadBackAsTheFileGaveThem)
{
    const Board board { BoardLine { "99999", "ANNE", "100" }, BoardLine { "12x", "M\xC3\x9C" "LLER", "abc" },
                        BoardLine { "-5", "", "0" }, BoardLine {}, BoardLine {} };
    GameState s = state();
    s.showBoard(board);
    EXPECT_EQ(form->name2->caption(), QStringLiteral("MÜLLER"));
    EXPECT_EQ(form->score3->caption(), "-5");
    for (int n = 1; n <= kBoardLines; ++n)
        EXPECT_EQ(s.boardLine(n), board[n - 1]) << "line " << n;
}

// The scoring of a race needs no shown window: the winner and the bets go
// in through the state, the points and wins come out of it.
TEST_F(StateLayer, RaceIsScoredOnAWindowNeverShown)
{
    GameState s = state();
    form->R3->setChecked(true);
    form->R4->setChecked(true);
    form->winpts = 1000;
    form->losepts = 100;
    s.setWinner(3);
    form->ScoreRace();
    EXPECT_EQ(s.points(Player::One), 11000);
    EXPECT_EQ(s.points(Player::Two), 9900);
    EXPECT_EQ(s.wins(3), 1);
    EXPECT_EQ(s.wins(4), 0);
    EXPECT_EQ(s.fly(Player::One), 3);
}

} // namespace
