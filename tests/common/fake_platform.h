#pragma once

#include "platform/dialogs.h"
#include "platform/platform.h"
#include "platform/sound_player.h"
#include "platform/system_clock.h"
#include "window/main_form.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A clock the test sets by hand.
class FakeClock final : public SystemClock {
public:
    uint32_t pid = 4242;
    uint32_t ticks = 1000;
    TimeOfDay time { 12, 34, 56, 789 };
    QDate date { 2026, 12, 31 };
    uint32_t processId() const override { return pid; }
    uint32_t tickCount() const override { return ticks; }
    TimeOfDay utcTimeOfDay() const override { return time; }
    QDate localDate() const override { return date; }
};

// Records what the game played, by cue image or file name.
class FakeSoundPlayer final : public SoundPlayer {
public:
    bool device = true;
    QList<QByteArray> images;
    QStringList files;
    QStringList fileFolders; // the working folder given with each file
    void playImage(const QByteArray& image) override { images.append(image); }
    void playFile(const QString& name, const QString& workingFolder) override
    {
        files.append(name);
        fileFolders.append(workingFolder);
    }
    bool hasOutputDevice() const override { return device; }
    void clear() { images.clear(); files.clear(); fileFolders.clear(); }
};

// Records the texts of the boxes the game showed; every box closes at once.
class FakeDialogs final : public Dialogs {
public:
    QStringList messages;
    QStringList errors;
    void message(const QString& text) override { messages.append(text); }
    void error(const QString& text) override { errors.append(text); }
};

// Everything a window needs, with a fresh working folder and settings folder.
struct FakePlatform {
    FakeClock clock;
    FakeSoundPlayer sound;
    FakeDialogs dialogs;
    QTemporaryDir work;
    QTemporaryDir settings;

    Platform platform() { return Platform { clock, sound, dialogs, work.path(), settings.path() }; }
    QString workFile(const QString& name) const { return work.filePath(name); }
    QString settingsFile(const QString& name) const { return settings.filePath(name); }
    // Both list files present and empty, so that start-up reports nothing.
    void writeEmptyLists() const;
    std::unique_ptr<TMainForm> makeForm() { return std::make_unique<TMainForm>(platform()); }
    // Creates the window and runs its first showing, as the message loop does.
    std::unique_ptr<TMainForm> makeShownForm();
};

// Which cue an image is, by its place in the window's sound list; -1 if none.
int cueIndexOf(const TMainForm& form, const QByteArray& image);

void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);
