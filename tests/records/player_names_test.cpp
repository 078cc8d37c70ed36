// The name boxes and the stored names: storing, picking, deleting, swapping.
#include "common/fake_platform.h"
#include "qstring_printer.h"

#include "platform/list_file.h"
#include "records/list_files.h"
#include "records/player_names.h"
#include "window/components/shape_control.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct StoreCase {
    int player;
    const char* name;
    bool stored;
};

class StoringRule : public testing::TestWithParam<StoreCase> {};

TEST_P(StoringRule, DecidesWhichNamesAreStored)
{
    // The name is printed in quotes so that a failing blank or empty name can be seen.
    EXPECT_EQ(isStorableName(GetParam().player, GetParam().name), GetParam().stored)
        << "player " << GetParam().player << " \"" << GetParam().name << "\"";
}

// Each player's own default name is refused, but the other player's is stored: PLAYER1 fails for
// player 1 and passes for player 2. A single blank passes only for player 2. For player 1 a
// leading tab is refused although a leading blank before a letter is not.
INSTANTIATE_TEST_SUITE_P(Names, StoringRule, testing::Values(
    StoreCase { 1, "ANNE", true }, StoreCase { 2, "ANNE", true },
    StoreCase { 1, "", false }, StoreCase { 2, "", false },
    StoreCase { 1, " ", false }, StoreCase { 2, " ", true },
    StoreCase { 1, "\tX", false }, StoreCase { 1, " X", true },
    StoreCase { 1, "PLAYER1", false }, StoreCase { 2, "PLAYER2", false },
    StoreCase { 1, "PLAYER2", true }, StoreCase { 2, "PLAYER1", true },
    StoreCase { 2, "COMPUTER", true }));

// Runs the real window on a names file in the fake platform's work folder. Members are destroyed
// in reverse order, so the window, declared last, goes before the platform and can still save its
// names at close.
class Names : public testing::Test {
protected:
    FakePlatform fake;
    std::unique_ptr<TMainForm> form;

    // The file must be written before the window is made, because the list and both name boxes are
    // filled from it at start-up.
    void start(const QByteArray& namesFile)
    {
        writeFile(fake.workFile("flies.pgk"), namesFile);
        form = fake.makeShownForm();
    }
    QStringList stored() const
    {
        QStringList items;
        for (int i = 0; i < form->Names->count(); ++i)
            items.append(form->Names->itemText(i));
        return items;
    }
    // The focus moving from a box to another control of the window.
    static void leave(QLineEdit* box)
    {
        // sendEvent returns only after the box has handled the event, so a test can look at the
        // list straight away. The focus itself does not have to move.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }
    // Calls the window's handler with the index of the name instead of opening the list. The match
    // is exact, case included; a name that is not in the list would pass -1.
    void pick(const QString& name) { form->NamesClick(form->Names->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive)); }
};

TEST_F(Names, TypedNameIsStoredOnceInCapitals)
{
    start("BEN\r\n");
    // Start-up has already put a stored name into the box, and typing would be added to it.
    form->P1edit->clear();
    QTest::keyClicks(form->P1edit, "anne");
    leave(form->P1edit);
    EXPECT_EQ(form->P1edit->text(), "ANNE");
    EXPECT_EQ(stored(), (QStringList { "BEN", "ANNE" }));
    // Leaving the box again with the same name must not add a second copy.
    leave(form->P1edit);
    EXPECT_EQ(stored(), (QStringList { "BEN", "ANNE" }));
}

TEST_F(Names, OneBlankIsStoredForPlayerTwoOnly)
{
    start("");
    form->P1edit->setText(" ");
    form->P2edit->setText(" ");
    leave(form->P1edit);
    leave(form->P2edit);
    EXPECT_EQ(stored(), QStringList { " " });
}

TEST_F(Names, PickedNameGoesIntoTheClickedBoxAndToTheTop)
{
    start("ANNE\r\nBEN\r\nCARL\r\n");
    // The click tells the window which box the next pick is for. Without it a pick only moves the
    // name to the top, as the next test shows.
    QTest::mouseClick(form->P1edit, Qt::LeftButton);
    pick("BEN");
    EXPECT_EQ(form->P1edit->text(), "BEN");
    EXPECT_EQ(form->P2edit->text(), "BEN"); // from start-up's second stored name
    EXPECT_EQ(stored(), (QStringList { "BEN", "ANNE", "CARL" }));
}

TEST_F(Names, PickBeforeAnyBoxWasClickedOnlyMovesTheName)
{
    start("ANNE\r\nBEN\r\nCARL\r\n");
    pick("CARL");
    EXPECT_EQ(form->P1edit->text(), "ANNE");
    EXPECT_EQ(form->P2edit->text(), "BEN");
    EXPECT_EQ(stored(), (QStringList { "CARL", "ANNE", "BEN" }));
}

TEST_F(Names, PickOrderDecidesTheNextRunsPlayers)
{
    // ANNE picked gives ANNE, CARL, BEN; BEN picked then gives BEN, ANNE, CARL. Start-up gives the
    // first name to player 1 and the second to player 2, so the last name picked is the next run's
    // player 1.
    start("CARL\r\nBEN\r\nANNE\r\n");
    QTest::mouseClick(form->P1edit, Qt::LeftButton);
    pick("ANNE");
    QTest::mouseClick(form->P2edit, Qt::LeftButton);
    pick("BEN");
    EXPECT_EQ(form->P1edit->text(), "ANNE");
    EXPECT_EQ(form->P2edit->text(), "BEN");
    // Destroying the window is what saves the names, so the file can be checked only after this.
    form.reset();
    EXPECT_EQ(readFile(fake.workFile("flies.pgk")), "BEN\r\nANNE\r\nCARL\r\n");
}

TEST_F(Names, StoredNameLongerThanTenIsPickedWhole)
{
    // The name has 22 characters. The limit of ten holds for typing and pasting, not for text the
    // program puts in, which is still turned into capitals.
    start("Bartholomew Fitzgerald\r\n");
    QTest::mouseClick(form->P2edit, Qt::LeftButton);
    pick("Bartholomew Fitzgerald");
    EXPECT_EQ(form->P2edit->text(), "BARTHOLOMEW FITZGERALD");
}

TEST_F(Names, DeleteRemovesTheSelectedNameOnly)
{
    start("ANNE\r\nBEN\r\n");
    QTest::keyClick(form->Names, Qt::Key_Delete);
    EXPECT_EQ(stored(), (QStringList { "ANNE", "BEN" })); // nothing selected yet

    // A selection made by the program counts like the player's, and Delete works with Shift held
    // too.
    form->Names->setCurrentIndex(1);
    QTest::keyClick(form->Names, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(stored(), QStringList { "ANNE" });
    QTest::keyClick(form->Names, Qt::Key_Delete); // the selection went with the name
    EXPECT_EQ(stored(), QStringList { "ANNE" });
    // Other keys must not remove anything.
    QTest::keyClick(form->Names, Qt::Key_A);
    EXPECT_EQ(stored(), QStringList { "ANNE" });
    form.reset();
    EXPECT_EQ(readFile(fake.workFile("flies.pgk")), "ANNE\r\n");
}

// A combo box makes the first item added to it current: the first name
// stored into an empty list must not be, or Delete would remove a name the
// player never picked.
TEST_F(Names, FirstNameStoredIntoAnEmptyListSelectsNothing)
{
    start("");
    // This is the text shown while no name is selected.
    EXPECT_EQ(form->Names->currentText(), "NameList");
    form->P1edit->setText("ANNE");
    leave(form->P1edit);
    EXPECT_EQ(stored(), QStringList { "ANNE" });
    EXPECT_EQ(form->Names->currentIndex(), -1);
    EXPECT_EQ(form->Names->currentText(), "NameList");
    QTest::keyClick(form->Names, Qt::Key_Delete);
    EXPECT_EQ(stored(), QStringList { "ANNE" });
    form.reset();
    EXPECT_EQ(readFile(fake.workFile("flies.pgk")), "ANNE\r\n");
}

// The input and result of a three-way merge. What this run did is not recorded anywhere; it is
// worked out from the difference between the list as loaded and the list as left, and then applied
// to the file as it now stands.
struct MergeCase {
    const char* what;
    QByteArray file; // what the names file holds at the save
    QStringList before, now; // the run's list as it was loaded and as it is left
    QByteArray merged;
};

// GoogleTest finds this by the argument's type and prints the label in place of the raw bytes of
// the struct.
void PrintTo(const MergeCase& c, std::ostream* os)
{
    *os << c.what;
}

// A line that is not valid UTF-8 is read as Latin-1, one character for each byte, and must be
// written back as the same bytes. A name new in this run is written as UTF-8.
class NamesMerge : public testing::TestWithParam<MergeCase> {};

// What another game or program did to the file meanwhile stays; what this
// run did is added to it.
TEST_P(NamesMerge, KeepsOtherGamesChangesAndAddsThisRunsOwn)
{
    EXPECT_EQ(mergedNames(GetParam().file, GetParam().before, GetParam().now), GetParam().merged) << GetParam().what;
}

// A name gone from the run's list is removed from the file in every copy; a new one is added at
// the end unless the file has it. A name moved ahead of its old neighbours is a pick and goes on
// top. With CAT, ANN, BOB, DAN in the file and ANN, BOB, CAT turned into BOB, ANN, CAT, only BOB
// was picked, so the result is BOB, CAT, ANN, DAN. With the file gone, ANN, neither picked nor
// stored here, stays away, while BOB and CAT come back.
INSTANTIATE_TEST_SUITE_P(Names, NamesMerge, testing::Values(
    MergeCase { "nothing changed anywhere", "ANN\r\nBOB\r\n", { "ANN", "BOB" }, { "ANN", "BOB" }, "ANN\r\nBOB\r\n" },
    MergeCase { "stored here, another game stored too", "ANN\r\nCAT\r\n", { "ANN" }, { "ANN", "BOB" },
                "ANN\r\nCAT\r\nBOB\r\n" },
    MergeCase { "stored in both games", "ANN\r\nBOB\r\n", { "ANN" }, { "ANN", "BOB" }, "ANN\r\nBOB\r\n" },
    MergeCase { "deleted here", "ANN\r\nBOB\r\nCAT\r\n", { "ANN", "BOB" }, { "ANN" }, "ANN\r\nCAT\r\n" },
    MergeCase { "deleted here, every copy", "BOB\r\nANN\r\nBOB\r\n", { "BOB", "ANN", "BOB" }, { "ANN" },
                "ANN\r\n" },
    MergeCase { "deleted by another game, untouched here", "ANN\r\n", { "ANN", "BOB" }, { "ANN", "BOB" }, "ANN\r\n" },
    MergeCase { "picked here, the file's own order kept for the rest", "CAT\r\nANN\r\nBOB\r\nDAN\r\n",
                { "ANN", "BOB", "CAT" }, { "BOB", "ANN", "CAT" }, "BOB\r\nCAT\r\nANN\r\nDAN\r\n" },
    MergeCase { "two picks, the last on top", "ANN\r\nBOB\r\nCAT\r\n", { "ANN", "BOB", "CAT" },
                { "CAT", "BOB", "ANN" }, "CAT\r\nBOB\r\nANN\r\n" },
    MergeCase { "stored, then picked", "ANN\r\n", { "ANN" }, { "BOB", "ANN" }, "BOB\r\nANN\r\n" },
    MergeCase { "picked here, deleted by another game: back on top", "ANN\r\n", { "ANN", "BOB" },
                { "BOB", "ANN" }, "BOB\r\nANN\r\n" },
    MergeCase { "lines not UTF-8 kept byte for byte", "M\xFCller\r\nJos\xC3\xA9 \xFC\r\n",
                { QString::fromLatin1("M\xFCller"), QString::fromLatin1("Jos\xC3\xA9 \xFC") },
                { QString::fromLatin1("Jos\xC3\xA9 \xFC"), QString::fromLatin1("M\xFCller"), QString::fromUtf8("\xC3\xA9") },
                "Jos\xC3\xA9 \xFC\r\nM\xFCller\r\n\xC3\xA9\r\n" },
    MergeCase { "file gone: what this run stored or picked", "", { "ANN", "BOB" }, { "BOB", "ANN", "CAT" },
                "BOB\r\nCAT\r\n" }));

TEST_F(Names, SwapTwiceGivesBackTheFirstState)
{
    start("ANNE\r\nBEN\r\n");
    // L1 and L2 both do the same swap, so a click on one undoes a click on the other.
    emit form->L1->clicked();
    EXPECT_EQ(form->P1edit->text(), "BEN");
    EXPECT_EQ(form->P2edit->text(), "ANNE");
    emit form->L2->clicked();
    EXPECT_EQ(form->P1edit->text(), "ANNE");
    EXPECT_EQ(form->P2edit->text(), "BEN");
}

TEST_F(Names, ComputerAsPlayerTwoBlocksTheSwap)
{
    start("ANNE\r\n");
    // COMPUTER stands for player 2 only, so with it in that box a click must leave both boxes as
    // they are.
    form->P2edit->setText("COMPUTER");
    emit form->L2->clicked();
    EXPECT_EQ(form->P1edit->text(), "ANNE");
    EXPECT_EQ(form->P2edit->text(), "COMPUTER");
}

// Typing goes in as capitals and stops at ten; the program's text is whole.
TEST_F(Names, NameBoxHoldsCapitalsAndStopsTypingAtTen)
{
    start("");
    QLineEdit* box = form->P1edit;
    // Twelve keys are sent; the last two find the box full.
    QTest::keyClicks(box, "abcdefghijkl");
    EXPECT_EQ(box->text(), "ABCDEFGHIJ");
    box->setText("Player1");
    EXPECT_EQ(box->text(), "PLAYER1");
    // This text has 17 characters, well past the typing limit, and must not be cut.
    box->setText("a name of sixteen");
    EXPECT_EQ(box->text(), "A NAME OF SIXTEEN");
    // Moves the cursor to the end without selecting, since a typed key would otherwise replace the
    // selection. An overlong box refuses new characters but still lets the player delete.
    box->end(false);
    QTest::keyClicks(box, "x");
    EXPECT_EQ(box->text(), "A NAME OF SIXTEEN");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "A NAME OF SIXTEE");
}

// Typing and pasting into a name box, which may already hold a name: the
// box keeps the first line, in capitals, up to ten characters, and the
// cursor stands after what went in.
struct NameBoxCase {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    const char* held;   // what the box holds before, put in by the program
    int cursor;         // where the cursor stands then; -1 selects everything
    bool paste;         // pasted from the clipboard, else typed key by key
    const char* input;
    const char* shown;
    // Counted in the text as shown, after capitals have made it longer: a typed ß moves the cursor
    // by two.
    int cursorAfter;
};

void PrintTo(const NameBoxCase& c, std::ostream* os) { *os << c.name; }

// Takes the parameter through the interface class, because the fixture already derives from
// testing::Test and TestWithParam would bring in a second copy of it.
class NameBox : public Names, public testing::WithParamInterface<NameBoxCase> {};

TEST_P(NameBox, KeepsTheFirstLineInCapitalsUpToTen)
{
    const NameBoxCase& c = GetParam();
    start("");
    QLineEdit* box = form->P1edit;
    box->setFocus();
    box->setText(QString::fromUtf8(c.held));
    // The cursor is placed after setText, which moves it to the end of the text.
    if (c.cursor < 0)
        box->selectAll();
    else
        box->setCursorPosition(c.cursor);
    if (c.paste) {
        QApplication::clipboard()->setText(QString::fromUtf8(c.input));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(box, QString::fromUtf8(c.input));
    }
    EXPECT_EQ(box->text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(box->cursorPosition(), c.cursorAfter);
}

// The capital of ß is SS. Typed at 2 in ANNE, "ßx" gives AN, SS, X, NE with the cursor at 2 + 3 =
// 5. With nine characters held, a typed ß needs two places and is dropped whole, and the z after
// it still fits. A paste is cut instead: "straße straße" becomes 15 characters, of which the first
// ten, "STRASSE ST", go in. CR LF, LF and CR alone each end the first line, so a paste that starts
// with a line break adds nothing.
INSTANTIATE_TEST_SUITE_P(
    TypedAndPasted, NameBox,
    testing::Values(
        NameBoxCase { "SharpSTypedIntoAnEmptyBox", "", 0, false, "straßen", "STRASSEN", 8 },
        NameBoxCase { "SharpSTypedInTheMiddle", "ANNE", 2, false, "ßx", "ANSSXNE", 5 },
        NameBoxCase { "SharpSWhereOnlyOneCharacterFits", "ABCDEFGHI", 9, false, "ßz", "ABCDEFGHIZ", 10 },
        NameBoxCase { "TypingStopsAtTen", "ANNE", 4, false, "abcdefgh", "ANNEABCDEF", 10 },
        NameBoxCase { "TypingIntoAFullBoxAtTheStart", "ABCDEFGHIJ", 0, false, "x", "ABCDEFGHIJ", 0 },
        NameBoxCase { "LongPasteTakesTheFirstTen", "", 0, true, "abcdefghijklmno", "ABCDEFGHIJ", 10 },
        NameBoxCase { "LongPasteFillsWhatIsLeft", "ANNE", 4, true, "abcdefghijkl", "ANNEABCDEF", 10 },
        NameBoxCase { "PasteInTheMiddle", "ANNE", 2, true, "xyz", "ANXYZNE", 5 },
        NameBoxCase { "PasteWithSharpS", "", 0, true, "straße straße", "STRASSE ST", 10 },
        NameBoxCase { "PasteOverTheSelection", "ANNE", -1, true, "bob", "BOB", 3 },
        NameBoxCase { "PasteKeepsTheFirstLineOfCrLf", "", 0, true, "ben\r\nsmith", "BEN", 3 },
        NameBoxCase { "PasteKeepsTheFirstLineOfLf", "ANNE", 0, true, "ben\nsmith", "BENANNE", 3 },
        NameBoxCase { "PasteOfAnEmptyFirstLine", "ANNE", 4, true, "\rben", "ANNE", 4 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Names, DeleteInTheOpenListRemovesTheHighlightedName)
{
    start("ANNE\r\nBEN\r\nCARL\r\n");
    // Kept for comparison: deleting a highlighted name must not change what the closed box shows.
    const QString shown = form->Names->currentText();
    form->Names->showPopup();
    QAbstractItemView* list = form->Names->view();
    // The open list is a window of its own, and keys are sent only once it is on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // Row 1 is BEN. This moves the highlight in the open list, not the combo box's own selection.
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(stored(), (QStringList { "ANNE", "CARL" }));
    EXPECT_EQ(form->Names->currentText(), shown);
    // With BEN gone the highlight stands on CARL, so a second Delete takes that name and leaves
    // ANNE.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(stored(), QStringList { "ANNE" });
    form->Names->hidePopup();
    form.reset();
    EXPECT_EQ(readFile(fake.workFile("flies.pgk")), "ANNE\r\n");
}

// A run that leaves the names as it found them saves what the merge makes
// of the file as it is at close: another game's changes stay, and a name the
// list holds twice takes the merge's own rules.
struct UntouchedCase {
    // The label is printed when a case fails; the two byte strings are the names file before the
    // window opens and just before it closes.
    const char* what;
    QByteArray atStart, atClose;
};

void PrintTo(const UntouchedCase& c, std::ostream* os)
{
    *os << c.what;
}

class UntouchedNames : public testing::TestWithParam<UntouchedCase> {};

TEST_P(UntouchedNames, SaveAtCloseIsTheMergeOfTheFile)
{
    const UntouchedCase& c = GetParam();
    FakePlatform fake;
    writeFile(fake.workFile("flies.pgk"), c.atStart);
    auto form = fake.makeShownForm();
    // Overwriting the file while the window is open plays the part of another game saving its
    // names. The window has already loaded the earlier ones.
    writeFile(fake.workFile("flies.pgk"), c.atClose);
    form.reset();
    const QStringList names = parseListText(c.atStart);
    QByteArray closeText;
    loadListFileText(fake.workFile("flies.pgk"), "flies.pgk", closeText);
    EXPECT_EQ(readFile(fake.workFile("flies.pgk")), mergedNames(closeText, names, names)) << c.what;
}

// The file changes during the run only in the second and third cases. In the last one the first
// two lines differ in bytes but read as the same name, one as UTF-8 and the other as Latin-1.
INSTANTIATE_TEST_SUITE_P(Names, UntouchedNames, testing::Values(
    UntouchedCase { "no other game", "ANNE\r\nBEN\r\n", "ANNE\r\nBEN\r\n" },
    UntouchedCase { "another game stored one", "ANNE\r\nBEN\r\n", "ANNE\r\nBEN\r\nCARL\r\n" },
    UntouchedCase { "another game deleted one", "ANNE\r\nBEN\r\n", "BEN\r\n" },
    UntouchedCase { "LF breaks and a Latin-1 line", "ANNE\nM\xFCller", "ANNE\nM\xFCller" },
    UntouchedCase { "a name twice", "ANNE\r\nANNE\r\nBEN\r\nANNE\r\n", "ANNE\r\nANNE\r\nBEN\r\nANNE\r\n" },
    UntouchedCase { "one name as UTF-8 and as Latin-1", "M\xC3\xBCller\r\nM\xFCller\r\nBEN\r\n",
                    "M\xC3\xBCller\r\nM\xFCller\r\nBEN\r\n" }
));

} // namespace
