/*
 * Turns changes in the window into sentences and hands them to its announcer. speakTheGame adds
 * its own slots to the window's signals; each reads the outcome from the form, directly or through
 * GameState, and the helpers word it. Two values are kept between events, whether a race is on and
 * which flies are on the wall: Start sets both, and the timer ticks compare the form with them. Qt
 * runs slots in the order they were connected, so these must be connected after the handlers whose
 * results they read.
 */
#include "window/spoken_game.h"

#include "core/fly_table.h"
#include "core/game_state.h"
#include "platform/game_timer.h"
#include "window/components/announcement.h"
#include "window/components/games_list.h"
#include "window/components/grad_label.h"
#include "window/components/new_panel.h"
#include "window/components/panel.h"
#include "window/components/picture.h"
#include "window/components/scrolling_credits.h"
#include "window/components/speed_button.h"
#include "window/event_hook.h"
#include "window/main_form.h"

#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <array>
#include <memory>

// A const at namespace scope is private to its source file by default; the extern declaration in
// the header is what lets other files link to this one.
const char* const kSpokenKeys =
    "Keys: Alt+S starts a race, Alt+R resets it. Alt+1, Alt+3 and Alt+5 choose Player1's fly, "
    "Alt+2, Alt+4 and Alt+6 Player2's. Down in a name box gives it a stored name. "
    "Alt+C configuration, Alt+B top scores board, Alt+G games played, Alt+H help. "
    "F1 says these keys again.";

namespace {

// The window has been on the screen this long when the keys are first said:
// a screen reader first says the window and the focused control.
constexpr int kKeysDelayMs = 1500;

QString playerPoints(const GameState& state, Player player)
{
    return QStringLiteral("%1: %2 points.").arg(state.name(player), QString::number(state.points(player)));
}

QString bothPlayersPoints(const GameState& state)
{
    return playerPoints(state, Player::One) + ' ' + playerPoints(state, Player::Two);
}

// With no winner set, the sentence names fly 0.
QString raceResult(const GameState& state)
{
    const auto number = [](int n) { return QString::number(n); };
    // One arg call fills all nine places in a single pass, so a player's name that contains "%4"
    // is spoken as typed, not replaced. That form takes strings, hence the number helper.
    return QStringLiteral("Fly %1 wins. %2 on fly %3: %4 points. %5 on fly %6: %7 points. Race %8 of %9.")
        .arg(number(state.winner().value_or(0)), state.name(Player::One), number(state.fly(Player::One)),
             number(state.points(Player::One)), state.name(Player::Two), number(state.fly(Player::Two)),
             number(state.points(Player::Two)), number(state.raceNumber()), number(state.racesShown()));
}

// The board's lines that hold a score, as they read on the board.
QString boardLines(const GameState& state)
{
    QString lines = QStringLiteral("Top Scores:");
    int entered = 0;
    for (int n = 1; n <= kBoardLines; ++n) {
        const BoardLine line = state.boardLine(n);
        if (!line.name.empty() || !line.score.empty())
            lines += QStringLiteral(" %1. %2, %3 points, %4 races.")
                         .arg(++entered)
                         .arg(QString::fromStdString(line.name), QString::fromStdString(line.score),
                              QString::fromStdString(line.races));
    }
    return entered ? lines : lines + QStringLiteral(" none yet.");
}

// Which flies are on the wall, so that the one the spider eats is told.
using FliesShown = std::array<bool, 7>; // [1..6] used

FliesShown fliesShown(TMainForm& f)
{
    FliesShown shown {};
    // isHidden tells whether the picture itself was hidden; isVisible would also be false while a
    // parent is hidden or the window is minimized.
    for (int n = 1; n <= 6; ++n)
        shown[n] = !flyRow(f, n).picture->isHidden();
    return shown;
}

// Compares the wall with an earlier snapshot: if fly 4 was shown then and is hidden now, it was
// eaten. The result is empty when no fly has gone.
QString spiderMeal(TMainForm& f, const FliesShown& before)
{
    QString said;
    for (int n = 1; n <= 6; ++n) {
        FlyRow fly = flyRow(f, n);
        if (!before[n] || !fly.picture->isHidden())
            continue;
        said += QStringLiteral("The spider eats fly %1.").arg(n);
        // Points are added only for a fly whose button is checked, and are read after the spider's
        // tick.
        if (fly.button->isChecked())
            said += ' ' + playerPoints(GameState(f), fly.owner);
    }
    return said;
}

} // namespace

void speakTheGame(TMainForm& f)
{
    TAnnouncement* say = f.announcer;
    // The announcer is the context object, so Qt drops these connections when it is destroyed. The
    // std::function takes no parameters, so whatever the signal carries is ignored.
    auto after = [say](auto* sender, auto signal, std::function<void()> spoken) {
        QObject::connect(sender, signal, say, std::move(spoken));
    };

    auto* keys = new QShortcut(QKeySequence(Qt::Key_F1), &f);
    after(keys, &QShortcut::activated, [say] { say->say(kSpokenKeys); });
    // Shared because the hook outlives this call. The first Show event sets it, and later ones say
    // nothing.
    auto keysSaid = std::make_shared<bool>(false);
    new EventHook(&f, QEvent::Show, [say, keysSaid](QEvent*) {
        if (!std::exchange(*keysSaid, true))
            QTimer::singleShot(kKeysDelayMs, say, [say] { say->say(QStringLiteral("Tollivane. ") + kSpokenKeys); });
    });

    // A race is told when its tick finds the winner; a fly eaten when the
    // spider's tick has taken it off the wall.
    auto raceOn = std::make_shared<bool>(false);
    // All false until the first Start, so no fly can be reported as eaten before then.
    auto flies = std::make_shared<FliesShown>();
    // The flag is copied from the form, so a click that leaves racing false arms no result.
    after(f.starter, &QAbstractButton::clicked, [&f, raceOn, flies] {
        *raceOn = f.racing;
        *flies = fliesShown(f);
    });
    after(f.Timer1, &QTimer::timeout, [&f, say, raceOn] {
        // Both tests are needed: ticks during the race fail the second, ticks after the result
        // fail the first, so each race is told once.
        if (*raceOn && !f.racing) {
            *raceOn = false;
            say->say(raceResult(GameState(f)));
        }
    });
    // The snapshot is renewed after each tick, or an eaten fly would be told again on the next
    // one.
    after(f.timespider, &QTimer::timeout, [&f, say, flies] {
        say->say(spiderMeal(f, *flies));
        *flies = fliesShown(f);
    });
    // Reset leaves Start and Reset both off only at the end of a game.
    after(f.reset, &QAbstractButton::clicked, [&f, say] {
        if (!f.starter->isEnabled() && !f.reset->isEnabled())
            say->say("Game over. " + bothPlayersPoints(GameState(f)) + ' ' + boardLines(GameState(f))
                     + QStringLiteral(" Tab to Update to record the game."));
    });

    after(f.hfame, &QAbstractButton::clicked, [&f, say] {
        say->say(boardLines(GameState(f)) + QStringLiteral(" Update records the game, OK closes the board."));
    });
    after(f.oklabel, &TGradLabel::clicked, [say] { say->say(QStringLiteral("Board closed.")); });
    // The same button opens and closes the help, so the panels' state after the click decides
    // which is said.
    after(f.helpbutton, &QAbstractButton::clicked, [&f, say] {
        say->say(f.helper->isShown() && !f.toptotals->isHidden() ? QStringLiteral("Help: ") + f.helper->shownText()
                                                                 : QStringLiteral("Help closed."));
    });
    after(f.sound, &QAbstractButton::clicked, [say] {
        say->say(QStringLiteral("Configuration: Tab to its settings. OK closes it and locks the races."));
    });
    after(f.confok, &TGradLabel::clicked, [&f, say] {
        say->say(QStringLiteral("Configuration closed. %1 races a game.").arg(GameState(f).racesInGame()));
    });
    after(f.showres, &QAbstractButton::clicked, [&f, say] {
        say->say(f.respanel->isHidden() ? QStringLiteral("Games played closed.")
                                        : QStringLiteral("Games played: %1. Tab to the list.").arg(f.listgames->count()));
    });
    // The name is read from item 0, not from the index the signal carries, so the chosen name must
    // already be there. If both pick flags are set, Player1 is named.
    auto nameChosen = [&f, say] {
        if (f.pickp1 || f.pickp2)
            say->say(QStringLiteral("%1 is %2's name.").arg(f.Names->itemText(0), f.pickp1 ? "Player1" : "Player2"));
    };
    after(f.Names, &QComboBox::activated, nameChosen);
    after(&f, &TMainForm::storedNameTaken, nameChosen);
}
