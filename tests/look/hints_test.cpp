// Hints show almost at once, on as many lines as their text has.
#include "common/fake_platform.h"

#include "window/components/speed_button.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// Qt's own wait is 700 ms; the game's hints show almost as soon as the
// pointer rests on a control.
TEST(Hints, ShowAlmostAsSoonAsThePointerRests)
{
    FakePlatform fake;
    auto form = fake.makeShownForm();
    QToolTip::hideText();
    QTest::mouseMove(form->starter, QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 400));
    EXPECT_EQ(QToolTip::text(), "Start Race");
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
