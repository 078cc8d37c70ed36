/*
 * Reads the board's five lines from an ini text as strings, ranks a new score among them and
 * writes them back. Scores stay text until they are compared, so one that is not a number passes
 * through readBoard and raises InvalidScoreText only in isEligible or insertEntry. screenEntry
 * looks at the entry alone and has to come before insertEntry, which judges nothing but the
 * score's rank.
 */
#include "board/board_rule.h"

#include "platform/ini_file.h"

#include <charconv>

namespace {

std::string key(std::string_view stem, int line)
{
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

// The length in bytes of the UTF-8 sequence at the start of `text`, when it
// is a valid one (shortest form, no surrogate, at most U+10FFFF) of a
// character that is not a control character (C0, DEL or C1); else 0.
std::size_t printableCharacterBytes(std::string_view text)
{
    // Needs at least one byte of text; isPrintableUtf8 calls it only while some is left.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return lead >= 0x20 && lead != 0x7F ? 1 : 0;
    // Stray continuation bytes and the leads 0xC0 and 0xC1, which could only start overlong forms,
    // fall through to length 0.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length)
        return 0;
    // Keeps the payload bits of the lead: the mask is 0x1F for two bytes, 0x0F for three and 0x07
    // for four.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Indexed by length, the least code that needs that many bytes. E0 80 AF decodes to 0x2F,
    // below 0x800, and is refused as overlong. The last test below catches C1 controls, which
    // arrive as two bytes.
    const char32_t smallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code <= 0x9F)
        return 0;
    return length;
}

bool isPrintableUtf8(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t n = printableCharacterBytes(text);
        if (n == 0)
            return false;
        text.remove_prefix(n);
    }
    return true;
}

bool isRacesCount(std::string_view text)
{
    const auto races = parseWholeNumber(text);
    // The round trip refuses other spellings of a number in range: "05" and "+5" both parse as 5,
    // but 5 is written "5".
    return races && *races >= kMinRaces && *races <= kMaxRaces && std::to_string(*races) == text;
}

} // namespace

std::optional<int32_t> parseWholeNumber(std::string_view text)
{
    if (text.starts_with('+')) {
        // from_chars takes a minus but no plus, so the plus is removed here; without the next test
        // "+-5" would then read as -5.
        text.remove_prefix(1);
        if (text.starts_with('-'))
            return std::nullopt;
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached, so "12a" is refused, as is a number beyond 32 bits.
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
    while (place < kBoardLines && !board[place].score.empty() && boardScore(board[place].score) >= entry.score)
        ++place;
    if (place == kBoardLines)
        return false;
    // Goes from the bottom up so that each line is copied before it is overwritten.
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
        // A missing key reads as empty, which the rule takes for a free line.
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

std::variant<ScreenedEntry, EntryOutcome> screenEntry(const BoardEntry& entry)
{
    if (!isPrintableUtf8(entry.name) || !isRacesCount(entry.races))
        return EntryOutcome::Rejected;
    // The limit counts bytes, not characters. A name that is both too long and unprintable has
    // already been answered with Rejected.
    if (entry.name.size() > kMaxNameBytes)
        return EntryOutcome::NameTooLong;
    return ScreenedEntry(entry);
}
