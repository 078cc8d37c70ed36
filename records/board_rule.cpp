/*
 * Holds the rule for a place on the board and moves the board to and from ini text. Scores stay
 * text and are parsed only when compared. An empty one marks a free line; a malformed one throws
 * InvalidScoreText from isEligible or insertEntry, not from readBoard.
 */
#include "records/board_rule.h"

#include "platform/ini_file.h"

#include <charconv>

namespace {

std::string key(std::string_view stem, int line)
{
    // Makes one digit, so line must stay within 0 to 9.
    return std::string(stem) + char('0' + line);
}

// Reads a score that is on the board; empty scores are handled by the caller.
int32_t boardScore(std::string_view text)
{
    const auto score = parseWholeNumber(text);
    if (!score)
        throw InvalidScoreText();
    return *score;
}

bool fitsOneLine(std::string_view text, std::size_t maxBytes)
{
    return text.size() <= maxBytes && text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

} // namespace

std::optional<int32_t> parseWholeNumber(std::string_view text)
{
    // from_chars takes a minus but no plus, so the plus is removed here; without the second check
    // "+-5" would be read as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-'))
            return std::nullopt;
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool isEligible(std::string_view lineFiveScore, int32_t points)
{
    return lineFiveScore.empty() || boardScore(lineFiveScore) < points;
}

bool insertEntry(Board& board, const BoardEntry& entry)
{
    int place = 0;
    // An equal score stays above the new one: with 90, 70, 40 on the board, a 70 goes to index 2
    // and the 40 moves down. If a score throws here, the board is still unchanged.
    while (place < kBoardLines && !board[place].score.empty() && boardScore(board[place].score) >= entry.score)
        ++place;
    if (place == kBoardLines)
        return false;
    // Runs from the bottom up, so that no line is overwritten before it is copied; the last line
    // drops off.
    for (int j = kBoardLines - 1; j > place; --j)
        board[j] = board[j - 1];
    board[place] = BoardLine { std::to_string(entry.score), entry.name, entry.races };
    return true;
}

Board readBoard(const IniText& ini)
{
    Board board;
    for (int n = 1; n <= kBoardLines; ++n) {
        BoardLine& line = board[n - 1];
        line.score = ini.value(kBoardSection, key("Score", n)).value_or("");
        line.name = ini.value(kBoardSection, key("Name", n)).value_or("");
        line.races = ini.value(kBoardSection, key("Race", n)).value_or("");
    }
    return board;
}

void writeBoard(IniText& ini, const Board& board)
{
    for (int n = 1; n <= kBoardLines; ++n) {
        const BoardLine& line = board[n - 1];
        ini.setValue(kBoardSection, key("Score", n), line.score);
        ini.setValue(kBoardSection, key("Name", n), line.name);
        ini.setValue(kBoardSection, key("race", n), line.races);
    }
}

bool isAcceptableEntry(const BoardEntry& entry)
{
    return fitsOneLine(entry.name, kMaxNameBytes) && fitsOneLine(entry.races, kMaxRacesBytes);
}
