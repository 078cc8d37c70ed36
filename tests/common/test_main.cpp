#include <QApplication>
#include <gtest/gtest.h>

// Every suite runs on Qt's offscreen platform, whatever the caller's display.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tollivane");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
