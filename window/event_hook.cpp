/*
 * Runs a callback from an event filter on the watched object, which also owns the hook.
 */
#include "window/event_hook.h"

EventHook::EventHook(QObject* watched, QEvent::Type t, Callback c)
    : QObject(watched), type(t), callback(std::move(c))
{
    watched->installEventFilter(this);
}

bool EventHook::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == type)
        callback(event);
    return false;
}
