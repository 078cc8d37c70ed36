// What the window's own component kinds do beyond drawing: the colour
// button's keys and states, the outline label's clicks and repaints, the
// effect label's size, and the speed button that never takes the focus.
#include "common/late_clicks.h"
#include "common/paint_counts.h"

#include "window/components/colours.h"
#include "window/components/color_button.h"
#include "window/components/grad_label.h"
#include "window/components/graphic_label.h"
#include "window/components/speed_button.h"
#include "window/components/fonts.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A small active window to put one component on.
class OnWindow : public ::testing::Test {
protected:
    // Owns the components that the tests create with it as parent, which is why they are never
    // deleted by hand.
    QWidget window;

    // Gives the window one flat colour that the pixel tests can tell from drawn letters; notAqua()
    // relies on it.
    void SetUp() override
    {
        window.resize(300, 200);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, colours::aqua);
        window.setPalette(pal);
        window.setAutoFillBackground(true);
    }
    // Key presses, accelerators and focus depend on the window being active, so this waits for it.
    // A failed ASSERT leaves only this function, not the test that called it.
    void showActive()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

class ColorButton : public OnWindow {
protected:
    TColorButton* button = new TColorButton(&window);
    QLineEdit* other = new QLineEdit(&window);

    // The pixel positions in the tests below follow from this size of 200 by 40 and bevel of 6.
    // The focus is set last, once the window is active and can give it.
    void SetUp() override
    {
        OnWindow::SetUp();
        button->setGeometry(10, 10, 200, 40);
        button->setText("&Update");
        button->setFont(gameFont(Face::ArialBlack, 19));
        button->setColor(colours::cream);
        button->setBevelSize(6);
        other->setGeometry(10, 100, 100, 30);
        showActive();
        button->setFocus();
    }
};

TEST_F(ColorButton, SpaceEnterAndItsAcceleratorClickIt)
{
    QSignalSpy clicks(button, &TColorButton::clicked);
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks.count(), 3);
    // Moves the focus away first, so that Alt+U has to reach the button from another control.
    other->setFocus();
    QTest::keyClick(other, Qt::Key_U, Qt::AltModifier);
    // An accelerator's click may arrive later through the event loop, so it is waited for, up to a
    // second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks.count() == 4; }, 1000));
}

TEST_F(ColorButton, DisabledTakesNoClicks)
{
    QSignalSpy clicks(button, &TColorButton::clicked);
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_U, Qt::AltModifier);
    // Without this wait a click that arrives late would be missed and the count of zero would mean
    // nothing.
    waitForLateClicks();
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ColorButton, PressedTurnsItsBevelTheOtherWayRound)
{
    const QImage up = button->grab().toImage();
    button->setDown(true);
    const QImage down = button->grab().toImage();
    const QColor light = colours::cream.lighter(150), dark = colours::cream.darker(170);
    // The 6-pixel bevel covers columns 0 to 5 on the left and rows 0 to 5 at the top. The points
    // take the left side's outermost and innermost columns and the top side's innermost row.
    for (const QPoint topLeftSide : { QPoint(0, 20), QPoint(5, 20), QPoint(100, 5) }) {
        EXPECT_EQ(up.pixel(topLeftSide), light.rgb());
        EXPECT_EQ(down.pixel(topLeftSide), dark.rgb());
    }
    // The same for the far sides, which cover columns 194 to 199 and rows 34 to 39: the outermost
    // column, then the outermost and innermost rows.
    for (const QPoint bottomRightSide : { QPoint(199, 20), QPoint(100, 39), QPoint(100, 34) }) {
        EXPECT_EQ(up.pixel(bottomRightSide), dark.rgb());
        EXPECT_EQ(down.pixel(bottomRightSide), light.rgb());
    }
}

// How many pixels of the image have exactly this colour.
int pixelsOf(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour.rgb();
    return count;
}

TEST_F(ColorButton, FocusShowsADottedRectangleAndDisabledEmbossesTheCaption)
{
    const QImage focused = button->grab().toImage();
    other->setFocus();
    const QImage unfocused = button->grab().toImage();
    EXPECT_NE(focused, unfocused);
    // One row of pixels, one pixel inside the bevel: it starts at 6 + 1 = 7 and is 200 - 2 * 7 =
    // 186 wide. Its black pixels vanish with the focus, so they belong to the dotted line and not
    // to the caption.
    EXPECT_GT(pixelsOf(focused.copy(7, 7, 186, 1), colours::black), 40); // the dotted top side
    EXPECT_EQ(pixelsOf(unfocused.copy(7, 7, 186, 1), colours::black), 0);

    button->setEnabled(false);
    const QImage disabled = button->grab().toImage();
    // No black anywhere: the caption has given up its own colour for the shadow and highlight
    // copies counted next.
    EXPECT_EQ(pixelsOf(disabled, colours::black), 0);
    EXPECT_GT(pixelsOf(disabled, colours::buttonShadow), 30);
    EXPECT_GT(pixelsOf(disabled, colours::buttonHighlight), 10);
}

TEST_F(OnWindow, SpeedButtonNeverTakesTheFocus)
{
    auto* edit = new QLineEdit(&window);
    auto* speed = new TSpeedButton(&window);
    speed->setGeometry(10, 50, 69, 25);
    speed->setText("&Start");
    showActive();
    edit->setFocus();
    QSignalSpy clicks(speed, &TSpeedButton::clicked);
    QTest::mouseClick(speed, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_S, Qt::AltModifier);
    // One click from the mouse and one from Alt+S; neither may take the focus from the edit field.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks.count() == 2; }, 1000));
    EXPECT_TRUE(edit->hasFocus());
}

// Delivers one hand-made mouse event at once, so a test controls the exact sequence. The buttons
// argument is the state after the event, hence none on a release.
void send(QWidget* widget, QEvent::Type type)
{
    const QPointF at(5, 5);
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST_F(OnWindow, OutlineLabelDoubleClickIsOneClickAndOneDoubleClick)
{
    auto* label = new TGradLabel(&window);
    label->setGeometry(0, 0, 100, 41);
    label->setCaption("10000");
    QSignalSpy clicks(label, &TGradLabel::clicked);
    QSignalSpy doubleClicks(label, &TGradLabel::doubleClicked);
    // Qt reports the second press of a double click as a double-click event, so the sequence has
    // two releases but only one plain press. The second release must not count as another click.
    for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease })
        send(label, type);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(doubleClicks.count(), 1);
}

TEST_F(OnWindow, OutlineLabelHasNoBackgroundAndClipsItsCaption)
{
    auto* label = new TGradLabel(&window);
    label->setGeometry(0, 0, 40, 41);
    label->setFont(gameFont(Face::Arial, 21, Bold));
    label->setCaption("Player1 Name");
    // Twice the label's width: the left 40 columns show the label, the right 40 the bare window,
    // where all 40 * 41 pixels must stay aqua.
    const QImage shot = window.grab(QRect(0, 0, 80, 41)).toImage();
    EXPECT_EQ(shot.pixelColor(0, 40), colours::aqua);
    EXPECT_GT(pixelsOf(shot.copy(0, 0, 40, 41), colours::white), 20);
    EXPECT_EQ(pixelsOf(shot.copy(40, 0, 40, 41), colours::aqua), 40 * 41);
}

// The rectangle of the pixels of `image` that are not the window's aqua.
QRect notAqua(const QImage& image)
{
    // Starts as a null rectangle, which uniting ignores, so the first drawn pixel sets it; it
    // stays null when nothing is drawn.
    QRect drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != colours::aqua)
                drawn |= QRect(x, y, 1, 1);
    return drawn;
}

// The rectangle of the pixels a widget draws over its transparent backdrop.
QRect drawnArea(QWidget* widget)
{
    return notAqua(widget->grab().toImage());
}

// The pixels a label shows over the window, in its own coordinates.
QRect letters(QWidget* label)
{
    return notAqua(label->parentWidget()->grab(label->geometry()).toImage());
}

TEST_F(OnWindow, OutlineLabelRepaintsWhereItsLettersWereAndAreAndNoNeighbour)
{
    auto* label = new TGradLabel(&window);
    label->setGeometry(20, 8, 240, 41);
    label->setFont(gameFont(Face::Arial, 32, Bold));
    // A neighbour that overlaps the label where no caption below reaches.
    auto* neighbour = new TGradLabel(&window);
    // The label covers columns 20 to 259, so the two share columns 250 to 259. Repainting the
    // whole label would also repaint this neighbour, which the test forbids.
    neighbour->setGeometry(250, 8, 50, 41);
    showActive();
    // The captions shrink, grow, vanish and reach below the baseline, so both the old and the new
    // letters take turns at being the larger area.
    for (const char* caption : { "10000", "-500", "9", "", "Wjy,", "1100" }) {
        // Flushes paints still pending, so that only those caused by the new caption are recorded.
        QCoreApplication::processEvents();
        const QRect old = letters(label);
        QRegion painted;
        {
            PaintCounts paints;
            label->setCaption(caption);
            QCoreApplication::processEvents();
            // Shifted by the label's position, (20, 8), to the label's own coordinates, which
            // letters() uses too.
            painted = paints.where(label).translated(-label->pos());
            EXPECT_EQ(paints.of(neighbour), 0) << caption;
        }
        EXPECT_EQ(QRegion(old) - painted, QRegion()) << caption << ": the old caption would stay";
        EXPECT_EQ(QRegion(letters(label)) - painted, QRegion()) << caption << ": the new one is cut";
    }
}

TEST_F(OnWindow, EffectLabelFitsItsDrawnCaptionAtEveryAngleAndKeepsItsCorner)
{
    auto* title = new TLMDGraphicLabel(&window);
    title->move(20, 30);
    title->setFont(gameFont(Face::ArialBlack, 30, Bold | Italic));
    title->setLightEdge(colours::black, 2);
    title->setShadow(colours::black, 3);
    title->setCaption("Tollivane");
    window.resize(400, 400);
    // A default QSize is -1 by -1, so the first angle also passes the check that the size changed.
    QSize lastSize;
    for (int angle : { 330, 38, 0, 90 }) {
        title->setAngle(angle);
        EXPECT_EQ(title->pos(), QPoint(20, 30)) << angle;
        EXPECT_NE(title->size(), lastSize) << angle;
        lastSize = title->size();
        const QRect drawn = drawnArea(title);
        const QRect all = title->rect();
        // The drawing may leave at most 2 spare pixels on each side, so a label that kept a larger
        // size from an earlier angle would fail.
        EXPECT_LE(drawn.left() - all.left(), 2) << angle;
        EXPECT_LE(drawn.top() - all.top(), 2) << angle;
        EXPECT_LE(all.right() - drawn.right(), 2) << angle;
        EXPECT_LE(all.bottom() - drawn.bottom(), 2) << angle;
    }
    // Back from upright to level: the label has to become wide again, not keep the tall shape it
    // had at 90.
    title->setAngle(0);
    EXPECT_GT(title->width(), 2 * title->height());
}

} // namespace
