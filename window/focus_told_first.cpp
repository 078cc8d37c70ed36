/*
 * Reorders accessibility events through an update handler of its own. Caret and selection events
 * of a focused widget not yet told as focused are queued; other events go straight out. A focus
 * event goes out first, is remembered, and then releases the queue, which a zero timer otherwise
 * empties.
 */
#include "window/focus_told_first.h"

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace {

struct HeldEvent {
    QPointer<QObject> object;
    QAccessible::Event type;
    int first;  // the caret's offset, or the selection's start
    int second; // the selection's end
};

QList<HeldEvent>& held()
{
    static QList<HeldEvent> events;
    return events;
}

// A QPointer, so a new control at a deleted one's address is not taken for one already told.
QPointer<QObject>& toldFocused()
{
    static QPointer<QObject> object;
    return object;
}

// To the screen reader, past this handler.
void tell(QAccessibleEvent* event)
{
    // With the handler still installed, updateAccessibility() would call focusFirst() again
    // without end.
    const QAccessible::UpdateHandler ours = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(ours);
}

void tellHeld()
{
    // The queue is emptied before the telling, so the timer firing after a focus event finds
    // nothing to repeat.
    for (const HeldEvent& e : std::exchange(held(), {})) {
        // The control may have been deleted while its event waited.
        if (!e.object)
            continue;
        if (e.type == QAccessible::TextCaretMoved) {
            QAccessibleTextCursorEvent caret(e.object, e.first);
            tell(&caret);
        } else {
            QAccessibleTextSelectionEvent selection(e.object, e.first, e.second);
            tell(&selection);
        }
    }
}

bool isHeldUntilFocusTold(const QAccessibleEvent* event)
{
    QObject* object = event->object();
    const bool caretOrSelection
        = event->type() == QAccessible::TextCaretMoved || event->type() == QAccessible::TextSelectionChanged;
    return caretOrSelection && object && event->child() < 0 && object == QApplication::focusWidget()
        && object != toldFocused();
}

void focusFirst(QAccessibleEvent* event)
{
    if (isHeldUntilFocusTold(event)) {
        if (held().isEmpty())
            QTimer::singleShot(0, tellHeld); // told anyway, should no focus event come
        if (event->type() == QAccessible::TextCaretMoved)
            held().append({ event->object(), event->type(),
                            static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition(), 0 });
        else
            held().append({ event->object(), event->type(),
                            static_cast<QAccessibleTextSelectionEvent*>(event)->selectionStart(),
                            static_cast<QAccessibleTextSelectionEvent*>(event)->selectionEnd() });
        return;
    }
    tell(event);
    if (event->type() == QAccessible::Focus) {
        toldFocused() = event->object();
        tellHeld();
    }
}

} // namespace

void tellFocusBeforeCaret()
{
    QAccessible::installUpdateHandler(focusFirst);
}
