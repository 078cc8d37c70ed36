// The floor: the least a Qt Widgets program does to show a window of the
// game's size.
#include "core/geometry.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(geometry::kClientWidth, geometry::kClientHeight);
    window.show();
    return app.exec();
}
