// Update: the winner's score onto the board, the game onto the games list
// and into its file, and a new game.
#include "window/main_form.h"

#include "board/board_rule.h"
#include "platform/handler_guard.h"
#include "platform/install_layout.h"
#include "platform/sound_player.h"
#include "platform/system_clock.h"
#include "window/components/color_button.h"
#include "window/components/grad_label.h"
#include "window/components/speed_button.h"

#include <QCheckBox>
#include <QLineEdit>
#include "window/components/games_list.h"
#include <QLocale>
#include <QRadioButton>

namespace {

// One player at the end of a game, as the window shows them.
struct RecordedPlayer {
    QString name;   // the name box's text
    QString points; // the points label's caption
};

// "pts " then " beat " put two blanks between them; with no spider mark the
// line ends in the date and one blank.
QString gameRecordLine(const RecordedPlayer& winner, const RecordedPlayer& loser, const QString& races,
                       const QString& date, const QString& spiderMark)
{
    return winner.name + " " + winner.points + "pts " + " beat " + loser.name + " " + loser.points + "pts "
        + races + " Races " + date + " " + spiderMark;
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
    const bool firstWins = f.p1score > f.p2score;
    if (f.p1score == f.p2score || !isEligible(f.score5->caption().toStdString(), firstWins ? f.p1score : f.p2score))
        return;
    if (firstWins) {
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
    const RecordedPlayer first { f.P1edit->text(), f.addscore->caption() };
    const RecordedPlayer second { f.P2edit->text(), f.tot2->caption() };
    const QString mark = f.spiderbox->isChecked() ? QStringLiteral("[Spider Active]") : QString();
    const QString date = QLocale::system().toString(f.platform().clock.localDate(), QLocale::ShortFormat);
    if (f.p1score > f.p2score)
        f.listgames->addItem(gameRecordLine(first, second, f.racecap->caption(), date, mark));
    else if (f.p2score > f.p1score)
        f.listgames->addItem(gameRecordLine(second, first, f.racecap->caption(), date, mark));
    return f.p1score != f.p2score;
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
