// The top scores board: read from any settings text, entered into by the
// board's rule and written back, it reads the same as it was written.

#include "board/board_rule.h"
#include "platform/ini_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first four bytes are the points to enter, the rest is the file.
    if (size < 4)
        return 0;
    int32_t points = 0;
    for (int i = 0; i < 4; ++i)
        points = int32_t(uint32_t(points) << 8 | data[i]);
    const std::string_view bytes(reinterpret_cast<const char*>(data + 4), size - 4);

    // What the board writer is given may be any bytes too.
    (void)screenEntry(BoardEntry { points, std::string(bytes.substr(0, 2 * kMaxNameBytes)), std::string(bytes.substr(0, 4)) });

    IniText ini = IniText::parse(bytes);
    Board board = readBoard(ini);
    try {
        const BoardEntry entry { points, "FUZZ", "10" };
        if (isEligible(board[kBoardLines - 1].score, points) && std::holds_alternative<ScreenedEntry>(screenEntry(entry)))
            (void)insertEntry(board, entry);
    } catch (const InvalidScoreText&) {
        // a hand-edited score: reported by the game, the board stays
    }
    writeBoard(ini, board);
    if (readBoard(IniText::parse(ini.text())) != board)
        std::abort();
    return 0;
}
