// Saves what the X server shows as a PNG, or tells the colour of one pixel:
// used to take the screenshots in docs/ and by the desktop tests, where no
// other grabber is installed.
//   grab_screen <out.png> [x y width height]
//   grab_screen --colour x y        prints "r g b"
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QPixmap grab(int x, int y, int width, int height)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, x, y, width, height);
}

int usage()
{
    std::fprintf(stderr, "usage: grab_screen <out.png> [x y width height]\n"
                         "       grab_screen --colour x y\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--colour") == 0) {
        const QPixmap pixel = grab(std::atoi(argv[2]), std::atoi(argv[3]), 1, 1);
        if (pixel.isNull())
            return 1;
        const QColor colour = pixel.toImage().pixelColor(0, 0);
        std::printf("%d %d %d\n", colour.red(), colour.green(), colour.blue());
        return 0;
    }
    if (argc != 2 && argc != 6)
        return usage();
    QPixmap shot = argc == 6 ? grab(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]))
                             : grab(0, 0, -1, -1);
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "grab_screen: cannot grab the screen into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
