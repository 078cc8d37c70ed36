// The reader of regular files in an open folder: a file is read to its end
// in pieces, also one that grows after its first piece was read.
#include "platform/folder_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

struct GrowCase {
    const char* what;
    // Sizes in bytes: what the file holds before reading, and what is appended during the first
    // piece.
    std::size_t atStart, addedWhileRead;
};

void PrintTo(const GrowCase& c, std::ostream* os)
{
    *os << c.what;
}

class ReadRegularFile : public testing::TestWithParam<GrowCase> {};

TEST_P(ReadRegularFile, GivesTheFileToItsEnd)
{
    const GrowCase& c = GetParam();
    const QTemporaryDir dir;
    const std::string path = dir.filePath("list").toStdString();
    const std::string start(c.atStart, 'a'), added(c.addedWhileRead, 'b');
    std::ofstream(path, std::ios::binary) << start;
    const UniqueFd folder(::open(dir.path().toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY));
    std::string read;
    bool grown = false;
    // The limit of 1 GiB is far above the largest case, about 3 MiB, so it plays no part here.
    EXPECT_TRUE(readRegularFileAt(folder.get(), "list", std::size_t(1) << 30, [&](std::string_view piece) {
        read.append(piece);
        // Grows the file once; appending at every piece would keep moving its end away from the
        // reader.
        if (!grown) {
            grown = true;
            // The unnamed stream closes at the end of the statement, so the bytes are in the file
            // before the reader goes on.
            std::ofstream(path, std::ios::binary | std::ios::app) << added;
        }
        return true;
    }));
    EXPECT_EQ(read.size(), start.size() + added.size()) << c.what;
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print megabytes of text on failure.
    EXPECT_TRUE(read == start + added) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Files, ReadRegularFile, testing::Values(
    GrowCase { "empty", 0, 0 },
    GrowCase { "short, then grown past its first piece", 10, 3u << 20 },
    GrowCase { "longer than a piece", (1u << 20) + 5, 0 },
    GrowCase { "longer than a piece, then grown", (1u << 20) + 5, 7 }
));

} // namespace
