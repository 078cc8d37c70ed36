#pragma once

#include <QString>
#include <QWidget>

// What the game says to a player who listens instead of looking: a control
// that shows nothing and takes no clicks. A screen reader hears a message
// when the control is shown with it (its accessible interface is a
// notification named by the message), wherever the keyboard focus is, so
// the focus stays where the player left it. Messages said in one turn of
// the event loop are heard as one, in their order.
class TAnnouncement : public QWidget {
    Q_OBJECT
public:
    explicit TAnnouncement(QWidget* parent = nullptr);

    void say(const QString& message);
    // The message heard last, or being put together.
    QString message() const { return current; }

signals:
    void announced(const QString& message);

private:
    void announcePending();

    QString pending;
    QString current;
};
