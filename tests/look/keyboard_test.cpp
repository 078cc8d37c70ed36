// The keyboard: the tab order with each panel open, and the Alt
// accelerators, which act only on enabled buttons, in the order of their
// keys, and never type into a box.
#include "common/late_clicks.h"
#include "common/shown_window.h"

#include "platform/game_timer.h"
#include "window/components/align_edit.h"
#include "window/components/games_list.h"
#include "window/components/grad_label.h"
#include "window/components/panel.h"
#include "window/components/picture.h"
#include "window/components/speed_button.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <functional>

namespace {

// Drives the shown window with simulated key presses and checks where the focus goes, which
// buttons are clicked and what text the boxes hold. The tab tests walk from one control and
// collect the names of the controls reached, so a single list comparison covers a whole stretch of
// the order. The accelerator tests send Alt with a key to whatever has the focus, then wait for
// the click, or for as long as a late one might take. Tests that start a race stop Timer1 before
// they check its outcome, so that the race does not run on meanwhile.
class Keyboard : public ShownWindow {
protected:
    // The focused control after each press of Tab, by name.
    QStringList tabFrom(QWidget* start, int presses)
    {
        start->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (int i = 0; i < presses; ++i) {
            // Each press goes to the control that the press before it reached, so the walk follows
            // the window's own chain and not a list kept here.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            // A press that leaves nothing focused puts a placeholder in the list, so the
            // comparison fails with a readable name and no null pointer is read.
            visited << (focused ? focused->objectName() : QStringLiteral("<none>"));
        }
        return visited;
    }
};

// The start control is not in the result. Each player's flies count as one stop, the checked
// button, so five presses give two boxes, R1, R2 and ed1.
TEST_F(Keyboard, TabFromNamesGoesThroughTheNameBoxesAndTheChosenFliesToTheFirstCounter)
{
    EXPECT_EQ(tabFrom(form->Names, 5), QStringList({ "P1edit", "P2edit", "R1", "R2", "ed1" }));
}

TEST_F(Keyboard, TabStopsOnTheFlyEachPlayerHasChosen)
{
    // R5 is in player 1's group and R4 in player 2's, so these two calls also uncheck R1 and R2,
    // and the stops move with the choice.
    form->R5->setChecked(true);
    form->R4->setChecked(true);
    EXPECT_EQ(tabFrom(form->Names, 5), QStringList({ "P1edit", "P2edit", "R5", "R4", "ed1" }));
}

TEST_F(Keyboard, TabStopsOnTheChosenFlyAfterAnotherOneHadTheFocus)
{
    // Focus alone must not select a fly: R3 has had the focus, yet R1 stays checked and has to
    // remain the group's tab stop.
    form->R3->setFocus(Qt::MouseFocusReason); // pressed, and the pointer left it before the release
    ASSERT_TRUE(form->R1->isChecked());
    EXPECT_EQ(tabFrom(form->Names, 3), QStringList({ "P1edit", "P2edit", "R1" }));
}

TEST_F(Keyboard, TabGoesOnThroughTheCountersToNames)
{
    EXPECT_EQ(tabFrom(form->ed1, 6), QStringList({ "ed2", "ed3", "ed4", "ed5", "ed6", "Names" }));
}

// The stops must begin with ed1, because the walk starts there and the expected list is made by
// rotating this one.
struct TabCase {
    const char* name;
    std::function<void(TMainForm&)> open; // the panels open and the choices made
    QStringList stops;                    // every stop from ed1 on, once round
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

class TabOrder : public Keyboard, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabOrder, GoesOnceRoundTheWindowsTabStops)
{
    GetParam().open(*form);
    const QStringList stops = GetParam().stops;
    // The walk reports ed1 last, not first, so the first stop moves to the end. With no panel open
    // there are 7 + 4 = 11 stops: eleven presses go from ed2 round to ed1, and a missing or extra
    // stop shifts the list.
    QStringList expected = stops.mid(1);
    expected << stops.first();
    EXPECT_EQ(tabFrom(form->ed1, int(stops.size())), expected);
}

// Names ends this list because the stops of an open panel come between it and P1edit; the cases
// below splice them in there.
const QStringList kCounters { "ed1", "ed2", "ed3", "ed4", "ed5", "ed6", "Names" };
const QStringList kNamesAndFlies { "P1edit", "P2edit", "R1", "R2" };

INSTANTIATE_TEST_SUITE_P(
    Panels, TabOrder,
    ::testing::Values(
        TabCase { "NoPanel", [](TMainForm&) {}, kCounters + kNamesAndFlies },
        TabCase { "Configuration", [](TMainForm& f) { f.soundClick(); },
                  kCounters + QStringList { "flymedium", "spiderbox", "sounds", "playcomp", "racefix", "many1", "confok" }
                      + kNamesAndFlies },
        TabCase { "ConfigurationWithOtherChoices",
                  [](TMainForm& f) {
                      f.soundClick();
                      // Each button checked here takes over its group's stop without moving it:
                      // Flyfast for flymedium, RadioButton1 for sounds, many6 for many1, R5 for R1
                      // and R4 for R2.
                      f.Flyfast->setChecked(true);
                      f.RadioButton1->setChecked(true);
                      f.many6->setChecked(true);
                      f.R5->setChecked(true);
                      f.R4->setChecked(true);
                  },
                  kCounters + QStringList { "Flyfast", "spiderbox", "RadioButton1", "playcomp", "racefix", "many6",
                                            "confok", "P1edit", "P2edit", "R5", "R4" } },
        TabCase { "ConfigurationLocked",
                  [](TMainForm& f) {
                      f.soundClick();
                      // OK hides the panel and locks the races, so when it is opened again racefix
                      // and many1 are no longer among the stops.
                      f.confokClick();
                      f.soundClick();
                  },
                  kCounters + QStringList { "flymedium", "spiderbox", "sounds", "playcomp", "confok" } + kNamesAndFlies },
        TabCase { "Board", [](TMainForm& f) { f.hfameClick(); },
                  kCounters + QStringList { "addthis", "oklabel" } + kNamesAndFlies },
        // The board covers the configuration's controls: Tab passes over them.
        TabCase { "BoardOverConfiguration",
                  [](TMainForm& f) {
                      f.soundClick();
                      f.hfameClick();
                  },
                  kCounters + QStringList { "addthis", "oklabel" } + kNamesAndFlies },
        TabCase { "Help", [](TMainForm& f) { f.helpbuttonClick(); }, kCounters + QStringList { "oklabel" } + kNamesAndFlies },
        // The games panel covers the fly-choice box.
        TabCase { "Games", [](TMainForm& f) { f.showresClick(); },
                  kCounters + QStringList { "P1edit", "P2edit", "listgames" } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keyboard, ShiftTabAlsoPassesOverWhatTheGamesPanelCovers)
{
    form->showresClick();
    form->listgames->setFocus(Qt::TabFocusReason);
    // Going back from listgames, the chosen flies R2 and R1 lie next in the order but are covered,
    // so the focus must land on P2edit.
    QTest::keyClick(form->listgames, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), form->P2edit);
    form->R2->setFocus(Qt::OtherFocusReason); // a fly chosen by its accelerator while covered
    QTest::keyClick(form->R2, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->listgames);
    // The focus policy is what makes one button of a group a tab stop. Passing over R2 must not
    // leave it changed, while the unchecked R4 takes the focus by click only.
    EXPECT_EQ(form->R2->focusPolicy(), Qt::StrongFocus) << "the chosen fly is a tab stop again once uncovered";
    EXPECT_EQ(form->R4->focusPolicy(), Qt::ClickFocus);
}

// Each OK label takes the focus and is pressed with Space or Return.
class OkLabelKey : public Keyboard, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(OkLabelKey, PressesTheFocusedOkLabel)
{
    form->soundClick();
    form->confok->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(form->confok->hasFocus());
    QTest::keyClick(form->confok, GetParam());
    EXPECT_TRUE(form->confpan->isHidden());
    // OK does two things, and both are checked: it closes the panel and it fixes the number of
    // races.
    EXPECT_FALSE(form->racefix->isEnabled()) << "the races are locked";

    form->hfame->setEnabled(true);
    form->hfameClick();
    form->oklabel->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(form->oklabel->hasFocus());
    QTest::keyClick(form->oklabel, GetParam());
    EXPECT_TRUE(form->toptotals->isHidden());
}

// Qt reports the main Return key and the keypad's Enter as different keys, so both need a case.
INSTANTIATE_TEST_SUITE_P(Keys, OkLabelKey, ::testing::Values(Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter));

TEST_F(Keyboard, AnOkLabelIgnoresOtherKeys)
{
    form->soundClick();
    form->confok->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->confok, Qt::Key_A);
    // Return counts only without Ctrl. The panel is checked once after both keys, so either of
    // them closing it fails the test.
    QTest::keyClick(form->confok, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(form->confpan->isVisible());
}

// Down in a name box takes the last stored name into it, as a click in the
// box and a click on that name in the open list do; the name moves to the
// top, so the next Down takes the one before it, and each in turn.
TEST_F(Keyboard, DownInANameBoxTakesTheStoredNamesInTurn)
{
    form->P2edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->P2edit, Qt::Key_Down);
    EXPECT_EQ(form->P2edit->text(), "") << "no stored name, nothing taken";
    for (const char* name : { "ANNE", "BOB", "CARL" })
        form->Names->addItem(name);
    QStringList taken;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(form->P2edit, Qt::Key_Down);
        taken << form->P2edit->text();
    }
    // Taking the last name moves it to the top: ANNE, BOB, CARL becomes CARL, ANNE, BOB, then BOB,
    // CARL, ANNE, then ANNE, BOB, CARL, and the fourth press takes CARL again.
    EXPECT_EQ(taken, QStringList({ "CARL", "BOB", "ANNE", "CARL" }));
    EXPECT_EQ(form->Names->itemText(0), "CARL");
    EXPECT_EQ(form->P1edit->text(), "") << "only the box with the focus";
    EXPECT_TRUE(form->P2edit->hasFocus());

    form->P1edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->P1edit, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(form->P1edit->text(), "") << "Shift+Down selects, as in any edit";
    QTest::keyClick(form->P1edit, Qt::Key_Down);
    // Both boxes draw on the same list, which the four presses above left as CARL, ANNE, BOB, so
    // the last name is now BOB.
    EXPECT_EQ(form->P1edit->text(), "BOB");
    EXPECT_EQ(form->P2edit->text(), "CARL");
}

// The button is a pointer to member because the cases are built before any form exists; button()
// applies it to the form of the running test.
struct Accelerator {
    Qt::Key key;
    TSpeedButton* TMainForm::*button;
    const char* name;
};

class AcceleratorKey : public Keyboard, public ::testing::WithParamInterface<Accelerator> {
protected:
    TSpeedButton* button() const { return form.get()->*GetParam().button; }
    // The key goes to the focused control and not to the button, since an accelerator has to work
    // from wherever the focus is.
    void pressAltKey() { QTest::keyClick(QApplication::focusWidget(), GetParam().key, Qt::AltModifier); }
};

// An accelerator clicks its button as its key goes down; a second is the
// most a loaded machine may take to deliver the key.
constexpr int kClickArrivesWithinMs = 1000;

TEST_P(AcceleratorKey, ClicksItsSpeedButtonOnlyWhileEnabled)
{
    form->Names->setFocus();
    QSignalSpy clicks(button(), &TSpeedButton::clicked);

    button()->setEnabled(false);
    pressAltKey();
    // The wait gives a click from the disabled press time to arrive. Without it the zero would
    // prove nothing, and a late click could be counted as the one expected below.
    waitForLateClicks();
    EXPECT_EQ(clicks.count(), 0);

    // Needed for the Board button in particular, which is disabled when the window opens.
    button()->setEnabled(true);
    pressAltKey();
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks.count() == 1; }, kClickArrivesWithinMs));
    // Names had the focus before the key, and a click by accelerator must not pull it to the
    // button.
    EXPECT_FALSE(button()->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(CommandBar, AcceleratorKey,
                         ::testing::Values(Accelerator { Qt::Key_S, &TMainForm::starter, "Start" },
                                           Accelerator { Qt::Key_R, &TMainForm::reset, "Reset" },
                                           Accelerator { Qt::Key_G, &TMainForm::showres, "Games" },
                                           Accelerator { Qt::Key_C, &TMainForm::sound, "Config" },
                                           Accelerator { Qt::Key_B, &TMainForm::hfame, "Board" },
                                           Accelerator { Qt::Key_H, &TMainForm::helpbutton, "Help" }),
                         [](const auto& info) { return std::string(info.param.name); });

// The parametrised test sets the enabled state itself; this one leaves the button as the window
// opens with it.
TEST_F(Keyboard, BoardIsDisabledAtStartSoAltBDoesNothing)
{
    QSignalSpy clicks(form->hfame, &TSpeedButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    waitForLateClicks();
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(form->toptotals->isHidden());
}

TEST_F(Keyboard, AltSStartsARaceAndTheStartedRaceDisablesIt)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->racecap->caption() == "1"; }, kClickArrivesWithinMs));
    // Stopped as soon as the race has begun, so no tick moves it on while the second Alt+S is
    // given its time.
    form->Timer1->stop();
    EXPECT_FALSE(form->starter->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    waitForLateClicks();
    EXPECT_EQ(form->racecap->caption(), "1");
}

// Keys sent back to back, as a quick hand or `xdotool key --delay 20` sends them.
TEST_F(Keyboard, AltSThenAltRLeavesTheStartedRaceRunning)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    // Nothing waits between the two keys, so Start must already have disabled Reset by the time
    // this one is delivered.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    form->Timer1->stop();
    waitForLateClicks();
    EXPECT_TRUE(form->racing);
    EXPECT_EQ(form->racecap->caption(), "1");
    for (const QByteArray& played : fake.sound.images)
        EXPECT_NE(cueIndexOf(*form, played), 0) << "Reset ran during the race";
}

TEST_F(Keyboard, AltSThenAlt3LeavesPlayer1OnTheFlyChosenBeforeStart)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_3, Qt::AltModifier);
    form->Timer1->stop();
    waitForLateClicks();
    // R1 and R3 share a group, so had Alt+3 acted, R3 would be checked and R1 cleared.
    EXPECT_TRUE(form->R1->isChecked());
    EXPECT_FALSE(form->R3->isChecked());
    EXPECT_EQ(form->P1flycap->caption(), "1");
}

// A click already on its way (a button pressed by its accelerator is
// clicked a moment later) finds its button disabled.
TEST_F(Keyboard, ClickArrivingAfterItsButtonWasDisabledRunsNothing)
{
    // animateClick() shows the button pressed and leaves the click itself to a timer, so the next
    // line disables the button between the two.
    form->reset->animateClick();
    form->reset->setEnabled(false);
    form->starter->animateClick();
    form->starter->setEnabled(false);
    waitForLateClicks();
    EXPECT_EQ(form->fly1->y(), 564) << "Reset ran";
    EXPECT_EQ(form->racecap->caption(), "0") << "Start ran";
    EXPECT_TRUE(fake.sound.images.isEmpty());
}

// The box is a function because Names and P1edit have different types, which one type of member
// pointer could not cover.
struct TypedKey {
    const char* name;
    QWidget* (*box)(TMainForm&);
    char key;
    Qt::KeyboardModifiers modifiers;
    QString expected;
};

void PrintTo(const TypedKey& c, std::ostream* os) { *os << c.name; }

class AltKeys : public Keyboard, public ::testing::WithParamInterface<TypedKey> {};

TEST_P(AltKeys, TypeOnlyWithoutAlt)
{
    form->starterClick(); // Reset is disabled while the race runs
    form->Timer1->stop();
    form->P1edit->setText("ANNE");
    QWidget* box = GetParam().box(*form);
    box->setFocus();
    auto* combo = qobject_cast<QComboBox*>(box);
    // Names is a combo box, so its text is read from the line edit inside it, although the box
    // itself holds the focus and gets the key.
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(box);
    ASSERT_TRUE(edit);
    // Puts the cursor at the end and drops any selection, so a typed character is appended and
    // does not replace the text.
    edit->end(false);
    // The key goes where the keyboard sends it: the focused widget.
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(box, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(edit->text(), GetParam().expected);
}

QWidget* namesBox(TMainForm& f) { return f.Names; }
QWidget* player1Box(TMainForm& f) { return f.P1edit; }

// AltGr arrives as GroupSwitchModifier and must still type, so NameList becomes NameList@. The
// plain x proves that the box takes keys at all, and it appears as a capital.
INSTANTIATE_TEST_SUITE_P(
    Boxes, AltKeys,
    ::testing::Values(TypedKey { "DisabledResetInNames", namesBox, 'r', Qt::AltModifier, "NameList" },
                      TypedKey { "DisabledBoardInNames", namesBox, 'b', Qt::AltModifier, "NameList" },
                      TypedKey { "AltGrInNames", namesBox, '@', Qt::GroupSwitchModifier, "NameList@" },
                      TypedKey { "DisabledResetInANameBox", player1Box, 'r', Qt::AltModifier, "ANNE" },
                      TypedKey { "NoAcceleratorAtAll", player1Box, 'x', Qt::AltModifier, "ANNE" },
                      TypedKey { "AltGr", player1Box, '@', Qt::GroupSwitchModifier, "ANNE@" },
                      TypedKey { "PlainLetter", player1Box, 'x', Qt::NoModifier, "ANNEX" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
