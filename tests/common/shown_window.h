#pragma once

#include "common/fake_platform.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The game's window as start-up leaves it, shown and active, so that keys
// and accelerators reach it as they do on a desktop. Its list files exist
// and are empty, so start-up reports nothing.
class ShownWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake.writeEmptyLists();
        form = fake.makeShownForm();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // What the client area shows, in its own 96-dpi pixels.
    QImage clientImage() const { return form->client()->grab().toImage(); }

    FakePlatform fake;
    std::unique_ptr<TMainForm> form;
};
