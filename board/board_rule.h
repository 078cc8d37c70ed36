#pragma once

// The top scores board's rule, without Qt, so that the game and the board
// writer (tollivane-board/) share it: reading the fifteen keys, which score
// may enter, and where it goes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

class IniText;

inline constexpr int kBoardLines = 5;
inline constexpr std::string_view kBoardSection = "mainform";
// One file, read by the first name and written by the second.
inline constexpr std::string_view kBoardFileRead = "fq33.ini";
inline constexpr std::string_view kBoardFileWritten = "Fq33.INI";

// One line of the board as the file holds it; empty when its score is empty.
struct BoardLine {
    std::string score;
    std::string name;
    std::string races;
    bool operator==(const BoardLine&) const = default;
};
using Board = std::array<BoardLine, kBoardLines>; // [0] is line 1, the best

// What enters the board: the winner's points, name and the races of the game.
struct BoardEntry {
    int32_t score = 0;
    std::string name;
    std::string races;
};

// A score on the board that is not a whole number: only a file changed by
// hand holds one.
class InvalidScoreText : public std::runtime_error {
public:
    InvalidScoreText() : std::runtime_error("Score entered not valid Integer") {}
};

// Decimal with an optional sign, within 32 bits; nothing otherwise.
std::optional<int32_t> parseWholeNumber(std::string_view text);

// A score enters when line 5 is empty or holds less; an equal score does not.
bool isEligible(std::string_view lineFiveScore, int32_t points);

// Puts the entry below every line with the same or a higher score, moving
// the lines under it down and dropping the old line 5. The search stops at
// the first empty line. Returns false when no line gives a place.
bool insertEntry(Board& board, const BoardEntry& entry);

Board readBoard(const IniText& ini);
void writeBoard(IniText& ini, const Board& board); // all fifteen keys, empty ones too

// What became of an entry; the board writer's exit status is its value.
enum class EntryOutcome {
    Written = 0,      // the board file holds the entry (or, with no place, the board as it was)
    InvalidScore = 1, // a score on the board is not a whole number; the file is untouched
    Rejected = 2,     // the entry is not one a game sends; the file is untouched
    CannotWrite = 3,  // the folder, the lock or the file failed us or is not to be trusted,
                      // the writer ran out of its time, or the board would grow past what
                      // its reader takes; the file is untouched
    NameTooLong = 4,  // the name is longer than the board takes; the file is untouched
};

// An entry that the board takes. Only screenEntry makes one, so the step
// that writes the board never holds an entry that was not screened.
class ScreenedEntry {
public:
    const BoardEntry& entry() const { return screened; }

private:
    explicit ScreenedEntry(const BoardEntry& entry) : screened(entry) {}
    friend std::variant<ScreenedEntry, EntryOutcome> screenEntry(const BoardEntry& entry);
    BoardEntry screened;
};

// What the board takes, no more than a game can send: a name of valid UTF-8
// without control characters and at most kMaxNameBytes long, and races from
// kMinRaces to kMaxRaces in plain decimal. So an entry can never add a line,
// a key or a section to the file. The race counter a game ends with may be 0:
// the double click on "The Winner is :" sets it back, and it wraps from 100.
inline constexpr std::size_t kMaxNameBytes = 255;
inline constexpr int kMinRaces = 0;
inline constexpr int kMaxRaces = 100;
// The entry, screened, or why the board does not take it: Rejected or
// NameTooLong. No file is looked at.
std::variant<ScreenedEntry, EntryOutcome> screenEntry(const BoardEntry& entry);
