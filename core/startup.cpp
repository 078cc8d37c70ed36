// Start-up and shutdown of the window.
#include "window/main_form.h"

#include "core/game_state.h"
#include "core/geometry.h"
#include "core/random_generator.h"
#include "core/stakes.h"
#include "window/game_style.h"
#include "window/components/colours.h"
#include "window/components/color_button.h"
#include "window/components/games_list.h"
#include "window/components/grad_label.h"
#include "window/components/jv_shape.h"
#include "window/components/new_panel.h"
#include "window/components/panel.h"
#include "window/components/scrolling_credits.h"
#include "window/components/shape_control.h"

#include <QComboBox>
#include <QRadioButton>

namespace {

void setBaseColour(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, colour);
    w->setPalette(pal);
}

} // namespace

void TMainForm::FormCreate()
{
    MixSeed(sys.clock);
    R1->setChecked(true);
    R2->setChecked(true);
    many1->setChecked(true);
    pickp1 = false;
    pickp2 = false;
    loadGamesList();
    loadNamesList();
    flywins.fill(0);
    scorelabs = { nullptr, score1, score2, score3, score4, score5 };
    namelabs = { nullptr, name1, name2, name3, name4, name5 };
    racelabs = { nullptr, race1, race2, race3, race4, race5 };

    Panel1->setColor(colours::gold);
    nextbott->setColor(colours::gold);
    toptotals->setColor(colours::parchment);
    helper->setBackground(colours::cream);
    respanel->setColor(colours::gold);
    confpan->setColor(colours::cream);
    NewPanel1->setColor(colours::cream);
    jvShape4->setSecondColor(colours::cream);
    setBaseColour(listgames, colours::cream);
    addthis->setColor(colours::cream);
    setBaseColour(Names, colours::cream);
    L1->setBrushColor(colours::cream);
    L2->setBrushColor(colours::cream);
    for (TGradLabel* label : { TsLabel, oklabel, racelabel, namelabel, scorelabel, confok })
        label->setFontColor(colours::cream);

    sounds->setChecked(true);
    killsound = true;
    halving = true;
    flystep = flySteps::kStartup;
    GameState state(*this);
    state.setRaceNumber(0);
    state.setPoints(Player::One, stakes::kStartPoints);
    state.setPoints(Player::Two, stakes::kStartPoints);
    SeedFromClock(sys.clock);
    setHintDelay(10);
    LoadTopScores();
}

void TMainForm::FormShow()
{
    Names->setFocus();
    LoadTopScores();
    const QString first = Names->itemText(0); // a missing item reads as empty text
    GameState state(*this);
    if (first.size() >= 2)
        state.setName(Player::One, first);
    const QString second = Names->itemText(1);
    if (second.size() >= 2)
        state.setName(Player::Two, second);
    setCaption(captionLine(false));
}

void TMainForm::FormDestroy()
{
    saveGamesList();
    saveNamesList();
}
