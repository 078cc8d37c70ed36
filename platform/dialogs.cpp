#include "platform/dialogs.h"

#include <QApplication>
#include <QMessageBox>

QString errorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QChar('.'))
        return message + '.';
    return message;
}

void QtDialogs::message(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void QtDialogs::error(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), errorBoxText(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
