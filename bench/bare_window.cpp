// The floor: the least a Qt Widgets program does to show a window of the
// game's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(896, 688);
    window.show();
    return app.exec();
}
