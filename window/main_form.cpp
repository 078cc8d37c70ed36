#include "window/main_form.h"

#include "core/geometry.h"
#include "platform/handler_guard.h"
#include "window/accessibility.h"
#include "window/game_style.h"

TMainForm::TMainForm(const Platform& platform)
    : TVevarForm(QSize(geometry::kClientWidth, geometry::kClientHeight)), sys(platform)
{
    useGameLook(); // before any control is polished
    setObjectName("MainForm");
    setCaption("Tollivane-Spider is Sleeping");
    createControls();
    makeAccessible(*this);
    bindEvents();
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
    }
}
