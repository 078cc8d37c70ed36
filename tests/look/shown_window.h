#pragma once

#include "common/fake_platform.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

// The game's window as start-up leaves it, shown and active, so that keys
// and accelerators reach it as they do on a desktop.
class ShownWindow : public ::testing::Test {
protected:
    FakePlatform fake;
    std::unique_ptr<TMainForm> form = fake.makeShownForm();

    void SetUp() override
    {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // What the client area shows, in its own 96-dpi pixels.
    QImage clientImage() const { return form->client()->grab().toImage(); }
};
