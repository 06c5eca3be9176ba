// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/x11_display.h"

#include <xcb/xcb.h>

namespace tempovane {

// Tries the name by connecting; xcb_connect() returns an object even on failure, so the error
// check decides, and the disconnect is needed either way to free it.
bool canOpenX11Display(const QByteArray& name)
{
    if (name.isEmpty())
        return false;
    xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
}

} // namespace tempovane
