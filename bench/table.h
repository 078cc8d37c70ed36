#pragma once

#include <string>
#include <vector>

// A Markdown table, printed with its columns lined up so that it reads in a
// terminal and in the README alike.
class Table {
public:
    explicit Table(std::vector<std::string> header) : rows { std::move(header) } {}
    void add(std::vector<std::string> row) { rows.push_back(std::move(row)); }
    void print() const;

private:
    std::vector<std::vector<std::string>> rows;
};

// printf-style formatting into a string.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
