/*
 * Converts between typed values and what the form's controls show. The race count, the races of a
 * game, the backed flies and the winner are read back by parsing text, while points and win counts
 * come from the form's own numbers and their labels are only written. Answers such as gameOver and
 * leader are worked out from these at each call.
 */
#include "core/game_state.h"

#include "core/points.h"
#include "window/components/align_edit.h"
#include "window/components/grad_label.h"
#include "window/main_form.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// showRacesInGame puts this in front and racesShown cuts off the same length, so "of 20" reads
// back as 20; both must use this one constant.
const QString kRacesShownLead = QStringLiteral("of ");

// Every number the game shows is plain decimal; a caption that holds none
// (an empty one) reads as 0.
int shownNumber(const QString& caption)
{
    return caption.toInt();
}

QString numberCaption(int number)
{
    return QString::number(number);
}

} // namespace

int GameState::raceNumber() const
{
    return shownNumber(f.racecap->caption());
}

void GameState::setRaceNumber(int races)
{
    // Both must change together: raceNumber reads the caption, but starterClick counts on from the
    // field.
    f.racenum = races;
    f.racecap->setCaption(numberCaption(races));
}

int GameState::racesInGame() const
{
    return shownNumber(f.racefix->text());
}

void GameState::setRacesInGame(int races)
{
    f.racefix->setText(numberCaption(races));
}

void GameState::showRacesInGame()
{
    f.howmany->setCaption(kRacesShownLead + f.racefix->text());
}

int GameState::racesShown() const
{
    return shownNumber(f.howmany->caption().mid(kRacesShownLead.size()));
}

bool GameState::gameOver() const
{
    const int races = racesInGame();
    // An empty races box and an empty race count both read as 0; without the first test they would
    // match and end a game that never began.
    return races > 0 && raceNumber() == races;
}

int32_t GameState::points(Player player) const
{
    return player == Player::One ? f.p1score : f.p2score;
}

void GameState::setPoints(Player player, int32_t points)
{
    (player == Player::One ? f.p1score : f.p2score) = points;
    (player == Player::One ? f.addscore : f.tot2)->setCaption(pointsText(points));
}

int GameState::fly(Player player) const
{
    return shownNumber((player == Player::One ? f.P1flycap : f.P2flycap)->caption());
}

void GameState::setFly(Player player, int fly)
{
    (player == Player::One ? f.P1flycap : f.P2flycap)->setCaption(numberCaption(fly));
}

QString GameState::name(Player player) const
{
    return (player == Player::One ? f.P1edit : f.P2edit)->text();
}

void GameState::setName(Player player, const QString& name)
{
    (player == Player::One ? f.P1edit : f.P2edit)->setText(name);
}

std::optional<Player> GameState::leader() const
{
    const int32_t first = points(Player::One);
    const int32_t second = points(Player::Two);
    if (first == second)
        return std::nullopt;
    return first > second ? Player::One : Player::Two;
}

int32_t GameState::wins(int fly) const
{
    return f.flywins[fly];
}

void GameState::setWins(int fly, int32_t wins)
{
    // The array is what wins reads back; the counter is only its display.
    f.flywins[fly] = wins;
    f.flyCounters[fly]->setText(numberCaption(wins));
}

std::optional<int> GameState::winner() const
{
    const QString caption = f.winner->caption();
    // Emptiness has to be tested before parsing, since shownNumber would turn an empty caption
    // into fly 0.
    if (caption.isEmpty())
        return std::nullopt;
    return shownNumber(caption);
}

void GameState::setWinner(std::optional<int> fly)
{
    f.winner->setCaption(fly ? numberCaption(*fly) : QString());
}

bool GameState::spiderAwake() const
{
    return f.spiderbox->isChecked();
}

void GameState::showSpider(bool awake)
{
    // Changes the words only. spiderAwake goes by the tick, so this call neither wakes the spider
    // nor puts it to sleep.
    f.spiderbox->setText(awake ? QStringLiteral("Awake!") : QStringLiteral("Sleeping"));
}

BoardLine GameState::boardLine(int line) const
{
    // The panel's label arrays count from 1 while a Board counts from 0, so label 1 shows
    // board[0].
    return BoardLine { f.scorelabs[line]->caption().toStdString(), f.namelabs[line]->caption().toStdString(),
                       f.racelabs[line]->caption().toStdString() };
}

void GameState::showBoard(const Board& board)
{
    for (int n = 1; n <= kBoardLines; ++n) {
        const BoardLine& line = board[n - 1];
        f.scorelabs[n]->setCaption(QString::fromStdString(line.score));
        f.namelabs[n]->setCaption(QString::fromStdString(line.name));
        f.racelabs[n]->setCaption(QString::fromStdString(line.races));
    }
}
