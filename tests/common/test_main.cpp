#include <QApplication>
#include <gtest/gtest.h>

// Every suite runs on Qt's offscreen platform, whatever the caller's display.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // CTest lists the cases before every run: no application is needed for that.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tollivane");
    return RUN_ALL_TESTS();
}
