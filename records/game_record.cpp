// Update: the winner's score onto the board, the game onto the games list
// and into its file, and a new game.
#include "window/main_form.h"

#include "board/board_rule.h"
#include "core/game_state.h"
#include "core/points.h"
#include "platform/handler_guard.h"
#include "platform/install_layout.h"
#include "platform/sound_player.h"
#include "platform/system_clock.h"
#include "window/components/color_button.h"
#include "window/components/speed_button.h"

#include <QCheckBox>
#include "window/components/games_list.h"
#include <QLocale>
#include <QRadioButton>

namespace {

// "pts " then " beat " put two blanks between them; with no spider mark the
// line ends in the date and one blank.
QString gameRecordLine(const GameState& state, Player winner, const QString& date)
{
    const Player loser = winner == Player::One ? Player::Two : Player::One;
    const QString spiderMark = state.spiderAwake() ? QStringLiteral("[Spider Active]") : QString();
    return state.name(winner) + " " + pointsText(state.points(winner)) + "pts " + " beat " + state.name(loser) + " "
        + pointsText(state.points(loser)) + "pts " + QString::number(state.raceNumber()) + " Races " + date + " "
        + spiderMark;
}

void playDrumRoll(TMainForm& f)
{
    if (f.sounds->isChecked())
        f.platform().sound.playFile(kDrumRollFile, f.platform().workingFolder);
}

// Only the player with strictly more points may enter, and only with more
// than line 5. Player 1's drum roll follows the entry, Player 2's leads it.
void enterBetterScore(TMainForm& f)
{
    const GameState state(f);
    const std::optional<Player> leader = state.leader();
    if (!leader || !isEligible(state.boardLine(kBoardLines).score, state.points(*leader)))
        return;
    if (*leader == Player::One) {
        f.EnterTopScore();
        playDrumRoll(f);
    } else {
        playDrumRoll(f);
        f.EnterTopScore();
    }
}

// Whether a game was recorded: a drawn game is not.
bool recordGame(TMainForm& f)
{
    const GameState state(f);
    const std::optional<Player> leader = state.leader();
    if (!leader)
        return false;
    const QString date = QLocale::system().toString(f.platform().clock.localDate(), QLocale::ShortFormat);
    f.listgames->addItem(gameRecordLine(state, *leader, date));
    return true;
}

// The spider box keeps its tick: an awake spider stays awake into the new game.
void startNewGame(TMainForm& f)
{
    f.setNewGameCounts();
    f.setRacesLocked(false);
    f.spiderbox->setEnabled(true);
    f.moveOkLabelIntoView();
    f.starter->setEnabled(true);
}

} // namespace

void TMainForm::addthisClick()
{
    fillEmptyNameBoxes();
    // A board that cannot take the score is reported; the game is still
    // recorded and the new game still starts.
    runGuarded(sys.dialogs, [this] { enterBetterScore(*this); });
    // Saved at once, so that a game closed by a crash keeps its record.
    if (recordGame(*this))
        saveGamesList();
    startNewGame(*this);
}
