#pragma once

#include <QEvent>
#include <QObject>
#include <functional>

// Calls a function for one kind of event on one widget, for the events Qt
// offers no signal for (a click in an edit, the focus leaving it, a key
// going down). The event still reaches the widget.
class EventHook : public QObject {
public:
    using Callback = std::function<void(QEvent*)>;
    EventHook(QObject* watched, QEvent::Type type, Callback callback);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QEvent::Type type;
    Callback callback;
};
