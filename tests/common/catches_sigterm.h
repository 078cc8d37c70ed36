#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <csignal>

// Whether the process has a handler of its own for SIGTERM, from its status:
// the game installs one at its first step.
inline bool catchesSigterm(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}
