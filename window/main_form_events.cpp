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
#include <QMouseEvent>
#include <QRadioButton>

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

} // namespace

void TMainForm::bindEvents()
{
    Dialogs& d = sys.dialogs;
    auto onSelected = [&](QRadioButton* button, void (TMainForm::*handler)()) {
        keepTabStopOnSelected(button);
        QObject::connect(button, &QRadioButton::toggled, this, [this, &d, handler](bool checked) {
            if (checked)
                runGuarded(d, [this, handler] { (this->*handler)(); });
        });
    };
    auto onClick = [&](auto* sender, auto signal, void (TMainForm::*handler)()) {
        connectGuarded(d, sender, signal, this, [this, handler] { (this->*handler)(); });
    };
    // A click that arrives when its button has been disabled meanwhile does nothing.
    auto onButtonClick = [&](QAbstractButton* button, void (TMainForm::*handler)()) {
        connectGuarded(d, button, &QAbstractButton::clicked, this, [this, button, handler] {
            if (button->isEnabled())
                (this->*handler)();
        });
    };
    auto onEvent = [&](QObject* watched, QEvent::Type type, std::function<void(QEvent*)> handler) {
        new EventHook(watched, type, [&d, handler](QEvent* e) { runGuarded(d, [&] { handler(e); }); });
    };

    onClick(Timer1, &QTimer::timeout, &TMainForm::Timer1Timer);
    onClick(timespider, &QTimer::timeout, &TMainForm::timespiderTimer);
    onButtonClick(starter, &TMainForm::starterClick);
    onButtonClick(reset, &TMainForm::resetClick);
    onSelected(R1, &TMainForm::R1Click);
    onSelected(R2, &TMainForm::R2Click);
    onSelected(R3, &TMainForm::R3Click);
    onSelected(R4, &TMainForm::R4Click);
    onSelected(R5, &TMainForm::R5Click);
    onSelected(R6, &TMainForm::R6Click);
    onClick(windisp, &TGradLabel::doubleClicked, &TMainForm::windispDblClick);
    onClick(addscore, &TGradLabel::clicked, &TMainForm::addscoreClick);
    onClick(playcomp, &QCheckBox::toggled, &TMainForm::playcompClick);
    onClick(spiderbox, &QCheckBox::toggled, &TMainForm::spiderboxClick);
    onButtonClick(addthis, &TMainForm::addthisClick);
    makeNameBox(P1edit);
    makeNameBox(P2edit);
    onEvent(P1edit, QEvent::MouseButtonPress, [this](QEvent*) { P1editClick(); });
    onEvent(P2edit, QEvent::MouseButtonPress, [this](QEvent*) { P2editClick(); });
    // Down in a name box picks that box as a click in it does, then a stored
    // name, so that a name is chosen with the keyboard too.
    onEvent(P1edit, QEvent::KeyPress, [this](QEvent* e) {
        if (takesAStoredName(e)) {
            P1editClick();
            takeStoredName();
        }
    });
    onEvent(P2edit, QEvent::KeyPress, [this](QEvent* e) {
        if (takesAStoredName(e)) {
            P2editClick();
            takeStoredName();
        }
    });
    onEvent(P1edit, QEvent::FocusOut, [this](QEvent* e) {
        if (leavesForAnotherControl(e))
            P1editExit();
    });
    onEvent(P2edit, QEvent::FocusOut, [this](QEvent* e) {
        if (leavesForAnotherControl(e))
            P2editExit();
    });
    connectGuarded(d, Names, &QComboBox::activated, this, [this] { NamesClick(Names->currentIndex()); });
    for (QObject* keyTarget : std::initializer_list<QObject*> { Names, Names->lineEdit(), Names->view() })
        onEvent(keyTarget, QEvent::KeyPress, [this](QEvent* e) { NamesKeyDown(static_cast<QKeyEvent*>(e)->key()); });
    onClick(L1, &TLMDShapeControl::clicked, &TMainForm::L2Click);
    onClick(L2, &TLMDShapeControl::clicked, &TMainForm::L2Click);
    onButtonClick(sound, &TMainForm::soundClick);
    onButtonClick(showres, &TMainForm::showresClick);
    onButtonClick(hfame, &TMainForm::hfameClick);
    onButtonClick(helpbutton, &TMainForm::helpbuttonClick);
    onClick(confok, &TGradLabel::clicked, &TMainForm::confokClick);
    onClick(oklabel, &TGradLabel::clicked, &TMainForm::oklabelClick);
    onSelected(many1, &TMainForm::many1Click);
    onSelected(many2, &TMainForm::many2Click);
    onSelected(many3, &TMainForm::many3Click);
    onSelected(many4, &TMainForm::many4Click);
    onSelected(many5, &TMainForm::many5Click);
    onSelected(many6, &TMainForm::many6Click);
    onSelected(many7, &TMainForm::many7Click);
    for (QAbstractButton* button : client()->findChildren<QAbstractButton*>())
        if (!QKeySequence::mnemonic(button->text()).isEmpty())
            clickAtOnceByAccelerator(button);
    for (QLineEdit* box : client()->findChildren<QLineEdit*>())
        typeNothingWithAlt(box);
    // An editable combo box hands its keys to its line edit directly, past
    // the line edit's filter.
    for (QComboBox* box : client()->findChildren<QComboBox*>())
        typeNothingWithAlt(box);
    for (QAbstractItemView* list : client()->findChildren<QAbstractItemView*>())
        typeNothingWithAlt(list);
    for (QRadioButton* button : { flyslow, flymedium, Flyfast, sounds, RadioButton1 })
        keepTabStopOnSelected(button);
    for (QButtonGroup* group : client()->findChildren<QButtonGroup*>())
        tabStopOnSelected(group);

    // Each OK label is a tab stop after its panel's controls, pressed with
    // Space or Return.
    for (TGradLabel* ok : { confok, oklabel })
        ok->setFocusPolicy(Qt::StrongFocus);
    const QList<QWidget*> tabOrder {
        ed1, ed2, ed3, ed4, ed5, ed6, Names,
        flyslow, flymedium, Flyfast, spiderbox, sounds, RadioButton1, playcomp, racefix,
        many1, many2, many3, many4, many5, many6, many7, confok,
        addthis, oklabel, P1edit, P2edit, R3, R1, R5, R2, R4, R6, listgames,
    };
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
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
