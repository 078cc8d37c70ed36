#include "platform/dialogs.h"

#include "platform/session_end.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

QString errorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QChar('.'))
        return message + '.';
    return message;
}

// Once the session is ending nobody is there to read a box, and a box
// would stop the game from closing.
void QtDialogs::message(const QString& text)
{
    if (sessionEnding())
        return;
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void QtDialogs::error(const QString& text)
{
    if (sessionEnding()) {
        std::fprintf(stderr, "tollivane: %s\n", errorBoxText(text).toLocal8Bit().constData());
        toldOnStandardError = true;
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), errorBoxText(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
