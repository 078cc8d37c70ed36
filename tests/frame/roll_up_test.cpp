/*
 * Checks that a left double click on the caption bar rolls the window up, that the next one brings
 * everything back, and where the window is placed on a desktop. The places of the widgets are
 * recorded before rolling and compared afterwards, shownPart tells how much of the client area its
 * parents leave in view, and the rolled picture is searched for pixels outside the frame's
 * colours. The Centring cases hand plain rectangles to the placing function and need no window.
 */
#include "caption_bar_fixture.h"

#include "window/components/picture.h"

#include <QScreen>
#include <QTest>
#include <vector>

namespace {

struct Place {
    QWidget* widget;
    QRect geometry;
    bool visible;
    // The pointer is compared too, so the same widgets have to be found in the same order.
    bool operator==(const Place&) const = default;
};

// Where every widget of the window stands, and whether it shows.
std::vector<Place> placesOf(const QWidget& window)
{
    std::vector<Place> places;
    for (QWidget* w : window.findChildren<QWidget*>())
        places.push_back({ w, w->geometry(), w->isVisible() });
    return places;
}

// The part of a widget that its parents let show, in window coordinates.
QRect shownPart(const QWidget* widget)
{
    QRect part = widget->rect();
    // Each step moves the part into the parent's coordinates and cuts it to the parent's
    // rectangle. A client 688 high at y 22, in a parent 30 high, would keep 8 rows. Siblings lying
    // on top are not taken into account.
    for (const QWidget* w = widget; !w->isWindow(); w = w->parentWidget())
        part = part.translated(w->pos()) & w->parentWidget()->rect();
    return part;
}

// The match is exact, so a pixel blended from two frame colours does not count as frame.
bool isFrameColour(QRgb pixel)
{
    const QPalette pal = classicFramePalette();
    for (QPalette::ColorRole role : { QPalette::Light, QPalette::Midlight, QPalette::Window, QPalette::Dark,
                                      QPalette::Shadow })
        if (pal.color(role).rgb() == pixel)
            return true;
    return false;
}

} // namespace

class RollUp : public CaptionBar {
protected:
    void doubleClickBar() { QTest::mouseDClick(bar, Qt::LeftButton, {}, onCaption()); }
};

TEST_F(RollUp, ClientAreaIsExactly896By688BelowTheBarAndCannotBeResized)
{
    EXPECT_EQ(form->client()->size(), QSize(896, 688));
    // The client could have its full size and still be cut off by a parent, so the part in view is
    // measured as well.
    EXPECT_EQ(shownPart(form->client()).size(), QSize(896, 688));
    EXPECT_GT(shownPart(form->client()).top(), bar->geometry().bottom());
    EXPECT_EQ(bar->width(), 896);
    // Equal smallest and largest sizes are what keep the window from being resized.
    EXPECT_EQ(form->minimumSize(), form->size());
    EXPECT_EQ(form->maximumSize(), form->size());
}

TEST_F(RollUp, DoubleClickLeavesOnlyTheBarAndTheNextRestoresEveryControl)
{
    const QSize fullSize = form->size();
    const QRect barPlace = bar->geometry();
    form->grab(); // lays out what Qt lays out at the first painting
    const std::vector<Place> before = placesOf(*form);

    doubleClickBar();
    EXPECT_TRUE(form->isRolledUp());
    EXPECT_EQ(form->size(), fullSize - QSize(0, 688));
    EXPECT_EQ(form->maximumHeight(), form->height()) << "a rolled-up window cannot be made taller";
    EXPECT_EQ(bar->geometry(), barPlace);
    EXPECT_TRUE(shownPart(form->client()).isEmpty());
    const QImage rolled = form->grab().toImage();
    // Every pixel below the bar is looked at; the assertion stops at the first wrong one, so a
    // client left in view gives one message and not thousands.
    for (int y = barPlace.bottom() + 1; y < rolled.height(); ++y)
        for (int x = 0; x < rolled.width(); ++x)
            ASSERT_TRUE(isFrameColour(rolled.pixel(x, y))) << "client shows at " << x << "," << y;

    doubleClickBar();
    EXPECT_FALSE(form->isRolledUp());
    EXPECT_EQ(form->size(), fullSize);
    EXPECT_EQ(form->client()->size(), QSize(896, 688));
    EXPECT_EQ(shownPart(form->client()).size(), QSize(896, 688));
    const std::vector<Place> after = placesOf(*form);
    // The loop below reads both lists by one index, so their lengths have to agree first.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(after[i] == before[i]) << "moved, resized, shown or hidden: "
                                           << before[i].widget->metaObject()->className() << " "
                                           << before[i].widget->objectName().toStdString();
}

TEST_F(RollUp, RollingUpLeavesTheGameRunning)
{
    form->starterClick();
    ASSERT_TRUE(form->racing);
    doubleClickBar();
    EXPECT_TRUE(form->racing);
    // A widget counts as visible only while none of its parents is hidden, so rolling up has to
    // cut the client off, not hide it.
    EXPECT_TRUE(form->fly1->isVisible());
}

TEST_F(RollUp, OnlyALeftDoubleClickOnTheBarItselfRolls)
{
    QTest::mouseDClick(bar, Qt::RightButton, {}, onCaption());
    EXPECT_FALSE(form->isRolledUp());
    QTest::mouseDClick(barButton("System menu"), Qt::LeftButton);
    EXPECT_FALSE(form->isRolledUp());
    bar->systemMenu()->hide();
    QTest::mouseDClick(form->client(), Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_FALSE(form->isRolledUp());
}

TEST_F(RollUp, SystemMenuRestoresOnlyARolledUpWindow)
{
    // On an empty menu value(0) gives null, which the next line reports.
    QAction* restore = bar->systemMenu()->actions().value(0);
    ASSERT_TRUE(restore);
    EXPECT_FALSE(restore->isEnabled());
    doubleClickBar();
    EXPECT_TRUE(restore->isEnabled());
    restore->trigger();
    EXPECT_FALSE(form->isRolledUp());
    EXPECT_EQ(shownPart(form->client()).size(), QSize(896, 688));
}

TEST_F(RollUp, DoubleClickNeverMaximises)
{
    doubleClickBar();
    doubleClickBar();
    EXPECT_FALSE(form->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
}

struct DesktopCase {
    QRect available;
    QPoint expected;
};

class Centring : public ::testing::TestWithParam<DesktopCase> {};

TEST_P(Centring, WindowStandsInTheMiddleOfTheFreeArea)
{
    EXPECT_EQ(centredOnDesktop(GetParam().available, QSize(902, 713)), GetParam().expected);
}

// Half the free space goes before the window, with fractions dropped: (1280 - 902) / 2 is 189 and
// (1024 - 713) / 2 is 155. The area's own corner is added, as in 1920 + 509 = 2429. Each axis
// stands by itself: in the last case the width fits and is centred, while the height does not and
// starts at the top edge, 50.
INSTANTIATE_TEST_SUITE_P(Desktops, Centring,
                         ::testing::Values(DesktopCase { QRect(0, 0, 1280, 1024), QPoint(189, 155) },
                                           // a panel along the top, on the second of two screens
                                           DesktopCase { QRect(1920, 32, 1920, 1048), QPoint(2429, 199) },
                                           // too small: the caption bar stays on the desktop
                                           DesktopCase { QRect(0, 0, 800, 600), QPoint(0, 0) },
                                           DesktopCase { QRect(100, 50, 1000, 600), QPoint(149, 50) }));

TEST_F(CaptionBar, CentredAtFirstShowingOnly)
{
    EXPECT_EQ(form->pos(), centredOnDesktop(form->screen()->availableGeometry(), form->size()));
    form->move(10, 20);
    form->hide();
    form->show();
    // Centring again at each showing would throw away the place the window was moved to.
    EXPECT_EQ(form->pos(), QPoint(10, 20));
}
