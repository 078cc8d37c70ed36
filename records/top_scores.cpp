// The top scores board: reading it into its fifteen labels, and entering
// the winner's score.
#include "window/main_form.h"

#include "board/board_rule.h"
#include "core/game_state.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "records/board_entry.h"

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
    GameState(*this).showBoard(board);
}

// The board is re-read from its file under the writers' lock rather than
// taken from the labels, so an entry made meanwhile by another game stays;
// and the panel shows the file afterwards whatever the entry's outcome.
void TMainForm::EnterTopScore()
{
    const GameState state(*this);
    if (const std::optional<Player> better = state.leader()) {
        topscore = state.points(*better);
        topname = state.name(*better);
    }
    try {
        enterScoreOnBoard(sys.boardWriter, sys.settingsFolder,
                          BoardEntry { topscore, topname.toStdString(), std::to_string(state.raceNumber()) }, client());
    } catch (...) {
        LoadTopScores();
        throw;
    }
    LoadTopScores();
}
