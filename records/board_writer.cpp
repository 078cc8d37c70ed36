/*
 * Enters a score in this process or through another program, and turns the outcome into a plain
 * return or an exception. The program gets score, name and races as arguments. It answers with its
 * exit status alone, read as an EntryOutcome value.
 */
#include "records/board_writer.h"

#include "platform/game_error.h"
#include "records/board_store.h"

#include <QProcess>

namespace {

EntryOutcome runBoardWriter(const QString& program, const BoardEntry& entry)
{
    QProcess writer;
    writer.setProgram(program);
    writer.setArguments({ QString::number(entry.score), QString::fromStdString(entry.name),
                          QString::fromStdString(entry.races) });
    writer.setStandardInputFile(QProcess::nullDevice());
    writer.setStandardOutputFile(QProcess::nullDevice());
    writer.start();
    // Waits without a time limit. False also covers a program that could not be started, and after
    // a crash the exit code means nothing.
    if (!writer.waitForFinished(-1) || writer.exitStatus() != QProcess::NormalExit)
        return EntryOutcome::CannotWrite;
    switch (const int status = writer.exitCode(); status) {
    case int(EntryOutcome::Written):
    case int(EntryOutcome::InvalidScore):
    case int(EntryOutcome::Rejected):
        return EntryOutcome(status);
    default:
        return EntryOutcome::CannotWrite;
    }
}

} // namespace

void enterScoreOnBoard(const QString& writer, const QString& folder, const BoardEntry& entry)
{
    const EntryOutcome outcome = writer.isEmpty() ? enterOnBoard(folder.toStdString(), entry)
                                                  : runBoardWriter(writer, entry);
    if (outcome == EntryOutcome::InvalidScore)
        throw InvalidScoreText();
    // Every other refusal, Rejected included, ends in this one message.
    if (outcome != EntryOutcome::Written)
        throw GameError(QStringLiteral("Unable to write to %1")
                            .arg(QString::fromStdString(boardFilePath(folder.toStdString()))));
}
