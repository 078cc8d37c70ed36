// Tollivane: six flies race up a wall while two players bet on them.
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "platform/sound_module.h"
#include "platform/session_end.h"
#include "platform/system_clock.h"
#include "window/main_form.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The title of every message box. No display name is set: Qt would add it
    // to the caption line in the title bar and the task bar.
    QApplication::setApplicationName("Tollivane");
    // Matches the installed desktop file, so the desktop shows our icon.
    QGuiApplication::setDesktopFileName("io.github.tollivane.Tollivane");

    RealSystemClock clock;
    SoundModulePlayer sound;
    QtDialogs dialogs;
    const Platform platform { clock, sound, dialogs, QDir::currentPath(), QStringLiteral(TOLLIVANE_SETTINGS_DIR) };

    int result = 0;
    {
        TMainForm form(platform);
        closeOnSessionEnd(form);
        form.show();
        result = app.exec();
    } // the window is destroyed here, which writes the lists back
    return result;
}
