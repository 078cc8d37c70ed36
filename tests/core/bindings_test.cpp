// The game's handlers run from real clicks on the window's controls.
#include "game_fixture.h"

#include "core/sound_cues.h"
#include "platform/game_timer.h"
#include "window/components/grad_label.h"
#include "window/components/panel.h"
#include "window/components/speed_button.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using Bindings = GameTest;

// A radio button or check box is clicked on its indicator.
void clickIndicator(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
}

TEST_F(Bindings, StartAndResetButtons)
{
    QTest::mouseClick(form->starter, Qt::LeftButton);
    EXPECT_TRUE(form->racing);
    EXPECT_EQ(form->racecap->caption(), "1");
    tickWithWinner(5);
    QTest::mouseClick(form->reset, Qt::LeftButton);
    EXPECT_EQ(form->winner->caption(), "");
    EXPECT_EQ(cuesPlayed(), (QList<Cue> { Cue::Starter, flyCue(5), Cue::Reset }));
}

TEST_F(Bindings, FlyButtons)
{
    clickIndicator(form->R5);
    clickIndicator(form->R6);
    EXPECT_TRUE(form->R5->isChecked());
    EXPECT_FALSE(form->R1->isChecked());
    EXPECT_EQ(form->P1flycap->caption(), "5");
    EXPECT_EQ(form->P2flycap->caption(), "6");
}

TEST_F(Bindings, ConfigurationBoxes)
{
    form->confpan->show();
    clickIndicator(form->playcomp);
    EXPECT_EQ(form->P2edit->text(), "COMPUTER");
    clickIndicator(form->spiderbox);
    EXPECT_EQ(form->spiderbox->text(), "Awake!");
    EXPECT_EQ(cuesPlayed(), QList<Cue> { Cue::DemonLaugh });
}

// The race and the spider, asking for 5 ms, tick no faster than the
// platform delivers ticks: a load may make ticks late, never early.
TEST_F(Bindings, RaceAndSpiderTickNoFasterThanThePlatformsPace)
{
    for (GameTimer* timer : { form->Timer1, form->timespider }) {
        QList<qint64> ticks;
        QElapsedTimer clock;
        const QMetaObject::Connection counting =
            QObject::connect(timer, &QTimer::timeout, [&] { ticks.append(clock.elapsed()); });
        clock.start();
        timer->start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= 4; }, 5000)) << timer->objectName().toStdString();
        timer->stop();
        QObject::disconnect(counting);
        // The n-th tick is due n granularities after the start; a coarse
        // timer may come up to 5 % early, and one tick late makes the next
        // one's wait shorter, not the pace faster.
        for (qsizetype n = 1; n <= ticks.size(); ++n)
            EXPECT_GE(ticks[n - 1], n * kTimerGranularityMs * 95 / 100) << timer->objectName().toStdString();
    }
}

} // namespace
