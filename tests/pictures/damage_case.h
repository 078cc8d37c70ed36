#pragma once

#include "platform/game_error.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <cctype>
#include <ostream>
#include <string>

// One row of a table of damaged inputs: how to make it, and a few words that
// the error must contain to show that the right check caught it.
struct DamageCase {
    const char* name;
    QByteArray (*make)();
    const char* reason;
};

inline void PrintTo(const DamageCase& row, std::ostream* out)
{
    *out << row.name;
}

inline std::string caseName(const testing::TestParamInfo<DamageCase>& info)
{
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// Reading `row`'s input with `read` fails with a GameError that begins with
// `opening` and names the reason.
template <class Read>
void expectRejected(const DamageCase& row, Read read, const QString& opening)
{
    try {
        read(row.make());
        ADD_FAILURE() << "read damaged input without complaint";
    } catch (const GameError& error) {
        EXPECT_TRUE(error.message().startsWith(opening)) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(row.reason)) << error.message().toStdString();
    }
}
