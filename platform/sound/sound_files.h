#pragma once

#include <QString>
#include <QStringList>

// Where a sound file given by its bare name is looked for, in this order: the
// game's working folder, then its data folders (platform/install_layout.h).
QStringList soundFolders(const QString& workingFolder);

// The path of the file bareName in the first of folders that holds it, or an
// empty string when none does.
QString findSoundFile(const QString& bareName, const QStringList& folders);
