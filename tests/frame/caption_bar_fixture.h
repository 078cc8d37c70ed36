#pragma once

#include "common/shown_window.h"
#include "window/components/caption_bar.h"

#include <QAbstractButton>
#include <QMenu>

// The shown window with its caption bar at hand.
class CaptionBar : public ShownWindow {
protected:
    void SetUp() override
    {
        ShownWindow::SetUp();
        bar = form->captionBar();
    }

    // A point on the bar's caption text, away from its buttons.
    static QPoint onCaption() { return QPoint(200, TCaptionBar::barHeight / 2); }
    QAbstractButton* barButton(const char* name) const { return bar->findChild<QAbstractButton*>(name); }

    TCaptionBar* bar = nullptr;
};
