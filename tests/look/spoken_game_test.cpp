// What a player who listens instead of looking hears: the messages the
// window's announcement control is shown with, after each result, each
// panel opened and on F1, while the keyboard focus stays where it was.
#include "common/shown_window.h"

#include "core/geometry.h"
#include "platform/game_timer.h"
#include "window/components/announcement.h"
#include "window/components/grad_label.h"
#include "window/components/panel.h"
#include "window/components/picture.h"
#include "window/components/speed_button.h"
#include "window/spoken_game.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <memory>

namespace {

// Records what the window's announcement control says and compares it with the exact sentences
// expected after races, meals, panel commands, chosen names and F1. The fixture hangs a signal spy
// on the announcer once the window is active, and said() runs the event loop before reading the
// spy, since a message comes out only when its turn of the loop ends. A test therefore acts first
// and asks afterwards, and calls said() between two acts whose messages must stay apart. The last
// test drives a TAnnouncement of its own, without the window.
class Spoken : public ShownWindow {
protected:
    void SetUp() override
    {
        ShownWindow::SetUp();
        // The spy needs the active window that the base SetUp leaves, and it records only signals
        // emitted from here on.
        heard = std::make_unique<QSignalSpy>(form->announcer, &TAnnouncement::announced);
        form->P1edit->setText("ANNE");
        form->P2edit->setText("BOB");
        form->Names->setFocus();
    }

    // Everything said so far, once the turn of the event loop that said it is over.
    QStringList said()
    {
        // Without this the latest message would still be waiting in the announcer and missing from
        // the spy.
        QCoreApplication::processEvents();
        QStringList messages;
        // The spy keeps one argument list for each signal, and argument 0 is the message text.
        for (const QList<QVariant>& args : *heard)
            messages << args.at(0).toString();
        return messages;
    }
    QString lastSaid()
    {
        const QStringList all = said();
        // QStringList::last() must not be called on an empty list, so silence is returned as a
        // null string.
        return all.isEmpty() ? QString() : all.last();
    }

    // A timer's tick, as its timer gives it.
    static void tick(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout"); }

    // Start pressed, and the race run to its end tick by tick.
    void runRace()
    {
        form->starter->click();
        // With both timers stopped only the explicit ticks below move the race, so real time has
        // no part in its course.
        form->Timer1->stop();
        form->timespider->stop();
        // The bound turns a race that never ends into a failed assertion instead of a hanging
        // test. That assertion leaves only runRace(), not the test that called it.
        for (int i = 0; i < 100000 && form->racing; ++i)
            tick(form->Timer1);
        ASSERT_FALSE(form->racing);
    }

    // As a member of the derived class the spy is destroyed before the form it listens to.
    std::unique_ptr<QSignalSpy> heard;
};

TEST_F(Spoken, ARaceEndsWithTheWinnerBothPointsAndTheRaceCountAsShown)
{
    QWidget* focused = QApplication::focusWidget();
    runRace();
    // The winner and the points are read from the captions, so the sentence is right whichever fly
    // wins.
    const QString expected = QStringLiteral("Fly %1 wins. ANNE on fly 1: %2 points. BOB on fly 2: %3 points. Race 1 of 10.")
                                 .arg(form->winner->caption(), form->addscore->caption(), form->tot2->caption());
    EXPECT_EQ(said(), QStringList { expected });
    EXPECT_EQ(QApplication::focusWidget(), focused) << "the focus stays where the player left it";

    // A screen reader asks for this interface, so role, name and visibility are checked there and
    // not only on the widget.
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(form->announcer);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_EQ(notification->text(QAccessible::Name), expected);
    EXPECT_FALSE(notification->state().invisible);
    EXPECT_TRUE(form->announcer->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(Spoken, TheSpidersMealIsToldWithItsOwnersPoints)
{
    // BOB takes fly 4 and ANNE stays on fly 1, so fly 3 is left without an owner for the second
    // meal.
    form->R4->setChecked(true);
    form->spiderbox->setChecked(true);
    form->starter->click();
    form->Timer1->stop();
    form->timespider->stop();
    // The spider is put in fly 4's column and a single tick lets it eat. BOB's 10000 starting
    // points are halved to 5000.
    form->spider->move(geometry::kSpiderColumns[4], 500);
    tick(form->timespider);
    EXPECT_EQ(lastSaid(), "The spider eats fly 4. BOB: 5000 points.");

    form->spider->move(geometry::kSpiderColumns[3], 500);
    tick(form->timespider);
    EXPECT_EQ(lastSaid(), "The spider eats fly 3.") << "nobody's fly";
    // Counting runs the event loop first, so the meal of fly 3 is already included, and the
    // further tick in the same column must add nothing.
    const qsizetype count = said().size();
    tick(form->timespider);
    EXPECT_EQ(said().size(), count) << "a fly eaten is told once";
}

TEST_F(Spoken, TheEndOfAGameGivesTheFinalPointsAndTheBoard)
{
    // One race makes a whole game, so a single runRace() reaches its end.
    form->racefix->setText("1");
    runRace();
    // Flushes the race's own message. Left pending, it would be joined to the reset's message,
    // which would then not start with "Game over".
    said();
    form->reset->click();
    ASSERT_EQ(fake.dialogs.messages.size(), 1) << "the Game Over box";
    const QString message = lastSaid();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Game over. ANNE: %1 points. BOB: %2 points. Top Scores: none yet.")
                                       .arg(form->addscore->caption(), form->tot2->caption())))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith("Tab to Update to record the game.")) << message.toStdString();
}

TEST_F(Spoken, TheBoardReadsItsLinesAsItOpens)
{
    // Only the first row is filled, and the expected message lists only that row.
    form->score1->setCaption("12000");
    form->name1->setCaption("ANNE");
    form->race1->setCaption("10");
    // No game has ended here, so the button is enabled by hand before it is clicked.
    form->hfame->setEnabled(true);
    form->hfame->click();
    EXPECT_EQ(lastSaid(), "Top Scores: 1. ANNE, 12000 points, 10 races. Update records the game, OK closes the board.");
    // The signal is emitted directly, so the closing is tested without depending on where the
    // label lies.
    emit form->oklabel->clicked();
    EXPECT_EQ(lastSaid(), "Board closed.");
}

TEST_F(Spoken, EachPanelSaysWhatItHoldsAsItOpens)
{
    form->helpbutton->click();
    EXPECT_TRUE(lastSaid().startsWith("Help: Tollivane\nVersion\n2.0\n"));
    EXPECT_TRUE(lastSaid().contains("\nSix Flies climbing up a Wall in a Race to the Top.\n"));
    form->helpbutton->click();
    EXPECT_EQ(lastSaid(), "Help closed.");

    form->sound->click();
    EXPECT_EQ(lastSaid(), "Configuration: Tab to its settings. OK closes it and locks the races.");
    emit form->confok->clicked();
    EXPECT_EQ(lastSaid(), "Configuration closed. 10 races a game.");

    form->showres->click();
    EXPECT_EQ(lastSaid(), "Games played: 0. Tab to the list.");
    form->showres->click();
    EXPECT_EQ(lastSaid(), "Games played closed.");
}

TEST_F(Spoken, TheKeysAreSaidOnceTheWindowIsOpenAndOnF1)
{
    // The greeting comes some time after the window opens, so it is polled for up to five seconds.
    // Each poll runs the event loop through said().
    ASSERT_TRUE(QTest::qWaitFor([&] { return !said().isEmpty(); }, 5000));
    EXPECT_EQ(said(), QStringList { QStringLiteral("Tollivane. ") + kSpokenKeys });
    QWidget* focused = QApplication::focusWidget();
    // The key goes to whichever widget has the focus, as a player's key press would, and must
    // leave the focus there.
    QTest::keyClick(focused, Qt::Key_F1);
    EXPECT_EQ(lastSaid(), kSpokenKeys);
    EXPECT_EQ(QApplication::focusWidget(), focused);
}

TEST_F(Spoken, AStoredNameChosenIsToldWithItsBox)
{
    form->Names->addItem("CARL");
    form->Names->addItem("DORA");
    // Makes Player2's box the one that the next chosen name goes to.
    form->P2editClick();
    emit form->Names->activated(form->Names->findText("CARL"));
    EXPECT_EQ(lastSaid(), "CARL is Player2's name.");
    form->P1edit->setFocus();
    QTest::keyClick(form->P1edit, Qt::Key_Down);
    EXPECT_EQ(lastSaid(), "DORA is Player1's name.");
}

// The control itself: what is said in one turn is heard as one message, and
// a message said again is heard again.
TEST(Announcement, GathersOneTurnsMessagesAndRepeatsAMessageSaidAgain)
{
    TAnnouncement announcement;
    QSignalSpy heard(&announcement, &TAnnouncement::announced);
    announcement.say("Fly 3 wins.");
    announcement.say("The spider eats fly 2.");
    // An empty message must add neither a signal nor a trailing space to the joined text.
    announcement.say("");
    EXPECT_TRUE(announcement.isHidden()) << "nothing is shown before the turn ends";
    QCoreApplication::processEvents();
    // Three calls in one turn give one signal, with the two texts joined by a space.
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(announcement.message(), "Fly 3 wins. The spider eats fly 2.");
    EXPECT_FALSE(announcement.isHidden());
    announcement.say("Fly 3 wins.");
    QCoreApplication::processEvents();
    announcement.say("Fly 3 wins.");
    // Ends the turn between the two equal messages, which would otherwise be gathered into one.
    // The count is one joined message plus two repeats, so 3.
    QCoreApplication::processEvents();
    EXPECT_EQ(heard.size(), 3);
    EXPECT_EQ(announcement.focusPolicy(), Qt::NoFocus);
}

} // namespace
