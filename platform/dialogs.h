#pragma once

#include <QString>

// The two boxes the game shows: an informational message and the error box.
// Both are modal and captioned with the application title.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void message(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
};

// The error box's text: the message, with a full stop added when its last
// character sorts after ".".
QString errorBoxText(const QString& message);

// Once the session is ending (platform/session_end.h) no box is shown: its
// text goes to standard error.
class QtDialogs final : public Dialogs {
public:
    void message(const QString& text) override;
    void error(const QString& text) override;
};
