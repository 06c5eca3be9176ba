// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/x11_window.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tempovane {

// Wraps single X requests as plain calls for the window services. Each query sends its request,
// waits for the reply, frees it, and turns a missing reply into false or none, so callers need no
// error handling of their own. The connection comes from the caller, who gets it here and must
// test it for null first: there is none without a Qt application object or off X11. Messages to
// the window manager are only queued, so the caller has to flush the connection afterwards.
xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    // The 0 lets the server create an atom that does not exist yet, so none is returned only when
    // the request fails. Nothing is cached: each call is a round trip.
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

bool isMapped(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    // A window that has gone gives no reply and counts as not mapped.
    const bool mapped = reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
    std::free(reply);
    return mapped;
}

bool isManaged(xcb_connection_t* connection, xcb_window_t window)
{
    // ICCCM's WM_STATE values.
    constexpr std::uint32_t NormalState = 1;
    constexpr std::uint32_t IconicState = 3;
    const xcb_atom_t wmState = internAtom(connection, "WM_STATE");
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, wmState, wmState, 0, 2), nullptr);
    bool result = false;
    // Asking with WM_STATE as the type makes the server return no bytes for a property of another
    // type, so the length has to be checked before the value is read.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
        const std::uint32_t state = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        result = state == NormalState || state == IconicState;
    }
    std::free(reply);
    return result;
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window)
{
    // The geometry reply names the root of the window's own screen, which holds on a display with
    // several screens too.
    xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    const xcb_window_t root = reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(reply);
    return root;
}

void sendToWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                         const std::array<std::uint32_t, 5>& data)
{
    xcb_client_message_event_t event;
    // Clears the fields not set below, such as the sequence number, so that no stray memory is
    // sent.
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    for (std::size_t i = 0; i < data.size(); ++i)
        event.data.data32[i] = data[i];
    // With these masks the event reaches the clients that selected either of them on the root, and
    // the window manager is the one that holds the redirection.
    xcb_send_event(connection, 0, rootOf(connection, window),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

xcb_window_t windowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    // A window that has gone answers with an error instead of a reply; it is received here and
    // freed below, and the result stays none.
    xcb_generic_error_t* error = nullptr;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1), &error);
    xcb_window_t named = XCB_WINDOW_NONE;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
        named = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    std::free(error);
    return named;
}

} // namespace tempovane
