// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/urgency_hint.h"

#include "platform/x11_window.h"

#include <QApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace tempovane {
namespace {

// WM_HINTS as ICCCM lays it out: flags, input, initial state, icon pixmap,
// icon window, icon x and y, icon mask, window group.
using WmHints = std::array<std::uint32_t, 9>;
constexpr std::uint32_t UrgencyHintFlag = 1u << 8;

WmHints readWmHints(xcb_connection_t* c, xcb_window_t window)
{
    WmHints hints{};
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, hints.size()), nullptr);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_WM_HINTS) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        const auto count = std::min<std::size_t>(hints.size(), std::size_t(xcb_get_property_value_length(reply)) / 4);
        std::copy(data, data + count, hints.begin());
    }
    std::free(reply);
    return hints;
}

} // namespace

void setUrgencyHint(QWidget& window, bool urgent)
{
    // Qt's alert asks the window manager for the demands-attention state,
    // of a window that is not the active one, until it next becomes active.
    if (urgent)
        QApplication::alert(&window);
    xcb_connection_t* c = x11Connection();
    if (!c)
        return;
    const auto id = xcb_window_t(window.winId());
    WmHints hints = readWmHints(c, id);
    hints[0] = urgent ? hints[0] | UrgencyHintFlag : hints[0] & ~UrgencyHintFlag;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, hints.size(),
                        hints.data());
    xcb_flush(c);
}

} // namespace tempovane
