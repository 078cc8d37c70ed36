// The installed board writer as a program: what it refuses. (What it writes
// is the locked step tested in board_store_test.cpp; run for real it would
// write the machine-wide board.)
#include "records/board_store.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

const QString kWriter = QStringLiteral(TOLLIVANE_BINARY_DIR "/tollivane-board");

int runWriter(const QStringList& arguments)
{
    QProcess writer;
    writer.start(kWriter, arguments);
    writer.waitForFinished(-1);
    return writer.exitStatus() == QProcess::NormalExit ? writer.exitCode() : -1;
}

class BoardWriterProgram : public testing::TestWithParam<QStringList> {
protected:
    void SetUp() override
    {
        if (!QFileInfo(kWriter).isExecutable())
            GTEST_SKIP() << "tollivane-board is not built";
    }
};

TEST_P(BoardWriterProgram, RefusesAnythingButOneBoundedEntry)
{
    EXPECT_EQ(runWriter(GetParam()), int(EntryOutcome::Rejected));
}

INSTANTIATE_TEST_SUITE_P(Board, BoardWriterProgram, testing::Values(
    QStringList {},
    QStringList { "12000", "ANNE" },
    QStringList { "12000", "ANNE", "10", "/tmp/elsewhere" },
    QStringList { "12x", "ANNE", "10" },
    QStringList { "99999999999", "ANNE", "10" },
    QStringList { "12000", "ANNE\nScore1=99999", "10" },
    QStringList { "12000", "ANNE", "10\r\n[other]" },
    QStringList { "12000", QString(300, 'A'), "10" }));

} // namespace
