// The keyboard: the tab order with no panel open, and the Alt accelerators
// of the command bar's speed buttons, which work only while enabled.
#include "common/shown_window.h"

#include "platform/game_timer.h"
#include "window/components/align_edit.h"
#include "window/components/grad_label.h"
#include "window/components/panel.h"
#include "window/components/speed_button.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

class Keyboard : public ShownWindow {
protected:
    // The focused control after each press of Tab, by name.
    QStringList tabFrom(QWidget* start, int presses)
    {
        start->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            visited << (focused ? focused->objectName() : QStringLiteral("<none>"));
        }
        return visited;
    }
};

TEST_F(Keyboard, TabFromNamesGoesThroughTheNameBoxesAndTheChosenFliesToTheFirstCounter)
{
    EXPECT_EQ(tabFrom(form->Names, 5), QStringList({ "P1edit", "P2edit", "R1", "R2", "ed1" }));
}

TEST_F(Keyboard, TabStopsOnTheFlyEachPlayerHasChosen)
{
    form->R5->setChecked(true);
    form->R4->setChecked(true);
    EXPECT_EQ(tabFrom(form->Names, 5), QStringList({ "P1edit", "P2edit", "R5", "R4", "ed1" }));
}

TEST_F(Keyboard, TabGoesOnThroughTheCountersToNames)
{
    EXPECT_EQ(tabFrom(form->ed1, 6), QStringList({ "ed2", "ed3", "ed4", "ed5", "ed6", "Names" }));
}

struct Accelerator {
    Qt::Key key;
    TSpeedButton* TMainForm::*button;
    const char* name;
};

class AcceleratorKey : public Keyboard, public ::testing::WithParamInterface<Accelerator> {
protected:
    TSpeedButton* button() const { return form.get()->*GetParam().button; }
    void pressAltKey() { QTest::keyClick(QApplication::focusWidget(), GetParam().key, Qt::AltModifier); }
};

// An accelerator clicks its button through animateClick, about 100 ms later.
constexpr int kClickArrivesWithinMs = 1000;

TEST_P(AcceleratorKey, ClicksItsSpeedButtonOnlyWhileEnabled)
{
    form->Names->setFocus();
    QSignalSpy clicks(button(), &TSpeedButton::clicked);

    button()->setEnabled(false);
    pressAltKey();
    QTest::qWait(300);
    EXPECT_EQ(clicks.count(), 0);

    button()->setEnabled(true);
    pressAltKey();
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks.count() == 1; }, kClickArrivesWithinMs));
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

TEST_F(Keyboard, BoardIsDisabledAtStartSoAltBDoesNothing)
{
    QSignalSpy clicks(form->hfame, &TSpeedButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(form->toptotals->isHidden());
}

TEST_F(Keyboard, AltSStartsARaceAndTheStartedRaceDisablesIt)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->racecap->caption() == "1"; }, kClickArrivesWithinMs));
    form->Timer1->stop();
    EXPECT_FALSE(form->starter->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_EQ(form->racecap->caption(), "1");
}

} // namespace
