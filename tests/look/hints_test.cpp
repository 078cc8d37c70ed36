// Hints show almost at once, on as many lines as their text has.
#include "common/fake_platform.h"

#include "window/components/speed_button.h"

#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

TEST(Hints, ShowTenMillisecondsAfterThePointerStops)
{
    FakePlatform fake;
    auto form = fake.makeShownForm();
    EXPECT_EQ(form->starter->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, form->starter), 10);
}

TEST(Hints, ShowEachLineOfTheirText)
{
    FakePlatform fake;
    auto form = fake.makeShownForm();
    const std::pair<QWidget*, QString> hints[] = {
        { form->showres, "Record of\nGames Played\nShow/Hide" },
        { form->helpbutton, "Show/Hide\nHelp" },
        { form->sound, "Configure Game\n" },
        { form->starter, "Start Race" },
    };
    for (const auto& [widget, text] : hints) {
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &help);
        EXPECT_TRUE(QToolTip::isVisible()) << text.toStdString();
        EXPECT_EQ(QToolTip::text(), text);
        QToolTip::hideText();
    }
}

} // namespace
