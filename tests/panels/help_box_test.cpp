// The help box's own shown state, its scrolling step by step and what it draws.
#include "window/components/scrolling_credits.h"
#include "window/components/fonts.h"
#include "platform/game_timer.h"

#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Moves a scrolling text box by hand, one step() at a time, and checks its text position, its
// timer and its pixels. The fixture puts a box 120 pixels high on a small panel, so the text
// starts at row 120 and its top is 120 minus the steps taken. The tests run no event loop between
// steps, which keeps the box's own timer from adding any. Whatever differs from this paper colour
// inside the frame counts as ink.
const QColor kPaper(248, 235, 126);

// A box on a panel of its own, as the board panel holds the help box.
class HelpBox : public ::testing::Test {
protected:
    QWidget panel;
    // The panel owns the box and deletes it, and must be declared first because the box takes its
    // address.
    TScrollingCredits* box = new TScrollingCredits(&panel);
    const QFont boxFont = gameFont(Face::ArialBlack, 16, Bold);

    void SetUp() override
    {
        panel.resize(300, 200);
        box->setGeometry(10, 10, 200, 120);
        box->setFont(boxFont);
        box->setBackground(kPaper);
        box->setLines({ "&s20;Tollivane", "Version", "", "2.0" });
        // Only the panel is shown here. The box stays hidden until a test shows it.
        panel.show();
    }

    void steps(int n)
    {
        for (int i = 0; i < n; ++i)
            box->step();
    }

    // Rows of the box's own drawing that hold any colour but its paper, frame excluded.
    std::pair<int, int> inkedRows()
    {
        const QImage image = box->grab().toImage();
        // Both stay -1 when no ink is found, which is how a test sees that no text is in view.
        int first = -1, last = -1;
        for (int y = 1; y < image.height() - 1; ++y)
            for (int x = 1; x < image.width() - 1; ++x)
                if (image.pixelColor(x, y) != kPaper) {
                    // The first inked row is set once, while the last is overwritten by each later
                    // one. One inked pixel settles a row, hence the break.
                    if (first < 0)
                        first = y;
                    last = y;
                    break;
                }
        return { first, last };
    }
};

TEST_F(HelpBox, IsCreatedHiddenWithItsTimerStopped)
{
    EXPECT_FALSE(box->isShown());
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->stepTimer()->isActive());
    EXPECT_EQ(box->stepTimer()->requestedInterval(), 50);
    EXPECT_EQ(box->stepTimer()->interval(), 50);
}

TEST_F(HelpBox, ShowingStartsTheTextBelowTheBottomEdgeAndEachStepMovesItUpOnePixel)
{
    box->show();
    EXPECT_TRUE(box->stepTimer()->isActive());
    EXPECT_EQ(box->textTop(), 120);
    EXPECT_EQ(inkedRows().first, -1) << "nothing of the text is in view yet";
    // After 37 steps the top is at 120 - 37 = 83, and no ink may lie above that row.
    steps(37);
    EXPECT_EQ(box->textTop(), 120 - 37);
    EXPECT_GE(inkedRows().first, 120 - 37);
    box->show(); // shown already: nothing changes
    EXPECT_EQ(box->textTop(), 120 - 37);
}

TEST_F(HelpBox, LinesAreAsTallAsTheirFontsAndTheTaggedLineIsLarger)
{
    QFont large = boxFont;
    // 20 points at 96 dpi are 20 * 96 / 72 = 26.67 pixels, rounded to 27.
    large.setPixelSize(27);
    const int tagged = QFontMetrics(large).height();
    const int plain = QFontMetrics(boxFont).height();
    EXPECT_GT(tagged, plain);
    // The blank third line takes a full line height like the other untagged ones, hence three
    // plain heights.
    EXPECT_EQ(box->textHeight(), tagged + 3 * plain);
}

TEST_F(HelpBox, AfterTheLastLineHasPassedTheTextStartsAgainBelow)
{
    box->show();
    // A pass takes the box's height plus the text's. One step before its end the top is at 1 -
    // textHeight, and the next step goes straight back to 120.
    const int pass = 120 + box->textHeight();
    steps(pass - 1);
    EXPECT_EQ(box->textTop(), -box->textHeight() + 1) << "the last line's bottom row is still in view";
    steps(1);
    EXPECT_EQ(box->textTop(), 120);
    steps(pass);
    EXPECT_EQ(box->textTop(), 120) << "every pass is as long as the first";
}

TEST_F(HelpBox, WhileHiddenItTakesNoStepsAndShowingAgainRestartsIt)
{
    box->show();
    steps(20);
    box->hide();
    EXPECT_FALSE(box->stepTimer()->isActive());
    steps(15);
    // 120 - 20 = 100: the 15 steps made while hidden have moved nothing.
    EXPECT_EQ(box->textTop(), 100);
    box->show();
    EXPECT_EQ(box->textTop(), 120);
}

TEST_F(HelpBox, GoesOnScrollingWhileItsPanelIsHidden)
{
    box->show();
    steps(5);
    panel.hide();
    // isShown() is the box's own state, while isVisible() also depends on the panel. Scrolling
    // follows the former.
    EXPECT_TRUE(box->isShown());
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(box->stepTimer()->isActive());
    steps(5);
    panel.show();
    // 120 less five steps before and five during the panel's hiding gives 110.
    EXPECT_EQ(box->textTop(), 110) << "the panel's showing does not restart the text";
    EXPECT_TRUE(box->isVisible());
}

TEST_F(HelpBox, HiddenItDrawsNothingOnItsPanel)
{
    const QImage without = panel.grab().toImage();
    box->show();
    box->hide();
    EXPECT_EQ(panel.grab().toImage(), without);
}

TEST_F(HelpBox, EachLineIsCentredAcrossTheBoxAndInItsOwnHeight)
{
    box->setLines({ "I" });
    box->show();
    const int lineHeight = box->textHeight();
    // The top starts at 120, so 90 steps bring it to row 30.
    steps(120 - 30); // the line's top at row 30
    const QImage image = box->grab().toImage();
    // The bounds start inside out, so the first inked pixel sets all four. If there is none, right
    // stays -1 and the assertion below stops the test.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            if (image.pixelColor(x, y) != kPaper) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0);
    EXPECT_NEAR((left + right) / 2.0, image.width() / 2.0, 2.0);
    EXPECT_GE(top, 30);
    EXPECT_LT(bottom, 30 + lineHeight);
}

TEST(HelpBoxSizeTag, IsNotShownAndSetsTheSizeInPoints)
{
    const QFont boxFont = gameFont(Face::ArialBlack, 16, Bold);
    const CreditLine tagged = styledCreditLine("&s20;Tollivane", boxFont);
    EXPECT_EQ(tagged.text, "Tollivane");
    EXPECT_EQ(tagged.font.pixelSize(), 27); // 20 points at 96 pixels per inch
    EXPECT_EQ(tagged.font.weight(), boxFont.weight());
    EXPECT_EQ(tagged.font.family(), boxFont.family());

    // A size tag counts only at the very start and with its ampersand. A lone ampersand, a missing
    // one or a space in front leaves text and font as they were.
    for (const char* plain : { "Version", "", " ", "A & B", "s20;x", " &s20;late" }) {
        const CreditLine line = styledCreditLine(plain, boxFont);
        EXPECT_EQ(line.text, plain);
        EXPECT_EQ(line.font, boxFont) << plain;
    }
}

} // namespace
