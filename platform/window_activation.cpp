// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/window_activation.h"

#include "platform/frame_extents.h"
#include "platform/window_manager.h"
#include "platform/x11_window.h"

#include <QByteArray>
#include <QWidget>
#include <xcb/xcb.h>

#include <cstdlib>

namespace tempovane {
namespace {

// Where the user asked, as _NET_ACTIVE_WINDOW numbers its sources.
constexpr std::uint32_t SourcePager = 2;

QList<xcb_window_t> clientList(xcb_connection_t* c, xcb_window_t root)
{
    QList<xcb_window_t> windows;
    const xcb_atom_t list = internAtom(c, "_NET_CLIENT_LIST");
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, list, XCB_ATOM_WINDOW, 0, 65536), nullptr);
    if (reply && reply->format == 32) {
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            windows << ids[i];
    }
    std::free(reply);
    return windows;
}

// WM_CLASS's instance name: "tempovane" for every window of the program.
QByteArray instanceName(xcb_connection_t* c, xcb_window_t window)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr);
    QByteArray name;
    if (reply && reply->format == 8) {
        const QByteArray both(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
        name = both.left(both.indexOf('\0'));
    }
    std::free(reply);
    return name;
}

} // namespace

void bringForward(QWidget& window)
{
    window.show();
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.raise();
    window.activateWindow();
    xcb_connection_t* c = x11Connection();
    if (!c)
        return;
    const auto id = xcb_window_t(window.winId());
    sendToWindowManager(c, id, internAtom(c, "_NET_ACTIVE_WINDOW"), {SourcePager, XCB_CURRENT_TIME, 0, 0, 0});
    // With no window manager to ask, the focus is set outright: the program's
    // own request carries the time of its last event, which the server
    // refuses once the focus has moved since.
    if (!windowManagerPresent(window))
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    xcb_flush(c);
}

QList<QRect> programFrames()
{
    QList<QRect> frames;
    xcb_connection_t* c = x11Connection();
    if (!c)
        return frames;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return frames;
    for (const xcb_window_t window : clientList(c, screen->root)) {
        if (instanceName(c, window) != "tempovane")
            continue;
        if (const std::optional<QRect> frame = drawnFrameOf(window))
            frames << *frame;
    }
    return frames;
}

} // namespace tempovane
