#include "records/board_entry.h"

#include "platform/game_error.h"
#include "platform/responsive_wait.h"
#include "records/board_store.h"

#include <QProcess>

#include <future>
#include <thread>

namespace {

EntryOutcome outcomeOfStatus(int status)
{
    switch (status) {
    case int(EntryOutcome::Written):
    case int(EntryOutcome::InvalidScore):
    case int(EntryOutcome::Rejected):
    case int(EntryOutcome::NameTooLong):
        return EntryOutcome(status);
    default:
        return EntryOutcome::CannotWrite;
    }
}

// The writer's protocol: its arguments are the score, the name and the
// races, and its exit status is the outcome.
EntryOutcome runBoardWriter(const QString& program, const BoardEntry& entry, QWidget* busy)
{
    QProcess writer;
    writer.setProgram(program);
    writer.setArguments({ QString::number(entry.score), QString::fromStdString(entry.name),
                          QString::fromStdString(entry.races) });
    writer.setStandardInputFile(QProcess::nullDevice());
    writer.setStandardOutputFile(QProcess::nullDevice());
    writer.start();
    const bool finished = waitResponsively(busy, kBoardEntryWait, [&writer](int ms) {
        return writer.state() == QProcess::NotRunning || writer.waitForFinished(ms);
    });
    if (!finished) {
        writer.kill(); // a stopped writer holds the lock no longer; the board stays whole
        writer.waitForFinished(1000);
        return EntryOutcome::CannotWrite;
    }
    if (writer.error() == QProcess::FailedToStart || writer.exitStatus() != QProcess::NormalExit)
        return EntryOutcome::CannotWrite;
    return outcomeOfStatus(writer.exitCode());
}

// The same step in this process, on a thread that the window does not wait
// for beyond the limit.
EntryOutcome enterInProcess(const QString& folder, const BoardEntry& entry, QWidget* busy)
{
    std::packaged_task<EntryOutcome()> task([folder = folder.toStdString(), entry] { return enterOnBoard(folder, entry); });
    std::future<EntryOutcome> outcome = task.get_future();
    std::thread(std::move(task)).detach();
    const bool finished = waitResponsively(busy, kBoardEntryWait, [&outcome](int ms) {
        return outcome.wait_for(std::chrono::milliseconds(ms)) == std::future_status::ready;
    });
    return finished ? outcome.get() : EntryOutcome::CannotWrite;
}

} // namespace

void enterScoreOnBoard(const QString& writer, const QString& folder, const BoardEntry& entry, QWidget* busy)
{
    // What the writer would refuse is told at once, and a name too long for
    // the board is never passed on.
    EntryOutcome outcome = screenEntry(entry);
    if (outcome == EntryOutcome::Written)
        outcome = writer.isEmpty() ? enterInProcess(folder, entry, busy) : runBoardWriter(writer, entry, busy);
    switch (outcome) {
    case EntryOutcome::Written:
        return;
    case EntryOutcome::InvalidScore:
        throw InvalidScoreText();
    case EntryOutcome::NameTooLong:
        throw GameError(QStringLiteral("Name too long for the top scores board"));
    case EntryOutcome::Rejected:
        throw GameError(QStringLiteral("Entry not valid for the top scores board"));
    case EntryOutcome::CannotWrite:
        break;
    }
    throw GameError(QStringLiteral("Unable to write to %1")
                        .arg(QString::fromStdString(boardFilePath(folder.toStdString()))));
}
