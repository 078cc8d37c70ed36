#pragma once

struct xcb_connection_t;

// Whether the window system Qt is about to use can be reached: an X server at
// $DISPLAY or a Wayland compositor at $WAYLAND_DISPLAY, as QT_QPA_PLATFORM
// chooses (both when it chooses neither). Platforms that need no display
// server (offscreen, minimal, vnc, ...) always can. Asked before the
// application object is made, because Qt aborts the program when it cannot
// open its display.
//
// An X server whose last client leaves resets (or, started with -terminate,
// ends), and a connection that comes meanwhile fails: the check's own
// connection, maybe the only one the server has, is kept open until
// release(), which is called once the application object has connected.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck() { release(); }
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    bool canOpenDisplay() const { return reachable; }
    void release();

private:
    bool canReachX11();

    xcb_connection_t* x11 = nullptr;
    bool reachable = false;
};
