// The players' bets, the scoring of a race and the two gestures on the top bar.
#include "window/main_form.h"

#include "core/computer_player.h"
#include "core/fly_table.h"
#include "core/points.h"
#include "core/random_generator.h"
#include "core/stakes.h"
#include "window/components/align_edit.h"
#include "window/components/color_button.h"
#include "window/components/grad_label.h"
#include "window/components/speed_button.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The digit after the accelerator mark: "&3" gives "3".
QString flyDigit(const QRadioButton* button)
{
    return button->text().mid(1, 1);
}

} // namespace

void TMainForm::R1Click() { P1flycap->setCaption(flyDigit(R1)); }
void TMainForm::R3Click() { P1flycap->setCaption(flyDigit(R3)); }
void TMainForm::R5Click() { P1flycap->setCaption(flyDigit(R5)); }
void TMainForm::R2Click() { P2flycap->setCaption(flyDigit(R2)); }
void TMainForm::R4Click() { P2flycap->setCaption(flyDigit(R4)); }
void TMainForm::R6Click() { P2flycap->setCaption(flyDigit(R6)); }

void TMainForm::ScoreRace()
{
    const QString winning = winner->caption();
    for (int n = 1; n <= 6; ++n) {
        FlyRow fly = flyRow(*this, n);
        const bool won = winning == QString::number(n);
        if (!fly.button->isChecked()) {
            if (won)
                ++fly.wins;
            fly.counter->setText(QString::number(fly.wins));
            continue;
        }
        if (won) {
            fly.points = addPoints(fly.points, winpts);
            fly.pointsLabel->setCaption(pointsText(fly.points));
            ++fly.wins;
            fly.counter->setText(QString::number(fly.wins));
        } else {
            fly.points = addPoints(fly.points, -int64_t(losepts));
            fly.pointsLabel->setCaption(pointsText(fly.points));
        }
    }
}

void TMainForm::ComputerPick()
{
    if (!playcomp->isChecked())
        return;
    SeedFromClock(sys.clock);
    QRadioButton* choices[] = { R2, R4, R6 };
    choices[RandomBelow(3)]->setChecked(true);
}

void TMainForm::setNewGameCounts()
{
    p2score = stakes::kStartPoints;
    p1score = stakes::kStartPoints;
    addscore->setCaption(pointsText(p1score));
    tot2->setCaption(pointsText(p2score));
    racenum = 0;
    racecap->setCaption("0");
    addthis->setEnabled(false);
    hfame->setEnabled(false);
    for (int n = 1; n <= 6; ++n) {
        FlyRow fly = flyRow(*this, n);
        fly.wins = 0;
        fly.counter->setText("0");
    }
}

void TMainForm::playcompClick()
{
    if (playcomp->isChecked()) {
        P2edit->setText(kComputerName);
        return;
    }
    // After the last race of a game Start and Reset are both off; without
    // Start the new game could never begin.
    const bool afterLastRace = !racing && !starter->isEnabled() && !reset->isEnabled();
    setNewGameCounts();
    if (afterLastRace)
        starter->setEnabled(true);
}

void TMainForm::addscoreClick()
{
    p1score = addPoints(p1score, stakes::kBonus);
    addscore->setCaption(pointsText(p1score));
}

void TMainForm::windispDblClick()
{
    p1score = stakes::kStartPoints;
    addscore->setCaption(pointsText(p1score));
    racenum = 0;
    racecap->setCaption("0");
}
