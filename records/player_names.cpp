// The players' names: storing what is typed, picking a stored name into a
// box, deleting a stored name and swapping the two names.
#include "records/player_names.h"

#include "core/computer_player.h"
#include "core/game_state.h"
#include "window/main_form.h"

#include <QAbstractItemView>
#include <QComboBox>

bool isStorableName(int player, const QString& name)
{
    if (player == 1)
        return name.compare(kPlayer1DefaultName, Qt::CaseInsensitive) != 0 && name > QStringLiteral(" ");
    return !name.isEmpty() && name.compare(kPlayer2DefaultName, Qt::CaseInsensitive) != 0;
}

namespace {

// A name is found only when it equals a stored one exactly, case and all.
bool isStored(const QComboBox* names, const QString& name)
{
    return names->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) != -1;
}

// A combo box makes the first item added to it the current one; a stored
// name selects nothing, so the edit part keeps its text and Delete finds no
// name the player did not pick.
void storeName(QComboBox* names, int player, const QString& name)
{
    if (!isStorableName(player, name) || isStored(names, name))
        return;
    const int selected = names->currentIndex();
    const QString shown = names->currentText();
    names->addItem(name);
    if (names->currentIndex() != selected) {
        names->setCurrentIndex(selected);
        names->setEditText(shown);
    }
}

} // namespace

void TMainForm::fillEmptyNameBoxes()
{
    GameState state(*this);
    if (state.name(Player::One).isEmpty())
        state.setName(Player::One, kPlayer1DefaultName);
    if (state.name(Player::Two).isEmpty())
        state.setName(Player::Two, kPlayer2DefaultName);
}

void TMainForm::P1editClick()
{
    pickp1 = true;
    pickp2 = false;
}

void TMainForm::P2editClick()
{
    pickp2 = true;
    pickp1 = false;
}

void TMainForm::P1editExit()
{
    storeName(Names, 1, GameState(*this).name(Player::One));
}

void TMainForm::P2editExit()
{
    storeName(Names, 2, GameState(*this).name(Player::Two));
}

// The picked name goes into the box last clicked and moves to the top.
void TMainForm::NamesClick(int index)
{
    if (index < 0 || index >= Names->count())
        return;
    const QString picked = Names->itemText(index);
    GameState state(*this);
    if (pickp1)
        state.setName(Player::One, picked);
    if (pickp2)
        state.setName(Player::Two, picked);
    Names->removeItem(index);
    Names->insertItem(0, picked);
    Names->setCurrentIndex(0);
}

// Down in a name box: the last stored name, as a click on it in the open
// list would pick it; it moves to the top, so the next Down gives the one
// stored before it.
void TMainForm::takeStoredName()
{
    if (Names->count() == 0)
        return;
    NamesClick(Names->count() - 1);
    emit storedNameTaken();
}

// Delete removes the selected stored name (in the open list, the one
// highlighted); the edit part keeps its text and still gets the key.
void TMainForm::NamesKeyDown(int key)
{
    const int selected = Names->view()->isVisible() ? Names->view()->currentIndex().row() : Names->currentIndex();
    if (key != Qt::Key_Delete || selected < 0)
        return;
    const QString shown = Names->currentText();
    Names->removeItem(selected);
    Names->setCurrentIndex(-1);
    Names->setEditText(shown);
}

void TMainForm::L2Click()
{
    GameState state(*this);
    if (state.name(Player::Two) == kComputerName)
        return;
    swapname = state.name(Player::One);
    state.setName(Player::One, state.name(Player::Two));
    state.setName(Player::Two, swapname);
}
