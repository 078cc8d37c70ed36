// The classic desktop look of the standard controls: disabled captions
// embossed, group box captions inset on their frames, frames that scale with
// the window, and a names list that opens wide enough for its names.
#include "common/shown_window.h"

#include "window/components/colours.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPixmap>
#include <QRadioButton>

namespace {

// How many pixels of an image have exactly this colour.
int count(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// Pixels right of the indicator near white, bluer than the background and
// the caption's colours: the highlight copy of an embossed caption.
int highlightEdges(const QImage& image)
{
    int n = 0;
    // Starts at column 20 so that bright pixels of the indicator itself are not counted.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 20; x < image.width(); ++x)
            n += image.pixelColor(x, y).blue() >= 230;
    return n;
}

// The button is found by a plain function pointer, called with each test's own form, so the table
// of cases holds no widget.
struct CaptionCase {
    const char* name;
    QAbstractButton* (*button)(TMainForm&);
    QColor ink; // the caption's colour while enabled
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump its bytes.
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

// Adds only the parameter interface, because ShownWindow is already a test fixture; TestWithParam
// would bring in a second Test base.
class DisabledCaption : public ShownWindow, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(DisabledCaption, IsEmbossedInTheShadowAndHighlightColours)
{
    form->soundClick();
    QAbstractButton* button = GetParam().button(*form);
    // Enabled explicitly, so that the two pictures differ by the enabled state whatever state the
    // form gave the button.
    button->setEnabled(true);
    const QImage enabled = button->grab().toImage();
    button->setEnabled(false);
    const QImage disabled = button->grab().toImage();

    // Shows that the ink can be found at all; without it, the zero expected of the disabled
    // picture would prove nothing.
    EXPECT_GT(count(enabled, GetParam().ink), 10);
    EXPECT_EQ(count(disabled, GetParam().ink), 0) << "the caption still shows in its own colour";
    EXPECT_GT(count(disabled, colours::buttonShadow), 10);
    // The enabled picture must have no such bright pixels, so those counted in the disabled one
    // come from the embossing and not from the background.
    EXPECT_EQ(highlightEdges(enabled), 0);
    EXPECT_GT(highlightEdges(disabled), 10) << "no highlight copy under the caption";
}

// Each lambda spells out its return type because a function pointer has to match it exactly; a
// deduced type would be that of the form's member. The names become the test suffixes, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Controls, DisabledCaption,
    ::testing::Values(
        CaptionCase { "FlyChoice", [](TMainForm& f) -> QAbstractButton* { return f.R3; }, colours::black },
        CaptionCase { "RacesButton", [](TMainForm& f) -> QAbstractButton* { return f.many7; }, colours::black },
        CaptionCase { "PlayCheckBox", [](TMainForm& f) -> QAbstractButton* { return f.playcomp; }, colours::black }),
    [](const auto& info) { return std::string(info.param.name); });

// Waking the spider locks its box and paints its caption red: the red stays.
TEST_F(ShownWindow, TheLockedAwakeSpiderKeepsItsRedCaption)
{
    form->soundClick();
    form->spiderbox->setChecked(true);
    // Stops here if the box is not locked, since a red caption on an enabled box would say nothing
    // about the disabled look.
    ASSERT_FALSE(form->spiderbox->isEnabled());
    const QImage locked = form->spiderbox->grab().toImage();
    EXPECT_GT(count(locked, colours::red), 10);
    EXPECT_EQ(highlightEdges(locked), 0);
}

class GroupFrame : public ShownWindow {
protected:
    void SetUp() override
    {
        // This override replaces the base set-up, so it has to call it, and does so before using
        // the form.
        ShownWindow::SetUp();
        form->soundClick();
    }
    QGroupBox* box() const { return form->GroupBox8; } // "Races"
    // The row of the frame's top line, just above the middle of the caption's height: a font 16
    // pixels high gives 16 / 2 - 1 = row 7.
    int frameTop() const { return box()->fontMetrics().height() / 2 - 1; }
    int captionWidth() const { return box()->fontMetrics().horizontalAdvance(box()->title()); }
};

TEST_F(GroupFrame, CaptionSitsInsetOnTheTopLineWithAGapEachSide)
{
    const QImage image = box()->grab().toImage();
    // With a caption 40 pixels wide, captionRight is 48: the line must cover columns 0 to 5, be
    // absent at 6, 7, 48 and 49, and run again from 51 to the last column but one. Column 50 is
    // left open.
    const int top = frameTop(), captionLeft = 8, captionRight = 8 + captionWidth();
    auto shadowAt = [&](int x) { return image.pixelColor(x, top) == colours::buttonShadow; };
    for (int x = 0; x < captionLeft - 2; ++x)
        EXPECT_TRUE(shadowAt(x)) << "the top line starts at the left edge: " << x;
    for (int x = captionLeft - 2; x < captionLeft; ++x)
        EXPECT_FALSE(shadowAt(x)) << "gap before the caption: " << x;
    for (int x = captionRight; x < captionRight + 2; ++x)
        EXPECT_FALSE(shadowAt(x)) << "gap after the caption: " << x;
    for (int x = captionRight + 3; x < image.width() - 1; ++x)
        EXPECT_TRUE(shadowAt(x)) << "the top line goes on after the caption: " << x;
    // The caption's letters begin after the inset.
    for (int y = 0; y < box()->fontMetrics().height(); ++y)
        for (int x = 0; x < captionLeft; ++x)
            ASSERT_NE(image.pixelColor(x, y), colours::black) << x << "," << y;
}

TEST_F(GroupFrame, LinesScaleWithTheWindow)
{
    QPixmap doubled(box()->size() * 2);
    // Set before rendering, so that the box fills the doubled pixmap at two device pixels per
    // unit.
    doubled.setDevicePixelRatio(2);
    box()->render(&doubled);
    const QImage image = doubled.toImage();
    const int y = image.height() / 2; // the left side, below the caption
    // At double scale each one-unit line must be two device pixels wide: shadow at 0 and 1,
    // highlight at 2 and 3, and no highlight at 4.
    EXPECT_EQ(image.pixelColor(0, y), colours::buttonShadow);
    EXPECT_EQ(image.pixelColor(1, y), colours::buttonShadow);
    EXPECT_EQ(image.pixelColor(2, y), colours::buttonHighlight);
    EXPECT_EQ(image.pixelColor(3, y), colours::buttonHighlight);
    EXPECT_NE(image.pixelColor(4, y), colours::buttonHighlight);
}

TEST_F(ShownWindow, OpenNamesListShowsALongNameWhole)
{
    const QString longName = "BARTHOLOMEW FITZGERALD";
    form->Names->addItems({ "ANNE", longName });
    form->Names->showPopup();
    QAbstractItemView* list = form->Names->view();
    // The list's geometry is measured only once its window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QRect item = list->visualRect(list->model()->index(1, 0));
    // The size hint is the width the widest item needs, and the viewport is what remains for items
    // inside the list's frame and scroll bar.
    EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0)) << "the list cuts its widest name";
    EXPECT_GE(item.width(), list->fontMetrics().horizontalAdvance(longName));
    EXPECT_EQ(list->window()->x(), form->Names->mapToGlobal(QPoint(0, 0)).x()) << "the list opens below its box";
    form->Names->hidePopup();
}

// The counterpart of the long name: when the names need less room than the box, the popup keeps
// exactly the box's width.
TEST_F(ShownWindow, OpenNamesListOfShortNamesIsAsWideAsItsBox)
{
    form->Names->addItems({ "ANNE", "BEN" });
    form->Names->showPopup();
    QWidget* popup = form->Names->view()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    EXPECT_EQ(popup->width(), form->Names->width());
    form->Names->hidePopup();
}

} // namespace
