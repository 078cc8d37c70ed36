// Probes of the drawn window that only the right layout passes: the rules,
// the bars' gradients, the panels' border bands, the flies standing behind
// the bottom rule, and the title turning between Start and Reset.
#include "common/shown_window.h"

#include "window/components/colours.h"
#include "window/components/graphic_label.h"
#include "window/components/picture.h"
#include "platform/game_timer.h"

#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QScreen>

namespace {

int brightness(QColor c)
{
    return (c.red() + c.green() + c.blue()) / 3;
}

class Rendering : public ShownWindow {};

int threadsAlive()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Qt hands a big enough fill or smoothed copy to a pool of threads that
// then stay alive; every drawing of the window must be done on its own.
TEST(Drawing, TheWindowAndARaceStartNoThread)
{
    FakePlatform fake;
    fake.writeEmptyLists();
    const int before = threadsAlive();
    const auto form = fake.makeShownForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->spiderbox->setChecked(true);
    form->starterClick(); // the title turns
    for (int tick = 0; tick < 12; ++tick) {
        form->Timer1Timer();
        form->timespiderTimer();
        QCoreApplication::processEvents();
    }
    form->Timer1->stop();
    form->timespider->stop();
    form->resetClick();
    for (void (TMainForm::*open)() : { &TMainForm::showresClick, &TMainForm::soundClick, &TMainForm::hfameClick,
                                       &TMainForm::helpbuttonClick }) {
        (form.get()->*open)();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(threadsAlive(), before);
}

TEST_F(Rendering, TopAndBottomRulesAreBlackAcrossTheirRows)
{
    const QImage shot = clientImage();
    for (const auto& [top, bottom] : { std::pair { 41, 53 }, std::pair { 593, 605 } })
        for (int y = top; y <= bottom; ++y)
            for (int x = 0; x < 896; ++x)
                ASSERT_EQ(shot.pixelColor(x, y), colours::black) << x << "," << y;
}

struct BarProbe {
    const char* bar;
    int barTop;
    int column; // one that no label or box covers
    bool darkAtTop;
    QColor outline;
};

class BarGradient : public Rendering, public ::testing::WithParamInterface<BarProbe> {};

TEST_P(BarGradient, IsDarkAtOneEdgeAndLightAtTheOther)
{
    const BarProbe& probe = GetParam();
    const QImage shot = clientImage();
    // The gradient shape fills the bar inside its two 3-pixel bevels.
    const int top = brightness(shot.pixelColor(probe.column, probe.barTop + 7));
    const int bottom = brightness(shot.pixelColor(probe.column, probe.barTop + 33));
    const int dark = probe.darkAtTop ? top : bottom, light = probe.darkAtTop ? bottom : top;
    EXPECT_LT(dark, 20);
    EXPECT_GT(light, 110);
    EXPECT_EQ(shot.pixelColor(probe.column, probe.barTop + 6), probe.outline);
    EXPECT_EQ(shot.pixelColor(probe.column, probe.barTop + 34), probe.outline);
}

INSTANTIATE_TEST_SUITE_P(Bars, BarGradient,
                         ::testing::Values(BarProbe { "Panel1", 0, 220, true, colours::black },
                                           BarProbe { "nextbott", 606, 603, true, colours::buttonFace },
                                           BarProbe { "Panel2", 647, 202, false, colours::black }),
                         [](const auto& info) { return std::string(info.param.bar); });

TEST_F(Rendering, PanelsShowTheirStartUpColourInTheirBorderBand)
{
    struct Band {
        void (TMainForm::*open)();
        QPoint at; // in client pixels, on the panel's left border band
        QColor colour;
    };
    // Games panel: bevel 4, band 3. Configuration and board panels: 2-pixel
    // edge, bevel 4, band 2.
    const Band bands[] = {
        { &TMainForm::showresClick, { 0 + 4, 54 + 300 }, colours::gold },
        { &TMainForm::soundClick, { 104 + 6, 61 + 300 }, colours::cream },
        { &TMainForm::hfameClick, { 104 + 6, 64 + 300 }, colours::parchment },
    };
    for (const Band& band : bands) {
        (form.get()->*band.open)();
        const QImage shot = clientImage();
        EXPECT_EQ(shot.pixelColor(band.at), band.colour) << band.at.x() << "," << band.at.y();
        EXPECT_NE(shot.pixelColor(band.at - QPoint(1, 0)), band.colour) << "the band starts further left";
    }
}

TEST_F(Rendering, AtStartEachFlyShowsOnlyAboveTheBottomRule)
{
    const QImage withFlies = clientImage();
    for (TImage* fly : { form->fly1, form->fly2, form->fly3, form->fly4, form->fly5, form->fly6 }) {
        fly->hide();
        const QImage without = clientImage();
        fly->show();
        QRect changed;
        for (int y = 0; y < without.height(); ++y)
            for (int x = 0; x < without.width(); ++x)
                if (without.pixel(x, y) != withFlies.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        ASSERT_FALSE(changed.isEmpty()) << fly->objectName().toStdString() << " is not visible";
        EXPECT_TRUE(fly->geometry().contains(changed)) << fly->objectName().toStdString();
        EXPECT_LT(changed.bottom(), 593) << fly->objectName().toStdString() << " shows over the rule";
        EXPECT_LT(changed.top(), 580) << fly->objectName().toStdString() << " shows too little";
    }
}

// What the screen shows of the client area: the window's pixels as its
// repaints left them, not a fresh drawing.
QImage onScreen(const TMainForm& form)
{
    const QPoint client = form.client()->mapTo(&form, QPoint(0, 0));
    return form.screen()
        ->grabWindow(form.winId(), client.x(), client.y(), form.client()->width(), form.client()->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Flies that climb, one eaten by the spider, one passing behind the title
// and under the fly-choice box, and Reset: every pixel on the screen is what
// a fresh drawing of the window shows, so no move leaves a trail behind.
TEST_F(Rendering, RacesLeaveNoTrailOnTheScreen)
{
    form->spiderbox->setChecked(true);
    form->starterClick();
    for (int tick = 0; tick < 12; ++tick) {
        form->Timer1Timer();
        form->timespiderTimer();
    }
    form->fly1->move(form->fly1->x(), 300);
    form->fly3->move(form->fly3->x(), 110);
    form->fly4->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(onScreen(*form), clientImage().convertToFormat(QImage::Format_RGB32)) << "during the race";
    form->Timer1->stop();
    form->timespider->stop();
    form->resetClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(onScreen(*form), clientImage().convertToFormat(QImage::Format_RGB32)) << "after Reset";
}

// How far the title's letters fall from its left half to its right half:
// positive when the caption runs down to the right.
double titleFall(const QImage& shot, const QRect& title)
{
    double sumY[2] = { 0, 0 };
    int count[2] = { 0, 0 };
    for (int y = title.top(); y <= title.bottom(); ++y)
        for (int x = title.left(); x <= title.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 60 && c.green() < 60) {
                const int half = x < title.center().x() ? 0 : 1;
                sumY[half] += y;
                ++count[half];
            }
        }
    EXPECT_GT(count[0], 200);
    EXPECT_GT(count[1], 200);
    return sumY[1] / std::max(count[1], 1) - sumY[0] / std::max(count[0], 1);
}

TEST_F(Rendering, TitleFallsToTheRightAtRestAndRisesDuringARace)
{
    EXPECT_GT(titleFall(clientImage(), form->grand->geometry()), 40);
    form->starterClick();
    EXPECT_EQ(form->grand->pos(), QPoint(152, 96));
    EXPECT_LT(titleFall(clientImage(), form->grand->geometry()), -40);
    form->Timer1->stop();
    form->resetClick();
    EXPECT_EQ(form->grand->pos(), QPoint(152, 96));
    EXPECT_GT(titleFall(clientImage(), form->grand->geometry()), 40);
}

} // namespace
