/*
 * Lays out rows of text as a Markdown table in two passes, first finding each column's width and
 * then printing every cell padded to it.
 */
#include "table.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

void Table::print() const
{
    std::vector<std::size_t> widths;
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Grows to the longest row, so shorter rows get blank cells at their end.
            widths.resize(std::max(widths.size(), row.size()));
            widths[c] = std::max(widths[c], row[c].size());
        }
    const auto printRow = [&](const std::vector<std::string>& row) {
        std::printf("|");
        for (std::size_t c = 0; c < widths.size(); ++c)
            std::printf(" %-*s |", int(widths[c]), c < row.size() ? row[c].c_str() : "");
        std::printf("\n");
    };
    printRow(rows.front());
    std::printf("|");
    for (std::size_t width : widths)
        std::printf("%s|", std::string(width + 2, '-').c_str());
    std::printf("\n");
    for (std::size_t r = 1; r < rows.size(); ++r)
        printRow(rows[r]);
}

std::string format(const char* pattern, ...)
{
    // Longer text is cut to 255 characters, which limits labels as well as figures.
    char buffer[256];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(buffer, sizeof buffer, pattern, args);
    va_end(args);
    return buffer;
}
