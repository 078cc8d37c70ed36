#pragma once

#include "platform/game_error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// The text list files of the game (the games list and the names list): one
// item per line. A line ends at CR, LF or CR LF; a break at the very end adds
// no item; a NUL ends the text. Lines are UTF-8, and a line that is not valid
// UTF-8 is read as Latin-1 so that no character is lost.
QStringList parseListText(const QByteArray& bytes);
// One line's text (without its break), as parseListText reads it.
QString listLineText(QByteArrayView line);
// Where the line of list text (each line ended by CR LF) that begins at
// `from` ends: the place of its CR LF, or -1 when none follows.
qsizetype listLineEnd(QByteArrayView text, qsizetype from);
// Every item is written in UTF-8 and ended by CR LF, without NUL characters,
// which the file cannot hold.
QByteArray formatListText(const QStringList& items);

// The biggest list taken, in the form it is written in (every line ended by
// CR LF): some four million game records. Anything larger is not a list of
// ours, reading it would only exhaust memory, and no list is written larger,
// so every list written can be read back.
inline constexpr qint64 kMaxListFileBytes = qint64(256) << 20;

// Loading reads the file's items into `items`. Only a regular file is read,
// never through a symlink and never waiting on a pipe. It throws
// GameError("Cannot open file <displayName>") when the file is missing, is
// not a regular file, is larger than kMaxListFileBytes or cannot be read.
// When the file is missing but an earlier save left lists beside it (kept
// aside, or the new file of a save that was cut off), the message names them.
// A NUL that cut the text short throws ListCutShort, with the same message,
// after `items` got the lines before it.
void loadListFile(const QString& path, const QString& displayName, QStringList& items);
class ListCutShort : public GameError {
public:
    using GameError::GameError;
};

// The same loading, into list text: the file's lines byte for byte, each
// ended by CR LF, so that a long list is held as one block of about its
// file's size rather than as a string for each line, and a line that is not
// UTF-8 is written back as it was read.
void loadListFileText(const QString& path, const QString& displayName, QByteArray& text);

// The same loading in two steps, so that a long list can be read at once and
// taken apart later: readListFile reads the file's bytes as they are stored,
// with the reports of loadListFile for a file that cannot be read;
// listTextOf makes of them the list text loadListFileText gives, and throws
// as it does for a text too large or cut short by a NUL.
void readListFile(const QString& path, const QString& displayName, QByteArray& bytes);
void listTextOf(const QByteArray& bytes, const QString& displayName, QByteArray& text);
// The first `count` items of a file's bytes (fewer when it holds fewer), as
// loading reads them, without taking the rest apart.
QStringList firstListItems(QByteArrayView bytes, qsizetype count);

// What saving does with the file it replaces.
enum class OldListFile {
    Replace,   // its items were read whole: the new list takes its place
    KeepAside, // it was not read whole: it is first renamed to <name>.bak
               // (or .bak2 to .bak9, the first name that is free)
};

// Saving replaces the file atomically: a new file beside it, every write
// checked, synced, renamed over it. Anything but a writable regular file at
// the name (a symlink, a pipe, a device, a folder, a read-only file) is
// neither followed nor opened, and no list larger than kMaxListFileBytes is
// written. Any failure throws GameError("Cannot create file <displayName>")
// and leaves the old file whole.
//
// Saves of games that share the folder take turns (a lock on the folder,
// waited for a few seconds at most). A save clears away the new files that
// saves cut off left beside the file; when the file itself is missing, it
// keeps them aside instead, as <name>.bak to .bak9.
void saveListFile(const QString& path, const QString& displayName, const QStringList& items,
                  OldListFile old = OldListFile::Replace);

// A save that keeps what others wrote: in the same turn, the file's current
// content (as loadListFileText reads it; empty when the file is missing) is
// handed to `merge`, and the text `merge` leaves replaces the file. A file
// that could not be read whole is kept aside first.
void mergeIntoListFile(const QString& path, const QString& displayName,
                       const std::function<void(QByteArray& text)>& merge);

// A save that adds the lines of `list` past its first `knownBytes` (the
// file's text as this run last read or wrote it) to what the file holds
// now: in one turn, the file's current content followed by them replaces
// the file, and `list` becomes that text. When the file still holds just
// those first bytes, `list` is written as it is, and the file's text is
// never held beside it. On failure `list` is left as it was.
void appendToListFile(const QString& path, const QString& displayName, QByteArray& list, qsizetype knownBytes);
