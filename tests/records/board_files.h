#pragma once

// Small helpers for tests that look at the board's folder from outside.

#include "board/board_rule.h"
#include "platform/build_config.h"
#include "platform/ini_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

inline std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline void PrintTo(const BoardLine& line, std::ostream* os)
{
    *os << "{ " << line.score << ", " << line.name << ", " << line.races << " }";
}

// A fresh folder for the board.
struct BoardFolder {
    QTemporaryDir dir;
    std::string path() const { return dir.path().toStdString(); }
    std::string file(const std::string& name) const { return path() + "/" + name; }
    Board board() const { return readBoard(TIniFile(path(), kBoardFileRead).text()); }
};

// The build's own board folder, as this build's writer has it built in, for
// one test at a time. A board a player of this build left there waits in a
// folder of the build while the test plays, as the desktop test keeps it,
// and a run cut short leaves it there for the next run to put back first;
// the folder's owner and mode are put back too. A board folder that is not
// the build's own (the machine's) is never touched.
class BuildsOwnBoard : public testing::Test {
protected:
    void SetUp() override
    {
        if (!board.startsWith(QStringLiteral(TOLLIVANE_BINARY_DIR "/")))
            GTEST_SKIP() << "the build's board folder is not its own: " << board.toStdString();
        ASSERT_GE(exclusive, 0);
        ASSERT_EQ(::flock(exclusive, LOCK_EX), 0);
        putBackKeptBoard();
        ASSERT_TRUE(QDir().mkpath(board));
        ASSERT_EQ(::stat(path().c_str(), &folder), 0);
        ASSERT_TRUE(QDir().mkdir(kept.path()));
        for (const QString& name : QDir(board).entryList({ "fq33.*" }, QDir::Files | QDir::System))
            ASSERT_TRUE(QDir(board).rename(name, kept.filePath(name)));
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        putBackKeptBoard();
        if (folder.st_mode == 0) // SetUp failed before it looked
            return;
        [[maybe_unused]] const int owner = ::chown(path().c_str(), folder.st_uid, folder.st_gid);
        ::chmod(path().c_str(), folder.st_mode & 07777);
    }
    ~BuildsOwnBoard() override
    {
        if (exclusive >= 0)
            ::close(exclusive);
    }
    std::string path() const { return board.toStdString(); }

    const QString board = QStringLiteral(TOLLIVANE_SETTINGS_DIR);

private:
    void putBackKeptBoard() const
    {
        if (!kept.exists())
            return;
        for (const QString& name : QDir(board).entryList({ "fq33.*" }, QDir::Files | QDir::System))
            QFile::remove(QDir(board).filePath(name));
        for (const QString& name : kept.entryList(QDir::Files | QDir::System))
            QFile::rename(kept.filePath(name), QDir(board).filePath(name));
        QDir().rmdir(kept.path());
    }

    const QDir kept { QStringLiteral(TOLLIVANE_BINARY_DIR "/board-kept-by-tests") };
    const int exclusive = ::open(TOLLIVANE_BINARY_DIR "/board-tests.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    struct stat folder {};
};
