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

// The biggest list file read: some four million game records. Anything
// larger is not a list of ours, and reading it would only exhaust memory.
inline constexpr qint64 kMaxListFileBytes = qint64(256) << 20;

// Loading reads the file's items into `items`. Only a regular file is read,
// never through a symlink and never waiting on a pipe. It throws
// GameError("Cannot open file <displayName>") when the file is missing, is
// not a regular file, is larger than kMaxListFileBytes or cannot be read,
// and also when a NUL cut its text short: `items` then holds the lines
// before the NUL.
void loadListFile(const QString& path, const QString& displayName, QStringList& items);

// The same loading, into the list text that formatListText gives for those
// items, so that a long list is held as one block of about its file's size
// rather than as a string for each line.
void loadListFileText(const QString& path, const QString& displayName, QByteArray& text);

// What saving does with the file it replaces.
enum class OldListFile {
    Replace,   // its items were read whole: the new list takes its place
    KeepAside, // it was not read whole: it is first renamed to <name>.bak
               // (or .bak2 to .bak9, the first name that is free)
};

// Saving replaces the file atomically: a new file beside it, every write
// checked, synced, renamed over it. Anything but a writable regular file at
// the name (a symlink, a pipe, a device, a folder, a read-only file) is
// neither followed nor opened. Any failure throws
// GameError("Cannot create file <displayName>") and leaves the old file whole.
void saveListFile(const QString& path, const QString& displayName, const QStringList& items,
                  OldListFile old = OldListFile::Replace);
// The same saving, of list text in the form formatListText gives.
void saveListFileText(const QString& path, const QString& displayName, const QByteArray& text,
                      OldListFile old = OldListFile::Replace);
