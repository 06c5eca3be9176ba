// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/topmost_band.h"

#include "platform/x11_window.h"

#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace tempovane {
namespace {

// Before a window manager takes the window over, it reads _NET_WM_STATE from
// the window itself; from then on, minimised (unmapped) or not, only a
// request to the root window changes it, and the window manager ignores what
// the window writes there.
void setStateOnWindow(xcb_connection_t* c, xcb_window_t window, xcb_atom_t netWmState, xcb_atom_t above, bool on)
{
    std::vector<xcb_atom_t> atoms;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, netWmState, XCB_ATOM_ATOM, 0, 1024), nullptr);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        atoms.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    std::erase(atoms, above);
    if (on)
        atoms.push_back(above);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, netWmState, XCB_ATOM_ATOM, 32, std::uint32_t(atoms.size()),
                        atoms.data());
}

void requestState(xcb_connection_t* c, xcb_window_t window, xcb_atom_t netWmState, xcb_atom_t above, bool on)
{
    // _NET_WM_STATE_ADD or _REMOVE; the request comes from an ordinary application.
    sendToWindowManager(c, window, netWmState, {on ? 1u : 0u, above, 0, 1, 0});
}

} // namespace

void setTopmost(QWidget& window, bool topmost)
{
    xcb_connection_t* c = x11Connection();
    if (!c) {
        // Other platforms: the hint is applied to the native window only, which
        // does not re-create the widget's window.
        if (QWindow* handle = window.windowHandle())
            handle->setFlag(Qt::WindowStaysOnTopHint, topmost);
        return;
    }
    const auto id = xcb_window_t(window.winId());
    const xcb_atom_t netWmState = internAtom(c, "_NET_WM_STATE");
    const xcb_atom_t above = internAtom(c, "_NET_WM_STATE_ABOVE");
    // A window that is mapped but not yet marked managed may be in the hands
    // of a window manager that is taking it over right now (it reparents
    // before it sets WM_STATE): both ways are taken, and whichever reads
    // first acts on it.
    const bool managed = isManaged(c, id);
    if (managed || isMapped(c, id))
        requestState(c, id, netWmState, above, topmost);
    if (!managed)
        setStateOnWindow(c, id, netWmState, above, topmost);
    xcb_flush(c);
}

} // namespace tempovane
