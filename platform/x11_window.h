#pragma once

#include <xcb/xcb.h>

namespace tempovane {

// Small requests to the X server that the window services share.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);
xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window);

} // namespace tempovane
