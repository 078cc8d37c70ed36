// The help text, line by line: blanks count, since every line scrolls by.
#include "common/fake_platform.h"

#include "window/help_text.h"
#include "window/components/scrolling_credits.h"

#include <gtest/gtest.h>

namespace {

struct NumberedLine {
    int number;
    const char* text;
};

// Every line but the five of the game's own credits (4 to 8).
const NumberedLine kGivenLines[] = {
    { 1, "&s20;Tollivane" },
    { 2, "Version" },
    { 3, "2.0" },
    { 9, "" },
    { 10, "A Game for Two Players or Play against Computer." },
    { 11, "Six Flies climbing up a Wall in a Race to the Top." },
    { 12, "Player1 selects from Flies 1, 3, 5" },
    { 13, "Player2 selects from Flies 2, 4, 6" },
    { 14, "" },
    { 15, "By default,  Flies number 1 and 2 are selected." },
    { 16, "These selections can be changed from Race to Race." },
    { 17, "" },
    { 18, "Each Player starts with10,000 Points" },
    { 19, "1000 points are scored each time your selection wins." },
    { 20, "100 points are deducted each time it doesn't." },
    { 21, "" },
    { 22, "The Program senses which Fly touches the Winning line " },
    { 23, "first and is the Final Arbiter of the Race result." },
    { 24, "Sometimes a runner-up Fly will cheat by running on after" },
    { 25, "the Race is won (They're just like People really)." },
    { 26, "The Counter at the bottom records how many wins each" },
    { 27, "Fly has had during a game." },
    { 28, "" },
    { 29, "Either Player can invoke the Spider (Config button)." },
    { 30, "If you risk Waking the Spider then the Points change " },
    { 31, "to 2000 and 200 respectively.  However, if the Spider eats " },
    { 32, "your selected Fly then your score is halved." },
    { 33, "" },
    { 34, "Each Race only takes a second or two." },
    { 35, "Use Configure to decide how many races constitute a game." },
    { 36, "The Default is 10." },
    { 37, "The TopScores board is not available until a Game ends." },
    { 38, "" },
    { 39, "" },
    { 40, "Clicking on Update includes your score on the Board if Eligible" },
    { 41, "and adds the Game Result to the Games List." },
    { 42, "And the program is returned to Default state." },
    { 43, "Click the OK Label to close the TopScores board." },
    { 44, "" },
    { 45, "" },
    { 46, "" },
    { 47, " " },
};

TEST(HelpText, HasFortySevenLinesWithEveryGivenLineExact)
{
    const QStringList text = helpText();
    // Stops the test on a wrong length, before the loop below uses fixed indexes.
    ASSERT_EQ(text.size(), 47);
    for (const NumberedLine& line : kGivenLines)
        EXPECT_EQ(text[line.number - 1], QString::fromLatin1(line.text)) << "line " << line.number;
}

TEST(HelpText, CreditsFillLinesFourToEight)
{
    const QStringList text = helpText();
    for (int n = 4; n <= 8; ++n)
        EXPECT_FALSE(text[n - 1].trimmed().isEmpty()) << "line " << n;
}

TEST(HelpText, OnlyTheFirstLineHoldsAnAmpersand)
{
    const QStringList text = helpText();
    for (int n = 2; n <= text.size(); ++n)
        EXPECT_FALSE(text[n - 1].contains('&')) << "line " << n;
}

TEST(HelpText, IsWhatTheWindowsHelpBoxScrolls)
{
    FakePlatform fake;
    // The form is made but not shown, so the box must have its lines from construction on.
    const auto form = fake.makeForm();
    EXPECT_EQ(form->helper->lines(), helpText());
}

} // namespace
