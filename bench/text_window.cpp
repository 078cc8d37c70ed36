// The floor of any window with text: a bare window of the game's size that
// shows one line in the game's face.
#include "core/geometry.h"
#include "window/components/fonts.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(geometry::kClientWidth, geometry::kClientHeight);
    QLabel line(QStringLiteral("Tollivane"), &window);
    line.setFont(gameFont(Face::ArialBlack, 19));
    line.move(8, 8);
    window.show();
    return app.exec();
}
