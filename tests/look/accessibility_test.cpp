// What a screen reader is given: the roles, names, states, texts and actions
// of the window's controls, as Qt's accessibility interfaces report them.
#include "common/shown_window.h"

#include "window/components/align_edit.h"
#include "window/components/announcement.h"
#include "window/components/color_button.h"
#include "window/components/new_panel.h"
#include "window/components/games_list.h"
#include "window/components/grad_label.h"
#include "window/components/graphic_label.h"
#include "window/components/panel.h"
#include "window/components/scrolling_credits.h"
#include "window/components/shape_control.h"
#include "window/components/speed_button.h"

#include <QAccessible>
#include <QGroupBox>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Qt makes the interface at the first query, then keeps and owns it. So nothing here deletes one,
// and two queries for the same object can be compared by pointer.
QAccessibleInterface* face(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* f = face(widget);
    return f ? f->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

class Accessibility : public ShownWindow {};

// One row of the roles table. The name becomes part of the test's name, where Google Test takes
// only letters, digits and underscores.
struct Described {
    const char* name;
    // A function and not a widget pointer, because the table is built before any window exists;
    // the test calls it with its own window.
    std::function<QWidget*(TMainForm&)> widget;
    QAccessible::Role role;
    const char* accessibleName;
};

// Turns a pointer to a member of the window into a function that reads the member later, whatever
// widget class it has. Thus member(&TMainForm::P1edit), called with a window f, gives f.P1edit as
// a plain QWidget pointer.
template <typename W>
std::function<QWidget*(TMainForm&)> member(W* TMainForm::*m)
{
    return [m](TMainForm& f) -> QWidget* { return f.*m; };
}

class Roles : public Accessibility, public ::testing::WithParamInterface<Described> {};

TEST_P(Roles, AreWhatTheControlsAre)
{
    const Described& d = GetParam();
    QAccessibleInterface* f = face(d.widget(*form));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->role(), d.role);
    EXPECT_EQ(f->text(QAccessible::Name), QString::fromLatin1(d.accessibleName));
    const bool pressable = d.role == QAccessible::Button;
    // The press action is checked both ways: a Button has to offer it, and a control of another
    // role must not, the radio button flymedium included. A control with no action interface
    // counts as not pressable, and the && keeps the second call from being made on null.
    ASSERT_EQ(f->actionInterface() && f->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
              pressable);
}

// Each row runs in a fixture of its own, so values such as "10000" and "1" are those of a window
// in which nothing has been played yet. Labels are expected to read as their text, while edit
// boxes and the games list carry a fixed name that says what they hold. The window is no member of
// itself, hence the lambda in the first row.
INSTANTIATE_TEST_SUITE_P(
    Window, Roles,
    ::testing::Values(Described { "MainForm", [](TMainForm& f) -> QWidget* { return &f; }, QAccessible::Window, "Tollivane" },
                      Described { "winner", member(&TMainForm::winner), QAccessible::StaticText, "" },
                      Described { "addscore", member(&TMainForm::addscore), QAccessible::StaticText, "10000" },
                      Described { "tot2", member(&TMainForm::tot2), QAccessible::StaticText, "10000" },
                      Described { "racecap", member(&TMainForm::racecap), QAccessible::StaticText, "0" },
                      Described { "P1flycap", member(&TMainForm::P1flycap), QAccessible::StaticText, "1" },
                      Described { "windisp", member(&TMainForm::windisp), QAccessible::StaticText, "The Winner is :" },
                      Described { "grand", member(&TMainForm::grand), QAccessible::StaticText, "Tollivane" },
                      Described { "P1edit", member(&TMainForm::P1edit), QAccessible::EditableText, "Player1 Name" },
                      Described { "P2edit", member(&TMainForm::P2edit), QAccessible::EditableText, "Player2 Name" },
                      Described { "L1", member(&TMainForm::L1), QAccessible::Button, "Swap Names beside Player1" },
                      Described { "L2", member(&TMainForm::L2), QAccessible::Button, "Swap Names beside Player2" },
                      Described { "addthis", member(&TMainForm::addthis), QAccessible::Button, "Update" },
                      Described { "racefix", member(&TMainForm::racefix), QAccessible::EditableText, "Races" },
                      Described { "Label8", member(&TMainForm::Label8), QAccessible::StaticText, "versus" },
                      Described { "announcer", member(&TMainForm::announcer), QAccessible::Notification, "" },
                      Described { "flymedium", member(&TMainForm::flymedium), QAccessible::RadioButton, "Medium" },
                      Described { "oklabel", member(&TMainForm::oklabel), QAccessible::Button, "OK" },
                      Described { "confok", member(&TMainForm::confok), QAccessible::Button, "OK" },
                      Described { "ed1", member(&TMainForm::ed1), QAccessible::EditableText, "Fly 1 wins" },
                      Described { "ed6", member(&TMainForm::ed6), QAccessible::EditableText, "Fly 6 wins" },
                      Described { "listgames", member(&TMainForm::listgames), QAccessible::List, "Games Played" }),
    [](const auto& info) { return std::string(info.param.name); });

// Every label that shows game state: its name is its caption, at once.
TEST_F(Accessibility, ALabelsNameFollowsItsCaption)
{
    for (TGradLabel* label : { form->winner, form->addscore, form->tot2, form->racecap, form->howmany, form->name1 }) {
        label->setCaption("12345");
        EXPECT_EQ(accessibleName(label), "12345") << label->objectName().toStdString();
        // Clearing is checked as well, since a name that kept its last value would announce a
        // result that is no longer shown.
        label->setCaption("");
        EXPECT_EQ(accessibleName(label), "") << label->objectName().toStdString();
    }
}

// Qt tells a screen reader of every new name (the desktop suite listens for
// it over AT-SPI): a race's result reaches the names of the top bar's labels.
TEST_F(Accessibility, ARaceIsReadFromTheTopBar)
{
    form->starterClick();
    // Calling the timer's method directly runs the race without waiting for the clock. The limit
    // of 10000 ticks ends the loop if nobody wins, and the assertion after it then reports the
    // empty winner.
    for (int tick = 0; tick < 10000 && form->winner->caption().isEmpty(); ++tick)
        form->Timer1Timer();
    ASSERT_FALSE(form->winner->caption().isEmpty());
    for (TGradLabel* label : { form->winner, form->racecap, form->howmany, form->addscore, form->tot2 })
        EXPECT_EQ(accessibleName(label), label->caption()) << label->objectName().toStdString();
    EXPECT_EQ(accessibleName(form->howmany), "of 10");
}

TEST_F(Accessibility, TheWindowIsNamedByTheGameAndDescribedByItsCaption)
{
    EXPECT_EQ(face(form.get())->text(QAccessible::Description), form->windowTitle());
    form->setCaption("Top Score is 12000 by ANNE - Spider is Awake!");
    // The name stays the same while the caption changes, so the window can be recognised whatever
    // news its title carries; the news goes to the description.
    EXPECT_EQ(face(form.get())->text(QAccessible::Name), "Tollivane");
    EXPECT_EQ(face(form.get())->text(QAccessible::Description), "Top Score is 12000 by ANNE - Spider is Awake!");
    EXPECT_EQ(form->windowTitle(), "Top Score is 12000 by ANNE - Spider is Awake!");
}

// A screen reader reads a line up to the end of the attribute run it is
// given: each one-line text is one run, whatever offset is asked for.
struct WholeText {
    const char* name;
    std::function<QWidget*(TMainForm&)> widget;
    // Put into a line edit before the check. For other widgets it is not used, so the help box's
    // row leaves it empty.
    const char* text;
};

class TextRuns : public Accessibility, public ::testing::WithParamInterface<WholeText> {};

TEST_P(TextRuns, CoverTheWholeText)
{
    QWidget* widget = GetParam().widget(*form);
    // Only line edits are filled; the help box is measured with the text it already has.
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(GetParam().text);
    QAccessibleTextInterface* text = face(widget)->textInterface();
    ASSERT_NE(text, nullptr);
    const int count = text->characterCount();
    if (qobject_cast<QLineEdit*>(widget)) {
        EXPECT_EQ(face(widget)->text(QAccessible::Value), GetParam().text);
        EXPECT_EQ(text->text(0, count), GetParam().text);
    }
    // The beginning, the middle, the last character and the place after it, where a cursor can
    // also stand. For "ANNE" these are 0, 2, 3 and 4, and each has to give the run from 0 to 4.
    for (int offset : { 0, count / 2, count - 1, count }) {
        // Neither -1 is a right answer, so an interface that leaves the two numbers untouched
        // fails.
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0) << "offset " << offset;
        EXPECT_EQ(end, count) << "offset " << offset;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Window, TextRuns,
    ::testing::Values(WholeText { "P1edit", member(&TMainForm::P1edit), "ANNE" },
                      WholeText { "P2edit", member(&TMainForm::P2edit), "BOB" },
                      WholeText { "racefix", member(&TMainForm::racefix), "10" },
                      WholeText { "ed4", member(&TMainForm::ed4), "12" },
                      WholeText { "helper", member(&TMainForm::helper), "" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Accessibility, ANameBoxIsEditedAsTypingWould)
{
    form->P1edit->setText("ANNE");
    QAccessibleInterface* f = face(form->P1edit);
    EXPECT_TRUE(f->state().editable);
    EXPECT_FALSE(f->state().readOnly);
    ASSERT_NE(f->editableTextInterface(), nullptr);
    // The end offset is not included: 1 to 3 takes out "NN", and "li" in its place gives "AliE",
    // which the box turns into "ALIE".
    f->editableTextInterface()->replaceText(1, 3, "li");
    EXPECT_EQ(form->P1edit->text(), "ALIE") << "the name box capitalises what it is given";
    // Offsets 3 to 4 cover the last letter alone, leaving "ALI".
    f->editableTextInterface()->deleteText(3, 4);
    EXPECT_EQ(form->P1edit->text(), "ALI");
    // The first argument is the number of the selection, the other two its start and end, so the
    // first two letters are selected.
    f->textInterface()->setSelection(0, 0, 2);
    int start = -1, end = -1;
    f->textInterface()->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 2));
    // A null interface is how a reader learns that there is nothing to edit.
    EXPECT_EQ(face(form->racefix)->editableTextInterface(), nullptr) << "the races box is read-only";
}

// Each value is labelled by the caption beside it, and the caption labels it.
TEST_F(Accessibility, ValuesAreLabelledByTheirCaptions)
{
    // The value comes first in each pair and its caption second.
    const std::pair<QWidget*, QWidget*> labelled[] = {
        { form->P1edit, form->GradLabel9 },  { form->P2edit, form->GradLabel10 }, { form->P1flycap, form->GradLabel11 },
        { form->P2flycap, form->GradLabel12 }, { form->addscore, form->ptslabel }, { form->tot2, form->GradLabel7 },
        { form->racecap, form->GradLabel1 }, { form->flyslow, form->flyspeed }, { form->Flyfast, form->flyspeed },
    };
    // A counter is named "Fly 2 wins" itself: a label would stand for that name.
    EXPECT_TRUE(face(form->ed2)->relations(QAccessible::Label).isEmpty());
    for (auto [value, caption] : labelled) {
        // Label asks which objects label this one, and Labelled, further down, which objects this
        // one labels. Each answer pairs an interface with its relation, so first is the interface
        // at the other end.
        const auto labels = face(value)->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << value->objectName().toStdString();
        EXPECT_EQ(labels.front().first, face(caption)) << value->objectName().toStdString();
        // The way back is asked only of a TGradLabel, which has to lead to one value and no more.
        // The speed frame stands in two pairs and so could not meet that count.
        if (qobject_cast<TGradLabel*>(caption)) {
            const auto values = face(caption)->relations(QAccessible::Labelled);
            ASSERT_EQ(values.size(), 1) << caption->objectName().toStdString();
            EXPECT_EQ(values.front().first, face(value));
        }
    }
}

// A control that a shown panel covers is left out of what a screen reader
// walks; uncovered, it is back.
TEST_F(Accessibility, CoveredControlsAreOutOfTheTree)
{
    // Gives the names of the direct children and asks afresh at each call, because the tree
    // changes as panels open and close. A child with no QObject behind it has no object name and
    // is entered as "<list>".
    auto children = [this](QWidget* panel) {
        QStringList names;
        QAccessibleInterface* f = face(panel);
        for (int i = 0; i < f->childCount(); ++i)
            names << (f->child(i)->object() ? f->child(i)->object()->objectName() : QStringLiteral("<list>"));
        return names;
    };
    // Checked before the panel opens, or the absence below could come from a box that was never in
    // the tree.
    EXPECT_TRUE(children(form->NewPanel1).contains("GroupBox5"));
    form->showresClick();
    EXPECT_FALSE(children(form->NewPanel1).contains("GroupBox5")) << "the games panel covers the flies";
    EXPECT_FALSE(children(form->NewPanel1).contains("GroupBox6"));
    // The same call closes the panel again, and the covered boxes have to come back.
    form->showresClick();
    EXPECT_TRUE(children(form->NewPanel1).contains("GroupBox6"));

    form->soundClick();
    EXPECT_TRUE(children(form->confpan).contains("flymedium"));
    EXPECT_TRUE(children(form->confpan).contains("confok"));
    form->hfame->setEnabled(true);
    form->hfameClick();
    EXPECT_FALSE(children(form->confpan).contains("flymedium")) << "the board covers the configuration";
    EXPECT_FALSE(children(form->confpan).contains("confok"));
    // Covering is judged for each control and not for the panel as a whole: flymedium and confok
    // are gone while this box, in the same panel, stays.
    EXPECT_TRUE(children(form->confpan).contains("GroupBox8")) << "the races box still shows below the board";
}

// The speed buttons lie beside their frame, not in it; they still read as
// radio buttons of the group the frame names.
TEST_F(Accessibility, TheSpeedButtonsAreAGroupOfRadioButtons)
{
    QAccessibleInterface* slow = face(form->flyslow);
    EXPECT_TRUE(slow->state().checkable);
    EXPECT_FALSE(slow->state().checked);
    EXPECT_TRUE(face(form->flymedium)->state().checked);
    // Only the slow button is touched. Medium, checked at the start, has to lose its check through
    // the group, and the interface fetched before the change has to report the new state.
    slow->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(form->flyslow->isChecked());
    EXPECT_TRUE(slow->state().checked);
    EXPECT_FALSE(face(form->flymedium)->state().checked);
    // On an empty list value(0) gives a null interface, so a lost relation fails the comparison
    // and does not read past the end.
    EXPECT_EQ(face(form->sounds)->relations(QAccessible::Label).value(0).first, face(form->GroupBox2))
        << "as Qt reads a button inside its group box";
}

TEST_F(Accessibility, TheWinCountersAreReadOnlyText)
{
    form->ed3->setText("7");
    QAccessibleInterface* f = face(form->ed3);
    // Both flags are checked because they are separate bits in Qt's state, and a reader may go by
    // either.
    EXPECT_TRUE(f->state().readOnly);
    EXPECT_FALSE(f->state().editable);
    EXPECT_EQ(f->editableTextInterface(), nullptr);
    ASSERT_NE(f->textInterface(), nullptr);
    // The same digits have to come through the text interface and as the value, since a reader can
    // ask for a counter in either way.
    EXPECT_EQ(f->textInterface()->text(0, f->textInterface()->characterCount()), "7");
    EXPECT_EQ(f->text(QAccessible::Value), "7");
}

TEST_F(Accessibility, PressingTheButtonsDoesWhatAClickDoes)
{
    form->P1edit->setText("ANNE");
    form->P2edit->setText("BEN");
    // The first press makes the names change places, so Player1 reads "BEN"; the second, on the
    // other button, puts "ANNE" back. Both buttons thus work on the same pair of names.
    face(form->L1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form->P1edit->text(), "BEN");
    face(form->L2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form->P1edit->text(), "ANNE");

    form->hfame->setEnabled(true);
    form->hfameClick();
    // Without this the last check would pass for a board that had never opened.
    ASSERT_TRUE(form->toptotals->isVisible());
    face(form->oklabel)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(form->toptotals->isVisible());
}

TEST_F(Accessibility, TheHelpBoxGivesItsText)
{
    QAccessibleInterface* f = face(form->helper);
    EXPECT_EQ(f->text(QAccessible::Name), "Help");
    ASSERT_NE(f->textInterface(), nullptr);
    const QString text = f->textInterface()->text(0, f->textInterface()->characterCount());
    EXPECT_TRUE(text.startsWith("Tollivane\nVersion\n2.0\n")) << "the size tag is not read out";
    EXPECT_TRUE(text.contains("\nSix Flies climbing up a Wall in a Race to the Top.\n"));
    EXPECT_TRUE(text.contains("\nClick the OK Label to close the TopScores board.\n"));
    // Line breaks stand between the lines and not after the last, so three lines would hold two.
    EXPECT_EQ(text.count('\n'), form->helper->lines().size() - 1);
}

// Each line of the board reads as one row: score, name, races.
TEST_F(Accessibility, TheBoardReadsLineByLine)
{
    // Only the second line is filled, so the first can serve below as the empty one. The board is
    // still closed, and its rows have to be readable all the same.
    form->score2->setCaption("12000");
    form->name2->setCaption("ANNE");
    form->race2->setCaption("10");
    QAccessibleInterface* panel = face(form->toptotals);
    QAccessibleInterface* list = nullptr;
    for (int i = 0; i < panel->childCount(); ++i) {
        QAccessibleInterface* c = panel->child(i);
        ASSERT_NE(c, nullptr);
        // Matches the labels score1 to race5 by name. Each belongs to a row; found directly under
        // the panel as well, it would be read twice.
        EXPECT_FALSE(c->object() && c->object()->objectName().contains(QRegularExpression("^(score|name|race)\\d$")))
            << "a board label outside its row: " << c->object()->objectName().toStdString();
        if (c->role() == QAccessible::List)
            list = c;
    }
    // Everything below goes through the list, so the test stops here if the panel has none.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), "Top Scores");
    EXPECT_EQ(list->parent(), panel);
    // Going down from the panel and up from the list have to agree, or a reader walking the tree
    // would lose its place.
    EXPECT_EQ(panel->indexOfChild(list) >= 0, true);
    ASSERT_EQ(list->childCount(), 5);

    // One entry for each board line, with its labels in the order they are read: score, name,
    // races.
    const std::array<std::array<TGradLabel*, 3>, 5> lines { { { form->score1, form->name1, form->race1 },
                                                              { form->score2, form->name2, form->race2 },
                                                              { form->score3, form->name3, form->race3 },
                                                              { form->score4, form->name4, form->race4 },
                                                              { form->score5, form->name5, form->race5 } } };
    for (int line = 0; line < 5; ++line) {
        QAccessibleInterface* row = list->child(line);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->role(), QAccessible::ListItem);
        EXPECT_EQ(row->parent(), list);
        EXPECT_EQ(list->indexOfChild(row), line);
        ASSERT_EQ(row->childCount(), 3);
        for (int part = 0; part < 3; ++part) {
            // Compared by pointer: the row has to hand out the label's own interface, the one Qt
            // gives for the widget, and not a second one for the same label.
            EXPECT_EQ(row->child(part), face(lines[line][part])) << line << "," << part;
            // The label's parent is its row and not the widget it lies in, so a reader that starts
            // at a label still comes to the whole line.
            EXPECT_EQ(face(lines[line][part])->parent(), row);
        }
    }
    // The three captions are joined by a comma and a space.
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), "12000, ANNE, 10");
    // With all three captions empty the name is empty too, with no commas left over.
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "") << "an empty line of an empty board";
    EXPECT_TRUE(list->child(0)->state().invisible) << "the board is closed";
    form->hfame->setEnabled(true);
    form->hfameClick();
    // The same row is asked again once the board is open, so its visibility has to be worked out
    // at each query.
    EXPECT_FALSE(list->child(0)->state().invisible);
    // Both rectangles are in screen coordinates, so they can be compared directly; the row has to
    // enclose the label it holds.
    EXPECT_TRUE(list->child(0)->rect().contains(face(form->name1)->rect()));
}

} // namespace
