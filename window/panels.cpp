// The commands that open and close the three panels, and the races setting.
#include "window/main_form.h"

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
    setRacesLocked(true);
    confpan->hide();
}

void TMainForm::hfameClick()
{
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
    respanel->setVisible(respanel->isHidden());
}

void TMainForm::raceButtonClick(QRadioButton* button)
{
    racefix->setText(button->text());
}

void TMainForm::many1Click() { raceButtonClick(many1); }
void TMainForm::many2Click() { raceButtonClick(many2); }
void TMainForm::many3Click() { raceButtonClick(many3); }
void TMainForm::many4Click() { raceButtonClick(many4); }
void TMainForm::many5Click() { raceButtonClick(many5); }
void TMainForm::many6Click() { raceButtonClick(many6); }
void TMainForm::many7Click() { raceButtonClick(many7); }

void TMainForm::moveOkLabelIntoView()
{
    oklabel->move(okLabelPlaces::kInView, oklabel->y());
}
