// The commands that open and close the three panels, and the races setting.
#include "window/main_form.h"

#include "core/game_state.h"
#include "window/components/color_button.h"
#include "window/components/games_list.h"
#include "window/components/grad_label.h"
#include "window/components/new_panel.h"
#include "window/components/panel.h"
#include "window/components/scrolling_credits.h"
#include "window/ok_label_places.h"

#include <QLineEdit>
#include <QRadioButton>

void TMainForm::soundClick()
{
    // Hiding all three first leaves the configuration panel as the one open. This is no toggle:
    // pressed while the panel is open, the button leaves it open.
    confpan->hide();
    toptotals->hide();
    respanel->hide();
    confpan->show();
}

void TMainForm::setRacesLocked(bool locked)
{
    racefix->setEnabled(!locked);
    for (QRadioButton* button : { many1, many2, many3, many4, many5, many6, many7 })
        button->setEnabled(!locked);
}

void TMainForm::confokClick()
{
    // Closing the panel locks the number of races, so it stays fixed until setRacesLocked(false)
    // is called.
    setRacesLocked(true);
    confpan->hide();
}

void TMainForm::hfameClick()
{
    // Undoes what helpbuttonClick leaves behind, a shown help box and a disabled Update button,
    // and puts the OK label away again.
    oklabel->move(okLabelPlaces::kOutOfSight, oklabel->y());
    addthis->setEnabled(true);
    helper->hide();
    toptotals->show();
}

void TMainForm::oklabelClick()
{
    toptotals->hide();
}

void TMainForm::helpbuttonClick()
{
    // Help shares the board's panel, so this also closes a board opened for scores. isHidden
    // reports the panel's own state, even when the window itself is not showing.
    if (!toptotals->isHidden()) {
        helper->hide();
        toptotals->hide();
        return;
    }
    helper->show();
    toptotals->show();
    addthis->setEnabled(false);
    respanel->hide();
    confpan->hide();
}

void TMainForm::showresClick()
{
    listgames->scrollToLast();
    confpan->hide();
    toptotals->hide();
    // Toggles the games panel, after the other two are closed.
    respanel->setVisible(respanel->isHidden());
}

// The index must match the button's place in createConfigPanel's table, which gives it its
// caption.
void TMainForm::many1Click() { GameState(*this).setRacesInGame(kRaceChoices[0]); }
void TMainForm::many2Click() { GameState(*this).setRacesInGame(kRaceChoices[1]); }
void TMainForm::many3Click() { GameState(*this).setRacesInGame(kRaceChoices[2]); }
void TMainForm::many4Click() { GameState(*this).setRacesInGame(kRaceChoices[3]); }
void TMainForm::many5Click() { GameState(*this).setRacesInGame(kRaceChoices[4]); }
void TMainForm::many6Click() { GameState(*this).setRacesInGame(kRaceChoices[5]); }
void TMainForm::many7Click() { GameState(*this).setRacesInGame(kRaceChoices[6]); }

void TMainForm::moveOkLabelIntoView()
{
    oklabel->move(okLabelPlaces::kInView, oklabel->y());
}
