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
// Sends a request about a window to the window manager, as a client message
// to the root window.
void sendToWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                         const std::array<std::uint32_t, 5>& data = {});
// Whether a window manager holds the screen of that root window (owns its
// WM_Sn selection, as every ICCCM window manager does while it runs).
bool windowManagerRunning(xcb_connection_t* connection, xcb_window_t root);

} // namespace tempovane
