#pragma once

#include <QString>
#include <QStringList>

// Where a sound file given by its bare name is looked for, in this order: the
// game's working folder, then its data folders (platform/install_layout.h).
QStringList soundFolders(const QString& workingFolder);

// The bytes of the file bareName in the first of folders that holds it as a
// regular file of at most maxBytes, read as the lists are read: never through
// a symlink, never from a pipe or a device, its size checked before it is
// read. Anything else at the name is passed over. Empty when no folder has it.
QByteArray readSoundFile(const QString& bareName, const QStringList& folders, qsizetype maxBytes);
