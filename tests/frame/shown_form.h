#pragma once

#include "../common/fake_platform.h"
#include "window/components/caption_bar.h"

#include <QAbstractButton>
#include <QMenu>
#include <gtest/gtest.h>

// The game's window, shown, with its caption bar at hand.
class ShownForm : public ::testing::Test {
protected:
    FakePlatform fake;
    std::unique_ptr<TMainForm> form = fake.makeShownForm();
    TCaptionBar* bar = form->captionBar();

    // A point on the bar's caption text, away from its buttons.
    static QPoint onCaption() { return QPoint(200, TCaptionBar::barHeight / 2); }
    QAbstractButton* barButton(const char* name) const { return bar->findChild<QAbstractButton*>(name); }
};
