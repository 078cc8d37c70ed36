#include "window/main_form.h"

#include "core/geometry.h"
#include "platform/handler_guard.h"
#include "window/accessibility.h"
#include "window/components/games_list.h"
#include "window/game_style.h"
#include "window/spoken_game.h"

#include <QTimer>

TMainForm::TMainForm(const Platform& platform)
    : TVevarForm(QSize(geometry::kClientWidth, geometry::kClientHeight)), sys(platform)
{
    useGameLook(); // before any control is polished
    setObjectName("MainForm");
    createControls();
    makeAccessible(*this);
    bindEvents();
    speakTheGame(*this);
    runGuarded(sys.dialogs, [this] { FormCreate(); });
}

TMainForm::~TMainForm()
{
    runGuarded(sys.dialogs, [this] { FormDestroy(); });
}

void TMainForm::showEvent(QShowEvent* event)
{
    TVevarForm::showEvent(event);
    if (!shown) {
        shown = true;
        runGuarded(sys.dialogs, [this] { FormShow(); });
        // The window's own caption, set once: FormShow gives it the top
        // score's line unless an error stopped it first.
        if (windowTitle().isEmpty())
            setCaption("Tollivane-Spider is Sleeping");
    }
}

// A long games list is read, and a long names list taken apart, once the
// first frame is on screen.
void TMainForm::paintEvent(QPaintEvent* event)
{
    TVevarForm::paintEvent(event);
    if (!painted) {
        painted = true;
        QTimer::singleShot(0, listgames, &TGamesList::loadIfPending);
        QTimer::singleShot(0, this, &TMainForm::loadNamesIfPending);
    }
}
