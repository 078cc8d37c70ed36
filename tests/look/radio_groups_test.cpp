// The window's five radio groups: each excludes only its own buttons, a
// click on the selected button changes nothing, and the arrow keys move the
// selection within the group and never out of it.
#include "common/shown_window.h"

#include "window/components/panel.h"

#include <QApplication>
#include <QRadioButton>
#include <QSignalSpy>
#include <vector>

namespace {

using RadioOfForm = QRadioButton* TMainForm::*;

// Runs the same three checks on each radio group: a click on the selected button, a click on
// another one, and the arrow keys. Each check takes a snapshot of all the window's radio buttons,
// acts, and compares the result with that snapshot after rewriting only the group's own entries,
// so a change in another group fails too. The buttons are member pointers because the cases are
// built before a form exists, and their order matters, since the arrow keys walk them from first
// to last. A separate test at the end follows a click through to the race.
struct RadioGroupCase {
    const char* name;
    std::vector<RadioOfForm> buttons; // from top to bottom
    RadioOfForm selectedAtStart;
};

void PrintTo(const RadioGroupCase& c, std::ostream* os) { *os << c.name; }

class RadioGroups : public ShownWindow, public ::testing::WithParamInterface<RadioGroupCase> {
protected:
    void SetUp() override
    {
        ShownWindow::SetUp();
        form->soundClick(); // the configuration panel's groups take clicks and keys only while shown
    }

    // The index is not checked, so i must be below size().
    QRadioButton* button(size_t i) const { return form.get()->*GetParam().buttons[i]; }
    size_t size() const { return GetParam().buttons.size(); }

    // The selected state of every radio button of the window, by name.
    QMap<QString, bool> selection() const
    {
        // Keyed by object name, so two buttons with the same name would share one entry.
        QMap<QString, bool> states;
        for (QRadioButton* b : form->client()->findChildren<QRadioButton*>())
            states[b->objectName()] = b->isChecked();
        return states;
    }

    // The selection expected once `chosen` of this group is selected, the
    // other groups as they were.
    QMap<QString, bool> selectionWith(QMap<QString, bool> states, QRadioButton* chosen) const
    {
        // Works on its own copy of the states. With R3 chosen in player 1's group, R1 and R5
        // become false and R3 true, and the other entries stay.
        for (size_t i = 0; i < size(); ++i)
            states[button(i)->objectName()] = button(i) == chosen;
        return states;
    }

    // QTest clicks the centre by default, which may lie beyond a short caption, where a radio
    // button does not react; 8 pixels from the left edge hits the indicator.
    static void clickIndicator(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
};

TEST_P(RadioGroups, ClickOnTheSelectedButtonChangesNothing)
{
    QRadioButton* selected = form.get()->*GetParam().selectedAtStart;
    ASSERT_TRUE(selected->isChecked());
    const QMap<QString, bool> before = selection();
    // The spies are held by pointer because a QSignalSpy cannot be copied into the vector.
    std::vector<std::unique_ptr<QSignalSpy>> toggles;
    for (QRadioButton* b : form->client()->findChildren<QRadioButton*>())
        toggles.push_back(std::make_unique<QSignalSpy>(b, &QRadioButton::toggled));

    clickIndicator(selected);
    clickIndicator(selected);

    EXPECT_EQ(selection(), before);
    // A button that flipped and flipped back would pass the comparison of states, but its signals
    // are counted here.
    for (const auto& spy : toggles)
        EXPECT_EQ(spy->count(), 0) << "a handler ran";
}

TEST_P(RadioGroups, ClickOnAnotherButtonClearsOnlyItsOwnGroup)
{
    const QMap<QString, bool> before = selection();
    // In each case the last button is not the one selected at the start, so this click does change
    // the selection.
    QRadioButton* last = button(size() - 1);
    clickIndicator(last);
    EXPECT_EQ(selection(), selectionWith(before, last));
}

TEST_P(RadioGroups, ArrowKeysSelectWithinTheGroupAndStopAtItsEnds)
{
    // Speed starts on its middle button, so the walk first has to be put at the top.
    button(0)->setChecked(true);
    button(0)->setFocus(Qt::TabFocusReason);
    const QMap<QString, bool> others = selection();
    for (size_t i = 1; i < size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), button(i));
        EXPECT_EQ(selection(), selectionWith(others, button(i)));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), button(size() - 1)) << "the focus left the group at its end";
    EXPECT_EQ(selection(), selectionWith(others, button(size() - 1)));

    // The earlier snapshot still serves here, because selectionWith() overwrites all of this
    // group's entries.
    button(0)->click();
    button(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), button(0)) << "the focus left the group at its start";
    EXPECT_EQ(selection(), selectionWith(others, button(0)));
}

INSTANTIATE_TEST_SUITE_P(
    Window, RadioGroups,
    ::testing::Values(
        RadioGroupCase { "Player1Fly", { &TMainForm::R1, &TMainForm::R3, &TMainForm::R5 }, &TMainForm::R1 },
        RadioGroupCase { "Player2Fly", { &TMainForm::R2, &TMainForm::R4, &TMainForm::R6 }, &TMainForm::R2 },
        RadioGroupCase { "Speed", { &TMainForm::flyslow, &TMainForm::flymedium, &TMainForm::Flyfast },
                         &TMainForm::flymedium },
        RadioGroupCase { "Sounds", { &TMainForm::sounds, &TMainForm::RadioButton1 }, &TMainForm::sounds },
        RadioGroupCase { "Races",
                         { &TMainForm::many1, &TMainForm::many2, &TMainForm::many3, &TMainForm::many4,
                           &TMainForm::many5, &TMainForm::many6, &TMainForm::many7 },
                         &TMainForm::many1 }),
    [](const auto& info) { return std::string(info.param.name); });

// Looks at the effect and not the signals: the speed already chosen is clicked before the start,
// and the race must still get a flystep of 26.
TEST_F(ShownWindow, ClickOnTheSelectedSpeedLeavesTheNextRaceItsPace)
{
    form->soundClick();
    QTest::mouseClick(form->flymedium, Qt::LeftButton, {}, QPoint(8, form->flymedium->height() / 2));
    form->starterClick();
    EXPECT_EQ(form->flystep, 26);
}

} // namespace
