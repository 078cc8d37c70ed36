/*
 * Tests the board's rules on values in memory, with no file involved. Boards are built from a row
 * of score texts and flattened back into one string, so a case can state the board before and
 * after an entry. Tables of cases drive the tests for placing, eligibility and screening; single
 * tests cover number parsing and the ini text a board is written to and read from.
 */
#include "platform/ini_file.h"
#include "board/board_rule.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

// A board from its score texts, one name letter per line: "A" for line 1...
using Scores = std::array<const char*, kBoardLines>;

Board boardOf(const Scores& scores)
{
    Board board;
    int n = 0;
    for (const char* score : scores) {
        if (*score)
            board[n] = BoardLine { score, std::string(1, char('A' + n)), "10" };
        ++n;
    }
    return board;
}

std::string scoresOf(const Board& board)
{
    std::string out;
    for (const BoardLine& line : board)
        out += (out.empty() ? "" : ",") + line.score + (line.name.empty() ? "" : ":" + line.name);
    return out;
}

struct InsertCase {
    const char* what;
    Scores before;
    int32_t score;
    bool inserted;
    const char* after; // scores with names after the entry; the new line's name is "NEW"
};

class InsertRule : public testing::TestWithParam<InsertCase> {};

TEST_P(InsertRule, PlacesTheEntryByTheBoardsRule)
{
    const InsertCase& c = GetParam();
    Board board = boardOf(c.before);
    EXPECT_EQ(insertEntry(board, BoardEntry { c.score, "NEW", "10" }), c.inserted);
    EXPECT_EQ(scoresOf(board), c.after);
}

INSTANTIATE_TEST_SUITE_P(Board, InsertRule, testing::Values(
    InsertCase { "empty board: line 1", Scores { "", "", "", "", "" }, 11000, true, "11000:NEW,,,," },
    InsertCase { "equal to line 3, above line 4: line 4, old line 5 lost",
                 Scores { "15000", "14000", "13000", "12000", "11000" }, 13000, true,
                 "15000:A,14000:B,13000:C,13000:NEW,12000:D" },
    InsertCase { "above line 1: all move down", Scores { "15000", "14000", "13000", "12000", "11000" }, 16000, true,
                 "16000:NEW,15000:A,14000:B,13000:C,12000:D" },
    InsertCase { "below line 5: unchanged", Scores { "15000", "14000", "13000", "12000", "11000" }, 10000, false,
                 "15000:A,14000:B,13000:C,12000:D,11000:E" },
    InsertCase { "equal to line 5 of a full board: unchanged", Scores { "15000", "14000", "13000", "12000", "11000" },
                 11000, false, "15000:A,14000:B,13000:C,12000:D,11000:E" },
    InsertCase { "negative scores keep their sign", Scores { "-50", "", "", "", "" }, -20, true, "-20:NEW,-50:A,,," },
    InsertCase { "below a negative score", Scores { "-50", "", "", "", "" }, -700, true, "-50:A,-700:NEW,,," },
    InsertCase { "stops at the first empty line", Scores { "15000", "", "13000", "", "" }, 12000, true,
                 "15000:A,12000:NEW,,13000:C," },
    InsertCase { "fills the last empty line", Scores { "15000", "14000", "13000", "12000", "" }, 100, true,
                 "15000:A,14000:B,13000:C,12000:D,100:NEW" }),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

struct EligibleCase {
    const char* lineFive;
    int32_t points;
    bool eligible;
};

class Eligibility : public testing::TestWithParam<EligibleCase> {};

TEST_P(Eligibility, NeedsMoreThanLineFive)
{
    EXPECT_EQ(isEligible(GetParam().lineFive, GetParam().points), GetParam().eligible);
}

INSTANTIATE_TEST_SUITE_P(Board, Eligibility, testing::Values(
    EligibleCase { "", -5000, true },
    EligibleCase { "11000", 11001, true },
    EligibleCase { "11000", 11000, false },
    EligibleCase { "11000", 10999, false },
    EligibleCase { "-300", -200, true }));

TEST(Board, ScoreThatIsNotAWholeNumberIsReported)
{
    EXPECT_THROW(isEligible("12x", 20000), InvalidScoreText);
    Board board = boardOf(Scores { "15000", "lots", "", "", "" });
    EXPECT_THROW(insertEntry(board, BoardEntry { 14000, "NEW", "10" }), InvalidScoreText);
    EXPECT_STREQ(InvalidScoreText().what(), "Score entered not valid Integer");
}

TEST(Board, WholeNumbers)
{
    // The range is that of int32_t: its lowest value parses, while 2147483648, one past its
    // highest, does not. A single leading sign is allowed.
    EXPECT_EQ(parseWholeNumber("-2147483648"), INT32_MIN);
    EXPECT_EQ(parseWholeNumber("+12"), 12);
    for (const char* bad : { "", "-", "+-1", "1.5", "12 ", "2147483648", "0x10", "1e3" })
        EXPECT_EQ(parseWholeNumber(bad), std::nullopt) << bad;
}

TEST(Board, WritesAllFifteenKeysAndReadsThemBack)
{
    IniText ini;
    // Two filled lines and three empty ones show that an empty line still gets its three keys,
    // without values, and reads back as equal.
    const Board board = boardOf(Scores { "15000", "-3", "", "", "" });
    writeBoard(ini, board);
    EXPECT_EQ(ini.text(),
              "[mainform]\r\nScore1=15000\r\nName1=A\r\nrace1=10\r\nScore2=-3\r\nName2=B\r\nrace2=10\r\n"
              "Score3=\r\nName3=\r\nrace3=\r\nScore4=\r\nName4=\r\nrace4=\r\nScore5=\r\nName5=\r\nrace5=\r\n");
    EXPECT_EQ(readBoard(IniText::parse(ini.text())), board);
}

struct EntryCase {
    const char* what;
    std::string name;
    std::string races;
    std::optional<EntryOutcome> refusal; // nothing when the board takes the entry
};

void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.what;
}

class EntryChecks : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryChecks, TakesOnlyWhatAGameSends)
{
    const BoardEntry entry { 12000, GetParam().name, GetParam().races };
    const auto screened = screenEntry(entry);
    const auto* refused = std::get_if<EntryOutcome>(&screened);
    EXPECT_EQ(refused ? std::optional(*refused) : std::nullopt, GetParam().refusal);
    if (!refused) {
        EXPECT_EQ(std::get<ScreenedEntry>(screened).entry().name, entry.name);
    }
}

// Length counts bytes, not characters: M, the two bytes of one accented letter and kMaxNameBytes -
// 3 more letters are exactly the limit. Races must be the plain decimal text of 0 to 100, so "010"
// and "+10" fail although their value is in range. The NUL case states its length, 5, because a
// bare literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(Board, EntryChecks, testing::Values(
    EntryCase { "a game's entry", "ANNE", "10", std::nullopt },
    EntryCase { "the longest game", "ANNE", "100", std::nullopt },
    EntryCase { "races set back to 0", "ANNE", "0", std::nullopt },
    EntryCase { "fewer races than any setting", "ANNE", "9", std::nullopt },
    EntryCase { "a name in UTF-8 up to the limit", "M\xC3\xBC" + std::string(kMaxNameBytes - 3, 'A'), "75",
                std::nullopt },
    EntryCase { "a name one byte too long", std::string(kMaxNameBytes + 1, 'A'), "10", EntryOutcome::NameTooLong },
    EntryCase { "a line break", "ANNE\r\n[other]", "10", EntryOutcome::Rejected },
    EntryCase { "a NUL", std::string("AN\0NE", 5), "10", EntryOutcome::Rejected },
    EntryCase { "a tab", "AN\tNE", "10", EntryOutcome::Rejected },
    EntryCase { "DEL", "ANNE\x7F", "10", EntryOutcome::Rejected },
    EntryCase { "a C1 control", "ANNE\xC2\x85", "10", EntryOutcome::Rejected },
    EntryCase { "Latin-1, not UTF-8", "M\xFCller", "10", EntryOutcome::Rejected },
    EntryCase { "an overlong form", "\xC0\xAF", "10", EntryOutcome::Rejected },
    EntryCase { "a surrogate", "\xED\xA0\x80", "10", EntryOutcome::Rejected },
    EntryCase { "past U+10FFFF", "\xF4\x90\x80\x80", "10", EntryOutcome::Rejected },
    EntryCase { "a cut-off character", "ANN\xE2\x82", "10", EntryOutcome::Rejected },
    EntryCase { "races below 0", "ANNE", "-1", EntryOutcome::Rejected },
    EntryCase { "races of minus 0", "ANNE", "-0", EntryOutcome::Rejected },
    EntryCase { "races of 00", "ANNE", "00", EntryOutcome::Rejected },
    EntryCase { "too many races", "ANNE", "101", EntryOutcome::Rejected },
    EntryCase { "races not a number", "ANNE", "abc", EntryOutcome::Rejected },
    EntryCase { "races with a key", "ANNE", "x=[y]", EntryOutcome::Rejected },
    EntryCase { "races with a sign", "ANNE", "+10", EntryOutcome::Rejected },
    EntryCase { "races with a leading zero", "ANNE", "010", EntryOutcome::Rejected },
    EntryCase { "races with a line", "ANNE", "10\nScore1=99999", EntryOutcome::Rejected }));

} // namespace
