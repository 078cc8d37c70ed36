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

namespace {

// Once the session is ending nobody is there to read a box, and a box
// would stop the game from closing: the text goes to standard error.
bool toldOnStandardError(const QString& text)
{
    if (!sessionEnding())
        return false;
    std::fprintf(stderr, "tollivane: %s\n", text.toLocal8Bit().constData());
    return true;
}

} // namespace

void QtDialogs::message(const QString& text)
{
    if (toldOnStandardError(text))
        return;
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void QtDialogs::error(const QString& text)
{
    if (toldOnStandardError(errorBoxText(text)))
        return;
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), errorBoxText(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
