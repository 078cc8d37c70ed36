// Sequences of panel commands, each step checked against what the panels, the
// help box, Update and the OK label must show after it.
#include "common/shown_window.h"

#include "window/components/color_button.h"
#include "window/components/grad_label.h"
#include "window/components/panel.h"
#include "window/components/new_panel.h"
#include "window/components/scrolling_credits.h"
#include "platform/game_timer.h"

#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Plays sequences of panel commands on a fresh window and compares the whole visible state with a
// table after each step. A Sequence holds Steps, each a Command with the Seen state it must leave.
// run() carries the command out through the form's handlers, seen() reads the state back, and the
// parameterised test compares the two. Since the steps of a sequence build on each other, changing
// one expected state usually means checking those that follow it.
enum class Command { Config, ConfigOk, Board, BoardOk, Help, Games, Choose75, Update, Scroll10 };

// The switch has no default, so a compiler can warn when a new command lacks a name. The return
// after it serves values outside the enumeration.
const char* nameOf(Command c)
{
    switch (c) {
    case Command::Config: return "Config";
    case Command::ConfigOk: return "OK on the configuration panel";
    case Command::Board: return "Board";
    case Command::BoardOk: return "OK on the board";
    case Command::Help: return "Help";
    case Command::Games: return "Games";
    case Command::Choose75: return "choose 75";
    case Command::Update: return "Update";
    case Command::Scroll10: return "ten help steps";
    }
    return "?";
}

// One-letter names keep a row of the table short, and the meaning of each follows from its column.
constexpr bool S = true;  // shown / enabled / locked
constexpr bool h = false; // hidden / disabled / free
constexpr int Out = -50;  // the OK label out of sight
constexpr int In = 244;   // the OK label in view
constexpr int kBoxBottom = 409; // the help box's height: where its text starts

// The tables fill these fields by position, so their order must not change without the rows. { S,
// h, h, h, S, Out, h, "10" } reads: configuration shown, board, help and games hidden, Update
// enabled, OK label at -50, races free at 10.
struct Seen {
    bool config;
    bool board;
    bool help;
    bool games;
    bool update;
    int okLeft;
    bool racesLocked;
    std::string races;
    // Rows that leave this out get nullopt, and seen() then leaves it out too, so the comparison
    // ignores the text's position.
    std::optional<int> helpTextTop = std::nullopt; // checked where given

    // Compares field by field, so a new field is included without further code.
    bool operator==(const Seen&) const = default;
};

// GoogleTest prints a failed comparison with this operator. Without it the message would show raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Seen& s)
{
    auto sh = [](bool b) { return b ? "shown" : "hidden"; };
    os << "config " << sh(s.config) << ", board " << sh(s.board) << ", help " << sh(s.help) << ", games "
       << sh(s.games) << ", Update " << (s.update ? "enabled" : "disabled") << ", OK label at " << s.okLeft
       << ", races " << (s.racesLocked ? "locked" : "free") << " at \"" << s.races << "\"";
    if (s.helpTextTop)
        os << ", help text top " << *s.helpTextTop;
    return os;
}

struct Step {
    Command command;
    Seen after;
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

// Makes test listings and failures show the sequence's name instead of its contents.
std::ostream& operator<<(std::ostream& os, const Sequence& s) { return os << s.name; }

// Start-up's state: every panel and the help box hidden, Update enabled, the
// OK label out of sight, the races free at "10".
const Sequence kSequences[] = {
    { "ConfigTwiceStaysOpen", {
        { Command::Config, { S, h, h, h, S, Out, h, "10" } },
        { Command::Config, { S, h, h, h, S, Out, h, "10" } },
    } },
    { "ConfigOkLocksRacesUntilUpdate", {
        { Command::Config, { S, h, h, h, S, Out, h, "10" } },
        { Command::ConfigOk, { h, h, h, h, S, Out, S, "10" } },
        { Command::Config, { S, h, h, h, S, Out, S, "10" } },
        { Command::Choose75, { S, h, h, h, S, Out, S, "10" } },
        { Command::Update, { S, h, h, h, h, In, h, "10" } },
        { Command::Choose75, { S, h, h, h, h, In, h, "75" } },
    } },
    { "ConfigClosedByGamesOrHelpStaysFree", {
        { Command::Config, { S, h, h, h, S, Out, h, "10" } },
        { Command::Games, { h, h, h, S, S, Out, h, "10" } },
        { Command::Config, { S, h, h, h, S, Out, h, "10" } },
        { Command::Help, { h, S, S, h, h, Out, h, "10" } },
    } },
    { "ConfigHidesBoardAndGames", {
        { Command::Games, { h, h, h, S, S, Out, h, "10" } },
        { Command::Board, { h, S, h, S, S, Out, h, "10" } },
        { Command::Config, { S, h, h, h, S, Out, h, "10" } },
    } },
    { "BoardLiesOverConfigAndGames", {
        { Command::Config, { S, h, h, h, S, Out, h, "10" } },
        { Command::Board, { S, S, h, h, S, Out, h, "10" } },
        { Command::Board, { S, S, h, h, S, Out, h, "10" } },
        { Command::Games, { h, h, h, S, S, Out, h, "10" } },
        { Command::Board, { h, S, h, S, S, Out, h, "10" } },
        { Command::BoardOk, { h, h, h, S, S, Out, h, "10" } },
    } },
    { "BoardWhileHelpShownTurnsIntoBoard", {
        { Command::Update, { h, h, h, h, h, In, h, "10" } },
        { Command::Help, { h, S, S, h, h, In, h, "10" } },
        { Command::Board, { h, S, h, h, S, Out, h, "10" } },
    } },
    { "HelpWhileBoardOpenClosesIt", {
        { Command::Board, { h, S, h, h, S, Out, h, "10" } },
        { Command::Help, { h, h, h, h, S, Out, h, "10" } },
        { Command::Help, { h, S, S, h, h, Out, h, "10" } },
    } },
    { "HelpThreeTimesRestartsTheText", {
        { Command::Help, { h, S, S, h, h, Out, h, "10", kBoxBottom } },
        { Command::Scroll10, { h, S, S, h, h, Out, h, "10", kBoxBottom - 10 } },
        { Command::Help, { h, h, h, h, h, Out, h, "10" } },
        { Command::Help, { h, S, S, h, h, Out, h, "10", kBoxBottom } },
    } },
    { "HelpConfigHelpKeepsTheTextScrolling", {
        { Command::Help, { h, S, S, h, h, Out, h, "10", kBoxBottom } },
        { Command::Scroll10, { h, S, S, h, h, Out, h, "10", kBoxBottom - 10 } },
        { Command::Config, { S, h, S, h, h, Out, h, "10", kBoxBottom - 10 } },
        { Command::Scroll10, { S, h, S, h, h, Out, h, "10", kBoxBottom - 20 } },
        { Command::Help, { h, S, S, h, h, Out, h, "10", kBoxBottom - 20 } },
    } },
    { "OkOnBoardLeavesHelpBoxState", {
        { Command::Help, { h, S, S, h, h, Out, h, "10" } },
        { Command::BoardOk, { h, h, S, h, h, Out, h, "10" } },
        { Command::Help, { h, S, S, h, h, Out, h, "10" } },
    } },
    { "GamesTwiceOpensAndCloses", {
        { Command::Config, { S, h, h, h, S, Out, h, "10" } },
        { Command::Board, { S, S, h, h, S, Out, h, "10" } },
        { Command::Games, { h, h, h, S, S, Out, h, "10" } },
        { Command::Games, { h, h, h, h, S, Out, h, "10" } },
    } },
    { "Choose75Twice", {
        { Command::Choose75, { h, h, h, h, S, Out, h, "75" } },
        { Command::Choose75, { h, h, h, h, S, Out, h, "75" } },
    } },
    { "OkLabelAfterUpdateAndAfterBoard", {
        { Command::Board, { h, S, h, h, S, Out, h, "10" } },
        { Command::Update, { h, S, h, h, h, In, h, "10" } },
        { Command::BoardOk, { h, h, h, h, h, In, h, "10" } },
        { Command::Board, { h, S, h, h, S, Out, h, "10" } },
    } },
};

// Runs one sequence for each test, on a window of its own, so no state carries over from one
// sequence to the next. In ConfigOkLocksRacesUntilUpdate, OK locks the races, choosing 75 then
// leaves "10", Update frees them, and the same choice now gives "75".
class PanelCommands : public ShownWindow, public ::testing::WithParamInterface<Sequence> {
protected:
    void run(Command c)
    {
        TMainForm& f = *form;
        switch (c) {
        case Command::Config: f.soundClick(); break;
        case Command::ConfigOk: f.confokClick(); break;
        case Command::Board: f.hfameClick(); break;
        case Command::BoardOk: f.oklabelClick(); break;
        case Command::Help: f.helpbuttonClick(); break;
        case Command::Games: f.showresClick(); break;
        // A real click and not a handler call: a disabled button ignores click(), which is how a
        // locked choice leaves the race count alone.
        case Command::Choose75: f.many6->click(); break;
        case Command::Update: f.addthisClick(); break;
        case Command::Scroll10:
            // Steps the text directly, without waiting for the timer. From 409 the top goes to
            // 399, and a second round brings it to 389.
            for (int i = 0; i < 10; ++i)
                f.helper->step();
            break;
        }
    }

    // Reads the state in the order of Seen's fields. The text's top is read only if the expected
    // row gives one, otherwise the two would differ where nothing was asked.
    Seen seen(const std::optional<int>& wantTextTop) const
    {
        const TMainForm& f = *form;
        // The race count's edit box decides whether the races are locked, and the seven radio
        // buttons must agree with it. One that does not is reported by name and the reading goes
        // on.
        bool locked = !f.racefix->isEnabled();
        for (QRadioButton* b : { f.many1, f.many2, f.many3, f.many4, f.many5, f.many6, f.many7 })
            EXPECT_EQ(!b->isEnabled(), locked) << b->objectName().toStdString();
        // The panels are asked for isVisible() but the help box for isShown(), because it can stay
        // shown while the board panel around it is hidden, as after Help and then Config.
        Seen s { f.confpan->isVisible(), f.toptotals->isVisible(), f.helper->isShown(), f.respanel->isVisible(),
                 f.addthis->isEnabled(), f.oklabel->x(), locked, f.racefix->text().toStdString() };
        if (wantTextTop)
            s.helpTextTop = f.helper->textTop();
        return s;
    }
};

TEST_P(PanelCommands, EachStepLeavesThePanelsAsExpected)
{
    const Seen start = seen(std::nullopt);
    // Each sequence relies on this starting state, so a wrong start ends the test at once. The
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    ASSERT_EQ(start, (Seen { h, h, h, h, S, Out, h, "10" }));
    int n = 0;
    for (const Step& step : GetParam().steps) {
        ++n;
        run(step.command);
        const Seen now = seen(step.after.helpTextTop);
        // A mismatch does not stop the sequence, so one run reports every step that differs, by
        // number and command.
        EXPECT_EQ(now, step.after) << "after step " << n << ": " << nameOf(step.command);
        // The help text is seen only while both the box and its panel are shown,
        // and its timer runs exactly while the box is shown.
        EXPECT_EQ(form->helper->isVisible(), now.help && now.board) << "step " << n;
        // After OK on the board with help shown, the timer must still run although nothing of the
        // text is visible.
        EXPECT_EQ(form->helper->stepTimer()->isActive(), now.help) << "step " << n;
    }
}

// The sequence's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sequences, PanelCommands, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
