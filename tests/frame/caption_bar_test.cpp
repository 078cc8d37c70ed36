/*
 * Drives the caption bar of a shown window with mouse, key and move events and checks how the
 * window answers. Painting is judged by comparing grabbed pictures of the bar, and closing by an
 * event filter that counts the events reaching the window. Closing runs one test body for each way
 * of closing, while Dragging adds a press and hand-built moves to the shared fixture. A press has
 * to come before a drag, because each move is reckoned from the remembered press point.
 */
#include "caption_bar_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

namespace {

// Counts the events of one type that reach a widget.
class EventCounter : public QObject {
public:
    // Qt removes the filter by itself when the counter is destroyed, so a counter can live on a
    // test's stack and die before the widget.
    EventCounter(QWidget* widget, QEvent::Type type) : type(type) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type)
            ++count;
        // False lets the event go on to the widget, which still does its own work with it.
        return false;
    }

private:
    QEvent::Type type;
};

// The whole text has to match, ampersand included: "&Close" finds the entry, "Close" gives null.
QAction* menuAction(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

TEST_F(CaptionBar, BarHasMenuIconMinimiseAndCloseAndTakesNoFocus)
{
    QStringList names;
    for (QAbstractButton* button : bar->findChildren<QAbstractButton*>()) {
        names << button->objectName();
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();
    }
    // Comparing lists fixes the order in which the buttons are found as well as their names, so an
    // added or reordered button fails here.
    EXPECT_EQ(names, QStringList({ "System menu", "Minimize", "Close" }));
    EXPECT_EQ(bar->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    QStringList items;
    for (QAction* action : bar->systemMenu()->actions())
        if (!action->isSeparator())
            items << action->text();
    EXPECT_EQ(items, QStringList({ "&Restore", "Mi&nimize", "&Close" }));
}

TEST_F(CaptionBar, CaptionFollowsTheWindowTitle)
{
    const QString first = form->caption();
    const QImage shown = bar->grab().toImage();
    form->setCaption("Tollivane-Spider is Awake");
    EXPECT_EQ(form->windowTitle(), "Tollivane-Spider is Awake");
    // The pictures are compared because the title alone would change even if the bar went on
    // painting the old caption.
    EXPECT_NE(bar->grab().toImage(), shown);
    form->setCaption(first);
    EXPECT_EQ(bar->grab().toImage(), shown);
}

TEST_F(CaptionBar, TitleChangeRepaintsTheBar)
{
    // Delivers paints still waiting from the showing of the window, which would otherwise be
    // counted as the answer to the new title.
    QCoreApplication::processEvents();
    EventCounter paints(bar, QEvent::Paint);
    form->setCaption("Tollivane-Spider is Awake");
    // Grabbing would prove nothing here, since it renders on demand. Only a paint event arriving
    // through the event loop shows that the bar asked for an update.
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }));
}

TEST_F(CaptionBar, LongCaptionStopsShortOfTheButtons)
{
    const QRect buttons = barButton("Minimize")->geometry().united(barButton("Close")->geometry());
    // Starts two pixels left of the leftmost button and ends at the right edge of the last one.
    // Buttons over x 800 to 839, for instance, give a strip from 798 to 839.
    const QRect beforeButtons(buttons.left() - 2, 0, 2 + buttons.width(), bar->height());
    const QImage shortCaption = bar->grab(beforeButtons).toImage();
    form->setCaption(QString(300, QChar('W')));
    EXPECT_EQ(bar->grab(beforeButtons).toImage(), shortCaption);
}

// Every way of closing the window closes it as the close box of any window
// does: its close event runs, so the game writes its lists on the way out.
struct CloseWay {
    const char* name;
    // A plain function pointer that is handed the window and bar, because the cases are built
    // before any window exists.
    void (*close)(TMainForm& form, TCaptionBar& bar);
};

class Closing : public CaptionBar, public ::testing::WithParamInterface<CloseWay> {};

TEST_P(Closing, ClosesAsTheCloseBoxDoes)
{
    EventCounter closes(form.get(), QEvent::Close);
    GetParam().close(*form, *bar);
    // Exactly one: hiding the window without a close event fails, and so does closing it twice.
    EXPECT_EQ(closes.count, 1);
    EXPECT_FALSE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Closing,
    ::testing::Values(
        CloseWay { "button",
                   [](TMainForm&, TCaptionBar& bar) {
                       QTest::mouseClick(bar.findChild<QAbstractButton*>("Close"), Qt::LeftButton);
                   } },
        CloseWay { "menu", [](TMainForm&, TCaptionBar& bar) { menuAction(bar.systemMenu(), "&Close")->trigger(); } },
        CloseWay { "keys",
                   [](TMainForm& form, TCaptionBar&) {
                       // Qt matches window shortcuts in the active window, so the window is made
                       // active before the key is sent.
                       QApplication::setActiveWindow(&form);
                       QTest::keyClick(&form, Qt::Key_F4, Qt::AltModifier);
                   } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CaptionBar, MinimiseButtonAndMenuMinimise)
{
    QTest::mouseClick(barButton("Minimize"), Qt::LeftButton);
    EXPECT_TRUE(form->windowState() & Qt::WindowMinimized);
    // Back to normal first, or the menu's check could pass on the state the button left.
    form->showNormal();
    ASSERT_FALSE(form->isMinimized());
    menuAction(bar->systemMenu(), "Mi&nimize")->trigger();
    EXPECT_TRUE(form->isMinimized());
}

TEST_F(CaptionBar, IconOpensTheSystemMenuBelowTheBar)
{
    QTest::mousePress(barButton("System menu"), Qt::LeftButton);
    QMenu* menu = bar->systemMenu();
    EXPECT_TRUE(menu->isVisible());
    // The bar's height maps to the first row below it, so the menu covers none of the bar.
    EXPECT_EQ(menu->pos(), bar->mapToGlobal(QPoint(0, bar->height())));
    menu->hide();
}

class Dragging : public CaptionBar {
protected:
    // Kept in screen coordinates, which stay valid while the window moves under the pointer.
    QPoint pressedAt;
    void press()
    {
        pressedAt = bar->mapToGlobal(onCaption());
        QTest::mousePress(bar, Qt::LeftButton, {}, onCaption());
    }
    // The pointer moves on the screen with the left button held.
    void dragBy(QPoint offset)
    {
        const QPoint global = pressedAt + offset;
        // The local position is worked out again for each move, as the bar has moved with the
        // window since the last.
        QMouseEvent move(QEvent::MouseMove, bar->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
    }
};

TEST_F(Dragging, BarMovesTheWindowWithThePointer)
{
    const QPoint start = form->pos();
    press();
    dragBy(QPoint(1, 1));
    EXPECT_EQ(form->pos(), start) << "a trembling hand does not move the window";
    dragBy(QPoint(40, 25));
    dragBy(QPoint(-30, 60));
    // Offsets count from the press and do not add up: after (40, 25), the move to (-30, 60) gives
    // start plus (-30, 60), not plus (10, 85).
    EXPECT_EQ(form->pos(), start + QPoint(-30, 60));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->mapFromGlobal(pressedAt + QPoint(-30, 60)));
    // This move still reports the left button as held, so it is the release that must have ended
    // the drag.
    dragBy(QPoint(100, 100));
    EXPECT_EQ(form->pos(), start + QPoint(-30, 60)) << "released, the window stays";
}

// One picture is the game's icon everywhere: the window's and its caption
// bar's are the installed desktop icon's own files.
TEST_F(CaptionBar, WindowIconIsTheInstalledDesktopIcon)
{
    const QIcon shown = form->window()->windowIcon();
    for (int side : { 16, 32, 48 }) {
        const QString installed = QStringLiteral(TOLLIVANE_SOURCE_DIR "/install/icons/hicolor/%1x%1/apps/"
                                                 "io.github.tollivane.Tollivane.png").arg(side);
        // Both sides are brought to one pixel format, since images of different formats compare as
        // unequal.
        const QImage expected = QImage(installed).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(expected.isNull()) << installed.toStdString();
        EXPECT_EQ(shown.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(QImage::Format_ARGB32), expected)
            << side;
    }
    QImage bar(16, 16, QImage::Format_ARGB32);
    bar.fill(Qt::transparent);
    barButton("System menu")->render(&bar, QPoint(), QRegion(), {}); // the icon alone, without a background
    EXPECT_EQ(bar, shown.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32));
}
