#pragma once

#include "core/points.h"
#include "window/components/grad_label.h"
#include "window/components/speed_button.h"
#include "window/main_form.h"

#include <QLineEdit>

// The state after the last race of a game and Reset, with the board open
// and Update enabled.
inline void setEndOfGame(TMainForm& form, int32_t p1, int32_t p2, const QString& name1 = "ANNE",
                         const QString& name2 = "BEN")
{
    form.P1edit->setText(name1);
    form.P2edit->setText(name2);
    form.p1score = p1;
    form.p2score = p2;
    form.addscore->setCaption(pointsText(p1));
    form.tot2->setCaption(pointsText(p2));
    form.racenum = 10;
    form.racecap->setCaption("10");
    form.starter->setEnabled(false);
    form.reset->setEnabled(false);
    form.hfame->setEnabled(true);
    form.hfame->click(); // opens the board and enables Update
}
