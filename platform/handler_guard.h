#pragma once

#include "platform/dialogs.h"
#include "platform/game_error.h"

#include <QEventLoopLocker>
#include <QObject>
#include <exception>
#include <utility>

// Runs one handler; an error that leaves it is shown in the error box, the
// handler's remaining steps are skipped and the game goes on. A window closed
// while the handler waits (Update waits for the board) ends the program only
// once the handler is done, so that its failure is still told.
template <typename Handler>
void runGuarded(Dialogs& dialogs, Handler&& handler)
{
    const QEventLoopLocker quitsAfterwards;
    try {
        std::forward<Handler>(handler)();
    } catch (const GameError& e) {
        dialogs.error(e.message());
    } catch (const std::exception& e) {
        dialogs.error(QString::fromLocal8Bit(e.what()));
    }
}

// Connects a signal to a handler through the guard. Every handler of the
// window is connected this way.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(Dialogs& dialogs, Sender* sender, Signal signal,
                                       QObject* context, Handler handler)
{
    return QObject::connect(sender, signal, context, [&dialogs, handler](auto&&...) {
        runGuarded(dialogs, handler);
    });
}
