#pragma once

#include <QString>
#include <QStringList>

// The text list files of the game (the games list and the names list): one
// item per line. A line ends at CR, LF or CR LF; a break at the very end adds
// no item; a NUL ends the text. Lines are UTF-8, and a line that is not valid
// UTF-8 is read as Latin-1 so that no character is lost.
QStringList parseListText(const QByteArray& bytes);
QByteArray formatListText(const QStringList& items); // every item ends in CR LF

// Loading throws GameError("Cannot open file <displayName>") when the file
// cannot be opened or read; saving replaces the file atomically and throws
// GameError("Cannot create file <displayName>"), leaving the old file whole.
QStringList loadListFile(const QString& path, const QString& displayName);
void saveListFile(const QString& path, const QString& displayName, const QStringList& items);
