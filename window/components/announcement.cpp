#include "window/components/announcement.h"

#include <QTimer>

TAnnouncement::TAnnouncement(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1); // a screen reader passes over what has no size
    hide();
}

void TAnnouncement::say(const QString& message)
{
    if (message.isEmpty())
        return;
    if (pending.isEmpty())
        QTimer::singleShot(0, this, &TAnnouncement::announcePending);
    else
        pending += ' ';
    pending += message;
}

// Shown again with its new message, the control is heard again, also when
// the message is the one before.
void TAnnouncement::announcePending()
{
    current = std::exchange(pending, QString());
    hide();
    show();
    emit announced(current);
}
