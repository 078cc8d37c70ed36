/*
 * Times a program's first visible drawing from outside, over a separate X connection. The
 * constructor asks the root window for news of its children; handleEvents then follows each one
 * from creation through mapping to its first damage report, and stores that moment in frameNs
 * until reset clears it.
 */
#include "x_frame_watch.h"

#include "process_clock.h"

#include <cstdlib>
#include <stdexcept>
#include <xcb/damage.h>

XFrameWatch::XFrameWatch()
{
    connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, and that too has to be released.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        throw std::runtime_error("cannot connect to the X display");
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        xcb_disconnect(connection);
        throw std::runtime_error("the X display has no DAMAGE extension");
    }
    // Extension events are numbered from a base that the server assigns.
    damageEventBase = damage->first_event;
    // The extension takes no request before its version has been agreed.
    free(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
}

XFrameWatch::~XFrameWatch()
{
    xcb_disconnect(connection);
}

int XFrameWatch::fd() const
{
    return xcb_get_file_descriptor(connection);
}

void XFrameWatch::reset()
{
    // The known windows stay listed, so one that is still mapped can supply the next frame time.
    frameNs = 0;
}

void XFrameWatch::handleEvents()
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        handle(*event);
        free(event);
    }
    // Sends the damage requests that handle() has only queued.
    xcb_flush(connection);
}

void XFrameWatch::handle(const xcb_generic_event_t& event)
{
    // The top bit marks events sent by another client and is not part of the type.
    const unsigned type = event.response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
        // Watched from its making, so that no drawing after the map is missed.
        const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
        Watched watched;
        watched.damage = xcb_generate_id(connection);
        xcb_damage_create(connection, watched.damage, created.window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        windows[created.window] = watched;
    } else if (type == XCB_MAP_NOTIFY) {
        const auto& mapped = reinterpret_cast<const xcb_map_notify_event_t&>(event);
        if (auto found = windows.find(mapped.window); found != windows.end())
            found->second.mapped = true;
    } else if (type == XCB_DESTROY_NOTIFY) {
        // The server lets the damage object go with its window.
        windows.erase(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
    } else if (type == damageEventBase + XCB_DAMAGE_NOTIFY) {
        const auto& damaged = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
        const auto found = windows.find(damaged.drawable);
        if (found == windows.end())
            return;
        // Drawing before the map is not timed, yet its damage is still subtracted below; otherwise
        // the first drawing after the map would bring no report.
        if (found->second.mapped && frameNs == 0)
            frameNs = nowNs(CLOCK_MONOTONIC);
        // Reported again at the next drawing only once this one is taken away.
        xcb_damage_subtract(connection, found->second.damage, XCB_NONE, XCB_NONE);
    }
}
