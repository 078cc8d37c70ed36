// The top scores board: reading it into its fifteen labels, and entering
// the winner's score.
#include "window/main_form.h"

#include "board/board_rule.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "records/board_entry.h"
#include "window/components/grad_label.h"

#include <QLineEdit>

void TMainForm::LoadTopScores()
{
    Board board;
    try {
        board = readBoard(TIniFile(sys.settingsFolder.toStdString(), kBoardFileRead).text());
    } catch (const IniReadError& e) {
        // The board shows empty and its file is left as it is. Start-up reads
        // the board twice, so the report is shown once a run.
        if (!boardReadFailureShown) {
            boardReadFailureShown = true;
            sys.dialogs.error(QStringLiteral("Cannot open file %1").arg(QString::fromStdString(e.what())));
        }
    }
    for (int n = 1; n <= kBoardLines; ++n) {
        const BoardLine& line = board[n - 1];
        scorelabs[n]->setCaption(QString::fromStdString(line.score));
        namelabs[n]->setCaption(QString::fromStdString(line.name));
        racelabs[n]->setCaption(QString::fromStdString(line.races));
    }
}

// The board is re-read from its file under the writers' lock rather than
// taken from the labels, so an entry made meanwhile by another game stays;
// and the panel shows the file afterwards whatever the entry's outcome.
void TMainForm::EnterTopScore()
{
    if (p1score > p2score) {
        topscore = p1score;
        topname = P1edit->text();
    } else if (p2score > p1score) {
        topscore = p2score;
        topname = P2edit->text();
    }
    try {
        enterScoreOnBoard(sys.boardWriter, sys.settingsFolder,
                          BoardEntry { topscore, topname.toStdString(), racecap->caption().toStdString() }, client());
    } catch (...) {
        LoadTopScores();
        throw;
    }
    LoadTopScores();
}
