// Several processes at the board, and processes killed while writing.
#include "board_files.h"

#include "board/board_store.h"
#include "platform/game_error.h"
#include "platform/list_file.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <set>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs `work` in a child process; its exit status is the result.
template <typename Work>
pid_t spawn(Work work)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(work());
    return pid;
}

int exitStatusOf(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::set<std::string> scoresOn(const Board& board)
{
    std::set<std::string> scores;
    for (const BoardLine& line : board)
        scores.insert(line.score);
    return scores;
}

TEST(BoardProcesses, TwoGamesEnteringAtOnceBothKeepTheirEntries)
{
    BoardFolder folder;
    for (int round = 0; round < 60; ++round) {
        // Both wait on the same pipe, so they start together.
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> games;
        for (int player = 0; player < 2; ++player) {
            const int32_t score = 20000 + 2 * round + player; // each round's two scores go on top
            games.push_back(spawn([&folder, gate, player, score] {
                ::close(gate[1]);
                char byte;
                [[maybe_unused]] const ssize_t n = ::read(gate[0], &byte, 1);
                return int(enterOnBoard(folder.path(), BoardEntry { score, "P" + std::to_string(player), "10" }));
            }));
        }
        ::close(gate[0]);
        ::close(gate[1]);
        for (pid_t game : games)
            ASSERT_EQ(exitStatusOf(game), int(EntryOutcome::Written));
        const std::set<std::string> scores = scoresOn(folder.board());
        ASSERT_TRUE(scores.contains(std::to_string(20000 + 2 * round))) << "round " << round;
        ASSERT_TRUE(scores.contains(std::to_string(20001 + 2 * round))) << "round " << round;
    }
}

// Kills a child doing `work` over and over at random moments; after each
// kill the file must hold one of `states`, whole.
template <typename Work>
void killAtRandomMoments(const std::string& file, const std::string& first, const std::set<std::string>& states,
                         Work work)
{
    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    for (int round = 0; round < 80; ++round) {
        writeBytes(file, first);
        const pid_t child = spawn(work);
        ::usleep(useconds_t(delayMicros(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ASSERT_TRUE(states.contains(readBytes(file))) << "round " << round;
    }
}

TEST(BoardProcesses, KilledWhileWritingTheBoardLeavesTheOldOrTheNew)
{
    BoardFolder folder;
    std::vector<BoardEntry> entries;
    for (int32_t i = 0; i < 40; ++i)
        entries.push_back(BoardEntry { 10000 + 100 * i, "N" + std::to_string(i), "10" });

    // Every board the entries pass through, in order.
    IniText ini;
    Board board;
    writeBoard(ini, board);
    const std::string first = ini.text();
    std::set<std::string> states { first };
    for (const BoardEntry& entry : entries) {
        insertEntry(board, entry);
        writeBoard(ini, board);
        states.insert(ini.text());
    }

    killAtRandomMoments(folder.file("Fq33.INI"), first, states, [&] {
        for (const BoardEntry& entry : entries)
            if (enterOnBoard(folder.path(), entry) != EntryOutcome::Written)
                return 1;
        return 0;
    });
    // A lock or a new file left by a killed writer stops nobody.
    EXPECT_EQ(enterOnBoard(folder.path(), BoardEntry { 99999, "LAST", "10" }), EntryOutcome::Written);
    EXPECT_EQ(folder.board()[0].name, "LAST");
}

TEST(BoardProcesses, KilledWhileWritingAListLeavesTheOldOrTheNew)
{
    BoardFolder folder;
    QStringList oldItems, newItems;
    for (int i = 0; i < 3000; ++i) {
        oldItems.append(QStringLiteral("ANNE %1pts  beat BEN 9000pts 10 Races old").arg(i));
        newItems.append(QStringLiteral("BEN %1pts  beat ANNE 9000pts 10 Races new").arg(i));
    }
    const QString path = QString::fromStdString(folder.file("flies.pkg"));
    const std::string oldBytes = formatListText(oldItems).toStdString();
    const std::string newBytes = formatListText(newItems).toStdString();

    killAtRandomMoments(path.toStdString(), oldBytes, { oldBytes, newBytes }, [&] {
        for (int i = 0; i < 20; ++i)
            saveListFile(path, "flies.pkg", i % 2 ? oldItems : newItems);
        return 0;
    });
    // The new files the killed saves left are cleared away by the next save.
    saveListFile(path, "flies.pkg", oldItems);
    EXPECT_EQ(QDir(folder.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "flies.pkg" });
}

// A save that keeps a damaged list aside, killed at any moment: its bytes
// are still at the list's name or kept aside whole, and when the list is
// gone the next start says where they are.
TEST(ListProcesses, KilledWhileKeepingADamagedListAsideLosesNothing)
{
    const std::string damaged = std::string("old game\r\n\0", 11) + std::string(200000, 'x');
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    int missing = 0;
    for (int round = 0; round < 80; ++round) {
        BoardFolder folder;
        const QString path = QString::fromStdString(folder.file("flies.pkg"));
        writeBytes(folder.file("flies.pkg"), damaged);
        const pid_t child = spawn([&] {
            mergeIntoListFile(path, "flies.pkg", [](QByteArray& text) { text += "new game\r\n"; });
            return 0;
        });
        ::usleep(useconds_t(delayMicros(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ASSERT_TRUE(readBytes(folder.file("flies.pkg")) == damaged || readBytes(folder.file("flies.pkg.bak")) == damaged)
            << "round " << round;
        if (QFile::exists(path))
            continue;
        ++missing;
        QStringList items;
        try {
            loadListFile(path, "flies.pkg", items);
        } catch (const GameError& e) {
            EXPECT_TRUE(e.message().startsWith("Cannot open file flies.pkg. Lists kept by an earlier run: flies.pkg.bak"))
                << e.message().toStdString();
        }
    }
    RecordProperty("rounds_killed_with_the_list_missing", missing);
}

// Games that share a folder and save their records at the same moment
// take turns: every record reaches the file.
TEST(ListProcesses, GamesSavingAtOnceAllKeepTheirRecords)
{
    BoardFolder folder;
    const QString path = QString::fromStdString(folder.file("flies.pkg"));
    // Long enough that each save takes a while.
    writeBytes(folder.file("flies.pkg"), formatListText(QStringList(20000, "ANNE 12000pts  beat BEN 9000pts 10 Races old"))
                                             .toStdString());
    constexpr int kGames = 6;
    for (int round = 0; round < 20; ++round) {
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> games;
        for (int game = 0; game < kGames; ++game)
            games.push_back(spawn([&, game] {
                ::close(gate[1]);
                char byte;
                [[maybe_unused]] const ssize_t n = ::read(gate[0], &byte, 1);
                const QByteArray record = QByteArray("round ") + QByteArray::number(round) + " game "
                    + QByteArray::number(game) + "\r\n";
                mergeIntoListFile(path, "flies.pkg", [&](QByteArray& text) { text += record; });
                return 0;
            }));
        ::close(gate[0]);
        ::close(gate[1]);
        for (pid_t game : games)
            ASSERT_EQ(exitStatusOf(game), 0);
    }
    const QStringList records = parseListText(QByteArray::fromStdString(readBytes(folder.file("flies.pkg"))));
    EXPECT_EQ(records.size(), 20000 + 20 * kGames);
    for (int round = 0; round < 20; ++round)
        for (int game = 0; game < kGames; ++game)
            EXPECT_TRUE(records.contains(QStringLiteral("round %1 game %2").arg(round).arg(game)))
                << "round " << round << " game " << game;
}

} // namespace
