#pragma once

// Small helpers for tests that look at the board's folder from outside.

#include "platform/ini_file.h"
#include "records/board_rule.h"

#include <QTemporaryDir>

#include <fstream>
#include <sstream>
#include <string>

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

// A fresh folder for the board.
struct BoardFolder {
    QTemporaryDir dir;
    std::string path() const { return dir.path().toStdString(); }
    std::string file(const std::string& name) const { return path() + "/" + name; }
    Board board() const { return readBoard(TIniFile(path(), kBoardFileRead).text()); }
};
