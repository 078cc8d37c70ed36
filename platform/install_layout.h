#pragma once

#include <QString>
#include <QStringList>

// Where the game's own files are, found from the folder of the running
// program: beside it (a build run from its own folder), then where an
// install puts them relative to it (the folders from bindir that the build
// was configured with). Never a fixed path, so a build never uses the files
// that another build or an installed copy left on the machine, and an
// installed tree can be moved as a whole. The board folder is not found
// here: it is the one machine-wide folder the build was configured with.
class InstallLayout {
public:
    static InstallLayout ofRunningProgram();
    explicit InstallLayout(QString programFolder);

    // The board writer, or empty text when neither place holds one.
    QString boardWriter() const;
    // The places of the sound module, in the order they are tried.
    QStringList soundModules() const;
    // The folders where the game's data files (drumroll.wav) are looked for.
    QStringList dataFolders() const;

private:
    QString beside(const QString& name) const;
    QString installed(const char* fromBindir) const;

    QString programFolder;
};

// The drum roll, played from its file in one of the data folders, not from
// the embedded cues.
inline const QString kDrumRollFile = QStringLiteral("drumroll.wav");
