#pragma once

#include <QString>
#include <QStringList>

// The text list files of the game (the games list and the names list): one
// item per line. A line ends at CR, LF or CR LF; a break at the very end adds
// no item; a NUL ends the text. Lines are UTF-8, and a line that is not valid
// UTF-8 is read as Latin-1 so that no character is lost.
QStringList parseListText(const QByteArray& bytes);
// Every item is written in UTF-8 and ended by CR LF, without NUL characters,
// which the file cannot hold.
QByteArray formatListText(const QStringList& items);

// Loading reads the file's items into `items`. It throws
// GameError("Cannot open file <displayName>") when the file cannot be opened
// or read, and also when a NUL cut its text short: `items` then holds the
// lines before the NUL, and the file must be kept as it is, or what follows
// the NUL would be lost.
void loadListFile(const QString& path, const QString& displayName, QStringList& items);

// The same loading, into the list text that formatListText gives for those
// items, so that a long list is held as little more than its file: a file
// already in that form (every line ASCII or UTF-8 and ended by CR LF) is
// taken as it is, with no second copy.
void loadListFileText(const QString& path, const QString& displayName, QByteArray& text);

// Saving replaces the file atomically and throws
// GameError("Cannot create file <displayName>"), leaving the old file whole.
void saveListFile(const QString& path, const QString& displayName, const QStringList& items);
// The same saving, of list text in the form formatListText gives.
void saveListFileText(const QString& path, const QString& displayName, const QByteArray& text);
