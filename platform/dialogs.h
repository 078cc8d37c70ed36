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

// Once the session is ending no box is shown: an error then goes to the
// standard error, and the program's exit status says that one did.
class QtDialogs final : public Dialogs {
public:
    void message(const QString& text) override;
    void error(const QString& text) override;
    bool failedWithoutABox() const { return toldOnStandardError; }

private:
    bool toldOnStandardError = false;
};
