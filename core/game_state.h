#pragma once

#include "board/board_rule.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class TMainForm;

enum class Player { One, Two };

// The races a game may have, as the races box offers them. The longest is
// what the board takes; past it the race count starts again from 0.
inline constexpr std::array<int, 7> kRaceChoices { 10, 20, 30, 40, 50, 75, kMaxRaces };

// The game's state, typed, over the window: its controls, with the form's
// race counter, points and win counts beside them, stay the only place that
// holds it; a setter writes the field and its caption together. Each
// caption that carries state is parsed here and written here, and nowhere
// else. A GameState keeps nothing of its own, so one is made wherever it is
// needed; the window need not be shown.
class GameState {
public:
    explicit GameState(TMainForm& form) : f(form) {}

    // The race count on the top bar: the races run in this game, 0 before the
    // first. Setting it sets the form's counter too.
    int raceNumber() const;
    void setRaceNumber(int races);
    // The races of a game, as the races box holds them; 0 until start-up
    // first sets the box.
    int racesInGame() const;
    void setRacesInGame(int races);
    // "of" and the races of a game, beside the race count, as Start last
    // showed them; racesShown() is 0 before the first Start.
    void showRacesInGame();
    int racesShown() const;
    // The race count has reached the races of the game.
    bool gameOver() const;

    // A player's points: the form's number, shown in the player's label.
    int32_t points(Player player) const;
    void setPoints(Player player, int32_t points);
    // The player with strictly more points; none in a drawn game.
    std::optional<Player> leader() const;
    // The fly a player backs, as the name bar shows it: 1..6, or 0 before the
    // first choice.
    int fly(Player player) const;
    void setFly(Player player, int fly);
    // The name in the player's name box.
    QString name(Player player) const;
    void setName(Player player, const QString& name);
    // The wins of fly 1..6 in this game, kept by the form and shown in its counter.
    int32_t wins(int fly) const;
    void setWins(int fly, int32_t wins);

    // The fly that won the race, from its finish until Reset.
    std::optional<int> winner() const;
    void setWinner(std::optional<int> fly);

    // Whether the spider is awake: its box ticked. showSpider writes the box's caption.
    bool spiderAwake() const;
    void showSpider(bool awake);

    // A line of the top scores board, 1..kBoardLines, as the board panel shows it.
    BoardLine boardLine(int line) const;
    void showBoard(const Board& board);

private:
    TMainForm& f;
};

// The fly's owner: Player 1 backs the odd flies.
inline Player ownerOf(int fly)
{
    return fly % 2 == 1 ? Player::One : Player::Two;
}
