// Binds every event of the window to its handler, each through the guard,
// makes the accelerators act at once, and sets the tab order.
#include "window/main_form.h"

#include "platform/game_timer.h"
#include "platform/handler_guard.h"
#include "window/accelerators.h"
#include "window/components/align_edit.h"
#include "window/components/color_button.h"
#include "window/components/games_list.h"
#include "window/components/grad_label.h"
#include "window/components/panel.h"
#include "window/components/shape_control.h"
#include "window/components/speed_button.h"
#include "window/event_hook.h"
#include "window/name_box.h"

#include <QButtonGroup>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <utility>

namespace {

void tabStopOnSelected(QButtonGroup* group)
{
    for (QAbstractButton* button : group->buttons())
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

// A radio group offers one tab stop: the selected button. (Qt moves the stop
// to whichever button takes the focus, also one that is not selected, as
// when the pointer is pressed on it and leaves before the release.)
void keepTabStopOnSelected(QRadioButton* button)
{
    QObject::connect(button, &QRadioButton::toggled, button, [button](bool checked) {
        if (checked)
            tabStopOnSelected(button->group());
    });
    new EventHook(button, QEvent::FocusOut, [button](QEvent*) { tabStopOnSelected(button->group()); });
}

// The focus leaving an edit for another control of the window; a menu or
// another window taking it for a moment does not count.
bool leavesForAnotherControl(QEvent* event)
{
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

bool takesAStoredName(QEvent* event)
{
    const auto* key = static_cast<QKeyEvent*>(event);
    return key->key() == Qt::Key_Down && !(key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier));
}

using Handler = void (TMainForm::*)();

// Connects the window's signals and events to its handlers, each through
// the guard.
class HandlerBinder {
public:
    HandlerBinder(TMainForm& form, Dialogs& dialogs) : form(form), dialogs(dialogs) {}

    template <typename Sender, typename Signal, typename Action>
    void onSignalCall(Sender* sender, Signal signal, Action action) const
    {
        connectGuarded(dialogs, sender, signal, &form, std::move(action));
    }

    template <typename Sender, typename Signal>
    void onSignal(Sender* sender, Signal signal, Handler handler) const
    {
        onSignalCall(sender, signal, [f = &form, handler] { (f->*handler)(); });
    }

    // A click that arrives when its button has been disabled meanwhile does nothing.
    void onButtonClick(QAbstractButton* button, Handler handler) const
    {
        onSignalCall(button, &QAbstractButton::clicked, [f = &form, button, handler] {
            if (button->isEnabled())
                (f->*handler)();
        });
    }

    // A radio button's handler runs when the button becomes selected.
    void onSelected(QRadioButton* button, Handler handler) const
    {
        keepTabStopOnSelected(button);
        QObject::connect(button, &QRadioButton::toggled, &form, [f = &form, d = &dialogs, handler](bool checked) {
            if (checked)
                runGuarded(*d, [f, handler] { (f->*handler)(); });
        });
    }

    void onEvent(QObject* watched, QEvent::Type type, std::function<void(QEvent*)> handler) const
    {
        new EventHook(watched, type, [d = &dialogs, handler](QEvent* e) { runGuarded(*d, [&] { handler(e); }); });
    }

private:
    TMainForm& form;
    Dialogs& dialogs;
};

// The timers, the race's buttons, the flies' choice, the winner and points
// labels, and the configuration's rules.
void bindRaceControls(const HandlerBinder& bind, TMainForm& f)
{
    bind.onSignal(f.Timer1, &QTimer::timeout, &TMainForm::Timer1Timer);
    bind.onSignal(f.timespider, &QTimer::timeout, &TMainForm::timespiderTimer);
    bind.onButtonClick(f.starter, &TMainForm::starterClick);
    bind.onButtonClick(f.reset, &TMainForm::resetClick);
    const std::pair<QRadioButton*, Handler> flyChoices[] = {
        { f.R1, &TMainForm::R1Click }, { f.R2, &TMainForm::R2Click }, { f.R3, &TMainForm::R3Click },
        { f.R4, &TMainForm::R4Click }, { f.R5, &TMainForm::R5Click }, { f.R6, &TMainForm::R6Click },
    };
    for (auto [button, handler] : flyChoices)
        bind.onSelected(button, handler);
    bind.onSignal(f.windisp, &TGradLabel::doubleClicked, &TMainForm::windispDblClick);
    bind.onSignal(f.addscore, &TGradLabel::clicked, &TMainForm::addscoreClick);
    bind.onSignal(f.playcomp, &QCheckBox::toggled, &TMainForm::playcompClick);
    bind.onSignal(f.spiderbox, &QCheckBox::toggled, &TMainForm::spiderboxClick);
}

// The name boxes, the stored names and the swap arrows.
void bindNameControls(const HandlerBinder& bind, TMainForm& f)
{
    const struct {
        QLineEdit* box;
        Handler click;
        Handler exit;
    } nameBoxes[] = {
        { f.P1edit, &TMainForm::P1editClick, &TMainForm::P1editExit },
        { f.P2edit, &TMainForm::P2editClick, &TMainForm::P2editExit },
    };
    for (const auto& row : nameBoxes) {
        makeNameBox(row.box);
        bind.onEvent(row.box, QEvent::MouseButtonPress, [&f, click = row.click](QEvent*) { (f.*click)(); });
        // Down in a name box picks that box as a click in it does, then a
        // stored name, so that a name is chosen with the keyboard too.
        bind.onEvent(row.box, QEvent::KeyPress, [&f, click = row.click](QEvent* e) {
            if (takesAStoredName(e)) {
                (f.*click)();
                f.takeStoredName();
            }
        });
        bind.onEvent(row.box, QEvent::FocusOut, [&f, exit = row.exit](QEvent* e) {
            if (leavesForAnotherControl(e))
                (f.*exit)();
        });
    }
    bind.onSignalCall(f.Names, &QComboBox::activated, [&f] { f.NamesClick(f.Names->currentIndex()); });
    for (QObject* keyTarget : std::initializer_list<QObject*> { f.Names, f.Names->lineEdit(), f.Names->view() })
        bind.onEvent(keyTarget, QEvent::KeyPress,
                     [&f](QEvent* e) { f.NamesKeyDown(static_cast<QKeyEvent*>(e)->key()); });
    bind.onSignal(f.L1, &TLMDShapeControl::clicked, &TMainForm::L2Click);
    bind.onSignal(f.L2, &TLMDShapeControl::clicked, &TMainForm::L2Click);
}

// The buttons that show and hide the panels, the panels' OK labels, Update,
// and the races box.
void bindPanelControls(const HandlerBinder& bind, TMainForm& f)
{
    const std::pair<QAbstractButton*, Handler> buttons[] = {
        { f.addthis, &TMainForm::addthisClick },   { f.sound, &TMainForm::soundClick },
        { f.showres, &TMainForm::showresClick },   { f.hfame, &TMainForm::hfameClick },
        { f.helpbutton, &TMainForm::helpbuttonClick },
    };
    for (auto [button, handler] : buttons)
        bind.onButtonClick(button, handler);
    bind.onSignal(f.confok, &TGradLabel::clicked, &TMainForm::confokClick);
    bind.onSignal(f.oklabel, &TGradLabel::clicked, &TMainForm::oklabelClick);
    const std::pair<QRadioButton*, Handler> races[] = {
        { f.many1, &TMainForm::many1Click }, { f.many2, &TMainForm::many2Click },
        { f.many3, &TMainForm::many3Click }, { f.many4, &TMainForm::many4Click },
        { f.many5, &TMainForm::many5Click }, { f.many6, &TMainForm::many6Click },
        { f.many7, &TMainForm::many7Click },
    };
    for (auto [button, handler] : races)
        bind.onSelected(button, handler);
}

// Accelerators act at once, Alt types nothing into a box, and a radio
// group's one tab stop is its selected button.
void bindKeyboard(TMainForm& f)
{
    QWidget* form = f.client();
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
        if (!QKeySequence::mnemonic(button->text()).isEmpty())
            clickAtOnceByAccelerator(button);
    for (QLineEdit* box : form->findChildren<QLineEdit*>())
        typeNothingWithAlt(box);
    // An editable combo box hands its keys to its line edit directly, past
    // the line edit's filter.
    for (QComboBox* box : form->findChildren<QComboBox*>())
        typeNothingWithAlt(box);
    for (QAbstractItemView* list : form->findChildren<QAbstractItemView*>())
        typeNothingWithAlt(list);
    for (QRadioButton* button : { f.flyslow, f.flymedium, f.Flyfast, f.sounds, f.RadioButton1 })
        keepTabStopOnSelected(button);
    for (QButtonGroup* group : form->findChildren<QButtonGroup*>())
        tabStopOnSelected(group);
}

void setTabStops(TMainForm& f)
{
    // Each OK label is a tab stop after its panel's controls, pressed with
    // Space or Return.
    for (TGradLabel* ok : { f.confok, f.oklabel })
        ok->setFocusPolicy(Qt::StrongFocus);
    const QList<QWidget*> tabOrder {
        f.ed1, f.ed2, f.ed3, f.ed4, f.ed5, f.ed6, f.Names,
        f.flyslow, f.flymedium, f.Flyfast, f.spiderbox, f.sounds, f.RadioButton1, f.playcomp, f.racefix,
        f.many1, f.many2, f.many3, f.many4, f.many5, f.many6, f.many7, f.confok,
        f.addthis, f.oklabel, f.P1edit, f.P2edit, f.R3, f.R1, f.R5, f.R2, f.R4, f.R6, f.listgames,
    };
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

} // namespace

void TMainForm::bindEvents()
{
    const HandlerBinder bind(*this, sys.dialogs);
    bindRaceControls(bind, *this);
    bindNameControls(bind, *this);
    bindPanelControls(bind, *this);
    bindKeyboard(*this);
    setTabStops(*this);
}

// A control that a shown panel covers is no tab stop while it is covered:
// its focus policy is set aside while Tab looks for the next stop.
bool TMainForm::focusNextPrevChild(bool next)
{
    QList<std::pair<QWidget*, Qt::FocusPolicy>> passedOver;
    for (QWidget* w : client()->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && isCoveredByPanel(w)) {
            passedOver.append({ w, w->focusPolicy() });
            w->setFocusPolicy(Qt::NoFocus);
        }
    const bool moved = TVevarForm::focusNextPrevChild(next);
    for (auto [w, policy] : passedOver)
        w->setFocusPolicy(policy);
    return moved;
}
