#pragma once

#include <map>
#include <xcb/xcb.h>

// The first frame as the X server sees it: a connection of our own watches
// every top-level window that is made on the display, and notes the moment
// the first one that was mapped had its first pixels drawn (the DAMAGE
// extension's first report after the map).
class XFrameWatch {
public:
    // Connects to $DISPLAY; throws std::runtime_error without a display or
    // without the DAMAGE extension.
    XFrameWatch();
    ~XFrameWatch();
    XFrameWatch(const XFrameWatch&) = delete;
    XFrameWatch& operator=(const XFrameWatch&) = delete;

    int fd() const;
    // Handles whatever the server has sent; call when fd() is readable.
    void handleEvents();
    // Starts watching for the next program's window.
    void reset();
    // CLOCK_MONOTONIC of the first frame since reset(), or 0.
    long long firstFrameNs() const { return frameNs; }

private:
    struct Watched {
        unsigned damage = 0;
        bool mapped = false;
    };
    void handle(const xcb_generic_event_t& event);

    xcb_connection_t* connection = nullptr;
    unsigned damageEventBase = 0;
    std::map<xcb_window_t, Watched> windows;
    long long frameNs = 0;
};
