#include "platform/display_check.h"

#include <QByteArray>
#include <QList>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

QByteArray environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? QByteArray(value) : QByteArray();
}

// A compositor listens on a local socket: $WAYLAND_DISPLAY, a name in
// $XDG_RUNTIME_DIR ("wayland-0" by default) or an absolute path.
bool canReachWayland()
{
    QByteArray socketPath = environment("WAYLAND_DISPLAY");
    if (socketPath.isEmpty())
        socketPath = "wayland-0";
    if (!socketPath.startsWith('/')) {
        const QByteArray runtime = environment("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        socketPath = runtime + '/' + socketPath;
    }
    sockaddr_un address {};
    if (socketPath.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool reached = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return reached;
}

} // namespace

DisplayCheck::DisplayCheck()
{
    // QT_QPA_PLATFORM is a list tried in order, each entry maybe with ":options".
    QList<QByteArray> platforms = environment("QT_QPA_PLATFORM").split(';');
    platforms.removeAll(QByteArray());
    if (platforms.isEmpty())
        platforms = { "xcb", "wayland" };
    for (const QByteArray& entry : platforms) {
        const QByteArray name = entry.split(':').constFirst().trimmed();
        reachable = name == "xcb" ? canReachX11() : name.startsWith("wayland") ? canReachWayland() : true;
        if (reachable)
            return;
    }
}

// The same connection Qt's X11 platform makes, authorisation included.
bool DisplayCheck::canReachX11()
{
    if (environment("DISPLAY").isEmpty())
        return false;
    release();
    x11 = xcb_connect(nullptr, nullptr);
    return xcb_connection_has_error(x11) == 0;
}

void DisplayCheck::release()
{
    if (x11)
        xcb_disconnect(x11);
    x11 = nullptr;
}
