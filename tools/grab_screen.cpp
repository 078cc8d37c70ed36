// Saves what the X server shows as a PNG: used to take the screenshots in
// docs/ and by the desktop check, where no other grabber is installed.
//   grab_screen <out.png> [x y width height]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: grab_screen <out.png> [x y width height]\n");
        return 2;
    }
    int x = 0, y = 0, width = -1, height = -1;
    if (argc == 6) {
        x = std::atoi(argv[2]);
        y = std::atoi(argv[3]);
        width = std::atoi(argv[4]);
        height = std::atoi(argv[5]);
    }
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, x, y, width, height);
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "grab_screen: cannot grab the screen into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
