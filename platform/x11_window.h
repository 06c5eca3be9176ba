// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstdint>

namespace tempovane {

// Small requests to the X server that the window services share.

// The program's connection to the X server; null on other platforms.
xcb_connection_t* x11Connection();
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);
xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window);
// Whether the window is mapped (viewable or under an unmapped parent).
bool isMapped(xcb_connection_t* connection, xcb_window_t window);
// Whether a window manager has taken the window over: it marks each such
// window with WM_STATE, normal or iconic (minimised, and so unmapped).
bool isManaged(xcb_connection_t* connection, xcb_window_t window);
// Sends a request about a window to the window manager, as a client message
// to the root window.
void sendToWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                         const std::array<std::uint32_t, 5>& data = {});
// The window a property of type WINDOW names; none when it is missing or
// the window has gone.
xcb_window_t windowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property);

} // namespace tempovane
