// The spider: where it drops, its descent and catch, its box's caption, and the
// window's caption line.
#include "window/main_form.h"

#include "core/fly_table.h"
#include "core/game_state.h"
#include "core/geometry.h"
#include "core/points.h"
#include "core/random_generator.h"
#include "core/sound_cues.h"
#include "platform/game_timer.h"
#include "window/components/grad_label.h"
#include "window/components/picture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

// A draw below 6 picks one fly's column, 0 giving fly 1's and 5 fly 6's; a larger one puts the
// spider at kSpiderOffWall. Its height stays as it was.
void TMainForm::PlaceSpider()
{
    const int draw = RandomBelow(11);
    const int left = draw < 6 ? geometry::kSpiderColumns[draw + 1] : geometry::kSpiderOffWall;
    spider->move(left, spider->y());
}

// Each tick lowers the spider one step, then catches the flies it has reached in its column. The
// test for equal x works because PlaceSpider takes x from the same table.
void TMainForm::timespiderTimer()
{
    spider->move(spider->x(), spider->y() + geometry::kSpiderStep);
    if (spider->y() >= geometry::kSpiderBottom) {
        // This tick still tests the flies.
        timespider->stop();
        spider->hide();
    }
    for (int n = 1; n <= 6; ++n) {
        const int reach = spider->y() + spider->height() - geometry::kSpiderReachShort;
        FlyRow fly = flyRow(*this, n);
        if (reach < fly.picture->y() || spider->x() != geometry::kSpiderColumns[n])
            continue;
        fly.picture->hide();
        fly.picture->move(geometry::kParkedLeft, geometry::kParkedTop);
        GameState state(*this);
        // A caught fly leaves the wall even while the spider sleeps, but its owner's points are
        // then untouched.
        if (state.spiderAwake()) {
            int32_t points = state.points(fly.owner);
            // The first halving clears the flag, so later catches cost nothing until it is set
            // again.
            if (fly.button->isChecked() && halving) {
                points = halvePoints(points);
                halving = false;
            }
            state.setPoints(fly.owner, points);
        }
        if (killsound)
            PlayCue(Cue::SpiderKill);
        killsound = false;
    }
}

void TMainForm::spiderboxClick()
{
    if (spiderbox->isChecked()) {
        // captionLine is told the spider's state, so the caption need not wait for showSpider.
        setCaption(captionLine(true));
        GameState(*this).showSpider(true);
        PlayCue(Cue::DemonLaugh);
        flyspeed->setFocus();
        // Once ticked, the box is disabled, so the player cannot untick it; focus has already
        // moved to flyspeed.
        spiderbox->setEnabled(false);
    } else {
        GameState(*this).showSpider(false);
        setCaption(captionLine(false));
        flyspeed->setFocus();
    }
}

QString TMainForm::captionLine(bool spiderAwake)
{
    const BoardLine best = GameState(*this).boardLine(1);
    return "Top Score is " + QString::fromStdString(best.score) + " by " + QString::fromStdString(best.name)
        + (spiderAwake ? " - Spider is Awake!" : " - Spider is Sleeping");
}
