/*
 * Two event filters, each watching one widget, see its events before the widget does and swallow
 * the ones they handle by returning true.
 */
#include "window/accelerators.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

namespace {

class ImmediateAccelerator final : public QObject {
public:
    explicit ImmediateAccelerator(QAbstractButton* button) : QObject(button), button(button)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // An accelerator shared by two controls moves the focus between
        // them instead; Qt does that.
        if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        // click() by itself leaves the focus where it was, so it is moved here, before the
        // button's slots run.
        if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
            button->setFocus(Qt::ShortcutFocusReason);
        button->click(); // nothing while the button is disabled
        // Passed on, the event would make Qt start its own delayed click, a second one.
        return true;
    }

private:
    QAbstractButton* button;
};

class AltTypesNothing final : public QObject {
public:
    explicit AltTypesNothing(QWidget* box) : QObject(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        // AltGr can arrive as Ctrl+Alt, so Ctrl lets the key through. Alt+S carries a printable
        // "s" and is swallowed; Alt+Left carries no text and still reaches the box.
        return (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !key->text().isEmpty()
            && key->text().front().isPrint();
    }
};

} // namespace

void clickAtOnceByAccelerator(QAbstractButton* button)
{
    // The button, as parent, deletes the filter.
    new ImmediateAccelerator(button);
}

void typeNothingWithAlt(QWidget* box)
{
    new AltTypesNothing(box);
}
