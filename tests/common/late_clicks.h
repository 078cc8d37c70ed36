#pragma once

#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

// Waits until every click that the keys and clicks sent so far may still
// bring has come, so that a test may then say that one did not: a button is
// clicked by its accelerator at once or, on Qt's own path, by animateClick
// a moment later, and a click animated after them all comes after them.
inline void waitForLateClicks()
{
    QPushButton marker;
    QSignalSpy clicked(&marker, &QPushButton::clicked);
    marker.animateClick();
    ASSERT_TRUE(clicked.wait(2000)) << "the marker's own click never came";
}
