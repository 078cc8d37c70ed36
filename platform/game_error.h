#pragma once

#include <QString>
#include <stdexcept>

// An error that leaves a handler: the guard shows its message in the error box
// and the game goes on.
class GameError : public std::runtime_error {
public:
    explicit GameError(const QString& message)
        : std::runtime_error(message.toStdString()), text(message) {}
    const QString& message() const { return text; }

private:
    QString text;
};
