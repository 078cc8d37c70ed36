// The error box: its full-stop rule, and the box itself; what becomes of it
// once the session is ending.
#include "platform/dialogs.h"
#include "platform/session_end.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct StopCase {
    QString message;
    QString shown;
};

class FullStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(FullStop, AddedWhenTheLastCharacterSortsAfterAFullStop)
{
    EXPECT_EQ(errorBoxText(GetParam().message), GetParam().shown);
}

// A full stop has code 0x2E. A last character above it gets one added, as ':' (0x3A) and digits
// do; one at or below it does not, as ')' (0x29) and the space (0x20). The last row checks that a
// letter beyond ASCII counts as above, which a comparison of signed bytes would get wrong. An
// empty message has no last character and stays empty.
INSTANTIATE_TEST_SUITE_P(Messages, FullStop, ::testing::Values(
    StopCase { "Cannot open file flies.pkg", "Cannot open file flies.pkg." },
    StopCase { "Cannot create file flies.pgk", "Cannot create file flies.pgk." },
    StopCase { "", "" },
    StopCase { "Done.", "Done." },      // the full stop itself
    StopCase { "Really!", "Really!" },  // '!' sorts before '.'
    StopCase { "a,", "a," },
    StopCase { "a-", "a-" },            // '-' is just before '.'
    StopCase { "a/", "a/." },           // '/' is just after it
    StopCase { "a ", "a " },
    StopCase { "a)", "a)" },
    StopCase { "Race 10", "Race 10." },
    StopCase { "Unable to write to /x:", "Unable to write to /x:." },
    StopCase { QString::fromUtf8("caf\xC3\xA9"), QString::fromUtf8("caf\xC3\xA9.") }
));

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Shows a box and reads it while it is open, then closes it with OK.
template <typename Show>
SeenBox seeBox(Show&& show)
{
    SeenBox seen;
    // Must be queued before show(), which blocks while the box is open; the timer then fires in
    // the box's own event loop.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // `seen` stays blank here, so the caller's check of the title fails.
        if (!box)
            return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        // Drops the '&' that marks a keyboard shortcut, so "&OK" and "OK" read alike.
        for (QAbstractButton* b : box->buttons())
            seen.buttons.append(b->text().remove('&'));
        // Ends the modal loop; without the click show() would not return.
        box->button(QMessageBox::Ok)->click();
    });
    show();
    return seen;
}

struct BoxCase {
    // A pointer to a member of the base class, so one test body serves both kinds of box.
    void (Dialogs::*show)(const QString&);
    QString message;
    QString shown;
    QMessageBox::Icon icon;
};

class QtBoxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(QtBoxes, CaptionedWithTheTitleWithOneOkButton)
{
    QtDialogs dialogs;
    const BoxCase c = GetParam();
    const SeenBox seen = seeBox([&] { (dialogs.*c.show)(c.message); });
    EXPECT_EQ(seen.title, "Tollivane");
    EXPECT_EQ(seen.text, c.shown);
    EXPECT_EQ(seen.icon, c.icon);
    EXPECT_EQ(seen.buttons, QStringList { "OK" });
}

INSTANTIATE_TEST_SUITE_P(Boxes, QtBoxes, ::testing::Values(
    BoxCase { &Dialogs::error, "Cannot open file flies.pkg", "Cannot open file flies.pkg.", QMessageBox::Critical },
    BoxCase { &Dialogs::message, "Game Over - Click on Update\r\nto Record Game",
              "Game Over - Click on Update\r\nto Record Game", QMessageBox::NoIcon }));

// In a process of its own, since the end of the session stays.
TEST(SessionEnding, ErrorGoesToStandardErrorAndIsKeptForTheExitStatus)
{
    // The child's standard error goes into told[1] and the parent reads it from told[0].
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const pid_t game = ::fork();
    if (game == 0) {
        ::dup2(told[1], STDERR_FILENO);
        // Has to come before the signal, whose default action would kill the child and leave no
        // exit status to check.
        catchSessionEnd();
        ::raise(SIGTERM);
        QtDialogs dialogs;
        dialogs.message("Game Over - Click on Update\r\nto Record Game"); // no one to read it
        // Taken between the two calls to show that the unread message does not count as a failure,
        // while the error does.
        const bool before = dialogs.failedWithoutABox();
        dialogs.error("Unable to write to /var/games/tollivane/Fq33.INI");
        ::_exit(!before && dialogs.failedWithoutABox() ? 0 : 1);
    }
    ::close(told[1]);
    std::string text;
    char buffer[256];
    // Ends when read() returns 0, once every write end is closed; that is why the parent closes
    // its own first.
    for (ssize_t n; (n = ::read(told[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    ::close(told[0]);
    int status = -1;
    ::waitpid(game, &status, 0);
    // Exact equality also shows that message() wrote nothing, and that the error keeps its added
    // full stop.
    EXPECT_EQ(text, "tollivane: Unable to write to /var/games/tollivane/Fq33.INI.\n");
    // Expectations that failed in the child would not reach this process, so it reports its two
    // flags through exit status 0 or 1.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
