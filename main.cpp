// Tollivane: six flies race up a wall while two players bet on them.
#include "platform/build_config.h"
#include "platform/command_line.h"
#include "platform/dialogs.h"
#include "platform/display_check.h"
#include "platform/install_layout.h"
#include "platform/platform.h"
#include "platform/platform_start_report.h"
#include "platform/player_data_folder.h"
#include "platform/sound_module.h"
#include "platform/session_end.h"
#include "platform/system_clock.h"
#include "window/main_form.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

// The session ended with a failure that no box could show; the standard
// error holds it.
constexpr int kExitFailureOnStandardError = 3;

int main(int argc, char** argv)
{
    catchSessionEnd();
    const CommandLine commandLine = readCommandLine(argc, argv);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    // Qt aborts when it cannot open its display: say so in one line instead.
    DisplayCheck display;
    if (!display.canOpenDisplay()) {
        std::fputs("tollivane: cannot open a display (no X server or Wayland compositor answers)\n", stderr);
        return 1;
    }
    PlatformStartReport platformStart;
    QApplication app(argc, argv);
    platformStart.end(); // the platform has started
    display.release(); // Qt has its own connection now
    // The title of every message box. No display name is set: Qt would add it
    // to the caption line in the title bar and the task bar.
    QApplication::setApplicationName("Tollivane");
    // Matches the installed desktop file, so the desktop shows our icon.
    QGuiApplication::setDesktopFileName("io.github.tollivane.Tollivane");
    watchSessionEnd();

    RealSystemClock clock;
    SoundModulePlayer sound;
    QtDialogs dialogs;
    if (commandLine.inDataFolder) {
        const QString failure = enterPlayerDataFolder();
        if (!failure.isEmpty()) {
            dialogs.error(failure);
            return 1;
        }
    }
    const Platform platform { clock, sound, dialogs, QDir::currentPath(), QStringLiteral(TOLLIVANE_SETTINGS_DIR),
                              InstallLayout::ofRunningProgram().boardWriter() };

    int result = 0;
    {
        TMainForm form(platform);
        closeOnSessionEnd(form);
        if (!sessionEnding()) {
            form.show();
            result = app.exec();
        }
    } // the window is destroyed here, which writes the lists back
    return dialogs.failedWithoutABox() ? kExitFailureOnStandardError : result;
}
