// The board panel's OK label in its two places, the help box over the board,
// and the games list opened at its newest record.
#include "common/shown_window.h"

#include "window/components/games_list.h"
#include "window/components/grad_label.h"
#include "window/components/jv_shape.h"
#include "window/components/new_panel.h"
#include "window/components/panel.h"
#include "window/components/scrolling_credits.h"

#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Opens and closes the board panel, the help box and the games list through the form's handlers,
// then checks the result by clicking in the real window and by reading rendered pixels. BoardPanel
// supplies the click and the picture of the panel, both in the panel's own coordinates, so child
// geometries can be used with them directly. GamesList builds on it with helpers that fill the
// list and tell which rows are in view. The games tests run the event loop after opening a filled
// list and before they ask about its rows.
class BoardPanel : public ShownWindow {
protected:
    // A click as the window system delivers it, at a point of the board panel.
    void clickBoardAt(QPoint point)
    {
        QWidget* top = form->window();
        ASSERT_TRUE(top->windowHandle());
        // The click is sent to the native window, so Qt itself finds the widget under the point.
        // Sent to the panel widget, it would skip the very hit test that these tests are about.
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, form->toptotals->mapTo(top, point));
    }

    // Grabbing a widget draws its visible children too, so labels and the help box appear in the
    // picture.
    QImage boardImage() { return form->toptotals->grab().toImage(); }
};

TEST_F(BoardPanel, OkLabelOutOfSightStillTakesClicksInItsStrip)
{
    form->hfameClick();
    // From x = -50 a width of 113 reaches column -50 + 113 - 1 = 62, and rows 369 to 409. Within
    // the panel that leaves a strip from column 0 to 62.
    ASSERT_EQ(form->oklabel->geometry(), QRect(-50, 369, 113, 41));
    for (QPoint inStrip : { QPoint(1, 370), QPoint(30, 390), QPoint(62, 409) }) {
        // The click of the previous round has closed the board, so it is opened again. Opening a
        // board that is already open leaves it open.
        form->hfameClick();
        clickBoardAt(inStrip);
        EXPECT_TRUE(form->toptotals->isHidden()) << inStrip.x() << "," << inStrip.y();
    }
    // One point lies to the right of the strip, one in the row just above it and one in the row
    // just below it.
    for (QPoint beside : { QPoint(64, 390), QPoint(30, 368), QPoint(30, 410) }) {
        form->hfameClick();
        clickBoardAt(beside);
        EXPECT_FALSE(form->toptotals->isHidden()) << beside.x() << "," << beside.y();
    }
}

TEST_F(BoardPanel, OkLabelCaptionIsOutOfSightAtMinusFiftyAndInViewAt244)
{
    form->hfameClick();
    const QImage atMinusFifty = boardImage();
    // Hiding the label gives the picture to compare with: if both are equal, the label draws
    // nothing in the strip where it still takes clicks.
    form->oklabel->hide();
    const QImage withoutLabel = boardImage();
    EXPECT_EQ(atMinusFifty, withoutLabel);

    form->oklabel->show();
    form->moveOkLabelIntoView();
    EXPECT_EQ(form->oklabel->x(), 244);
    EXPECT_NE(boardImage(), withoutLabel);
}

TEST_F(BoardPanel, HelpTextScrollsOverAPlainBackgroundCoveringTheBoard)
{
    form->helpbuttonClick();
    ASSERT_TRUE(form->helper->isVisible());
    // Before any step the text lies below the box: the box shows only its
    // background, and no board line shows through it.
    const QImage image = boardImage();
    // The frame is one pixel wide, so the inset rectangle holds only what lies inside it.
    const QRect box = form->helper->geometry().adjusted(1, 1, -1, -1);
    const QColor paper = form->helper->background();
    for (TGradLabel* label : { form->TsLabel, form->score1, form->name3, form->race5 }) {
        // Label and box share the board panel as their coordinate system, so their rectangles can
        // be intersected as they are. Every third pixel of the overlap is sampled.
        const QRect r = label->geometry() & box;
        for (int y = r.top(); y <= r.bottom(); y += 3)
            for (int x = r.left(); x <= r.right(); x += 3)
                ASSERT_EQ(image.pixelColor(x, y), paper) << label->objectName().toStdString();
    }
}

TEST_F(BoardPanel, HelpBoxIsFramedByAWhiteLineOfOnePixel)
{
    form->helpbuttonClick();
    const QImage image = boardImage();
    const QRect box = form->helper->geometry();
    const QColor paper = form->helper->background();
    // Walks the four sides of a one-pixel ring. A failed assertion leaves only this lambda, so the
    // second ring is still checked.
    auto expectRing = [&](QRect ring, const QColor& colour, const char* what) {
        for (int x = ring.left(); x <= ring.right(); ++x)
            for (int y : { ring.top(), ring.bottom() })
                ASSERT_EQ(image.pixelColor(x, y), colour) << what << " at " << x << "," << y;
        for (int y = ring.top(); y <= ring.bottom(); ++y)
            for (int x : { ring.left(), ring.right() })
                ASSERT_EQ(image.pixelColor(x, y), colour) << what << " at " << x << "," << y;
    };
    expectRing(box, Qt::white, "frame");
    // The next ring inwards must already be background, which proves the white line is no wider
    // than one pixel.
    expectRing(box.adjusted(1, 1, -1, -1), paper, "inside the frame");
}

// The board's gradient: olive in the top-right corner, its second colour in
// the bottom-left one, and the colour halfway between all along the other
// diagonal, since its bands run parallel to it.
TEST_F(BoardPanel, GradientBandsRunParallelToTheTopLeftToBottomRightDiagonal)
{
    const QImage image = form->jvShape4->grab().toImage();
    const QColor olive(128, 128, 0), second = form->jvShape4->secondColor();
    const QColor middle((olive.red() + second.red()) / 2, (olive.green() + second.green()) / 2,
                        (olive.blue() + second.blue()) / 2);
    // Each channel may differ by up to 4, which leaves room for the rounding of a gradient drawn
    // in bands.
    auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 4 && std::abs(a.green() - b.green()) <= 4
            && std::abs(a.blue() - b.blue()) <= 4;
    };
    // The last column is width - 1 and belongs to the outline, so width - 2 is the last one
    // inside. The same holds for the rows.
    const int right = image.width() - 2, bottom = image.height() - 2; // inside the outline
    EXPECT_TRUE(near(image.pixelColor(right, 1), olive)) << "top right";
    EXPECT_TRUE(near(image.pixelColor(1, bottom), second)) << "bottom left";
    for (double t : { 0.0, 0.25, 0.5, 0.75, 1.0 }) {
        // Runs from (1, 1) at t = 0 to (right, bottom) at t = 1. With right at 101, t = 0.25 gives
        // x = 1 + 25 = 26.
        const QPoint onDiagonal(1 + qRound(t * (right - 1)), 1 + qRound(t * (bottom - 1)));
        EXPECT_TRUE(near(image.pixelColor(onDiagonal), middle))
            << "on the diagonal at " << onDiagonal.x() << "," << onDiagonal.y();
    }
}

TEST_F(BoardPanel, OkLabelInViewStaysReachableOverTheHelpText)
{
    form->moveOkLabelIntoView(); // as Update leaves it
    form->helpbuttonClick();
    ASSERT_TRUE(form->helper->isVisible());
    const QImage image = boardImage();
    const QRect label = form->oklabel->geometry() & form->helper->geometry().adjusted(1, 1, -1, -1);
    // The help text has not taken a step and still lies below the box, so a pixel here that is not
    // background comes from the label. The search stops at the first one.
    bool drawn = false;
    for (int y = label.top(); y <= label.bottom() && !drawn; ++y)
        for (int x = label.left(); x <= label.right() && !drawn; ++x)
            drawn = image.pixelColor(x, y) != form->helper->background();
    EXPECT_TRUE(drawn) << "the help box hides the OK label";
    // Being drawn is not enough: the click must also reach the label through the help box.
    clickBoardAt(form->oklabel->geometry().center());
    EXPECT_TRUE(form->toptotals->isHidden());
}

class GamesList : public BoardPanel {
protected:
    void fill(int records)
    {
        // Records are appended and their numbers begin at 1 again with each call, so rows must be
        // told by position and not by text.
        for (int i = 1; i <= records; ++i)
            form->listgames->addItem(QString("GAME %1").arg(i));
    }
    // Gives -1 when no record lies at that point, as in an empty list.
    int topRow() const { return form->listgames->indexAt(QPoint(2, 2)).row(); }
    bool inView(int row)
    {
        TGamesList* list = form->listgames;
        // The whole row must fit in the viewport, so a record cut off at the edge does not count
        // as in view.
        return list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0)));
    }
};

TEST_F(GamesList, OpensScrolledAsFarAsItGoesTowardsTheNewestRecord)
{
    fill(120);
    form->showresClick();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form->respanel->isVisible());
    EXPECT_TRUE(inView(119)) << "the newest record is in view";
    const QScrollBar* bar = form->listgames->verticalScrollBar();
    // A range above 0 shows that the list is longer than its view. Without it, value and maximum
    // could both be 0 and the next check would prove nothing.
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_GT(topRow(), 0);
}

TEST_F(GamesList, ScrollsAgainToTheEndEachTimeItOpens)
{
    fill(120);
    form->showresClick();
    QCoreApplication::processEvents();
    // Moves away from the end, so that the next opening has to scroll by itself.
    form->listgames->scrollToTop();
    form->showresClick(); // closes
    fill(5);
    form->showresClick();
    QCoreApplication::processEvents();
    // 120 records and 5 more make 125, so the newest is row 124.
    EXPECT_TRUE(inView(124));
}

TEST_F(GamesList, ShortOrEmptyListsOpenAtTheirFirstRecord)
{
    // Opening with no record at all must work too, as there is then no newest row to scroll to.
    form->showresClick();
    EXPECT_TRUE(form->respanel->isVisible());
    EXPECT_EQ(form->listgames->count(), 0);
    form->showresClick();

    fill(3);
    form->showresClick();
    QCoreApplication::processEvents();
    // Three records fit in the view, so the newest is visible while the first stays on top.
    EXPECT_EQ(topRow(), 0);
    EXPECT_TRUE(inView(2));
}

} // namespace
