// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/window_manager.h"

#include "platform/x11_window.h"

#include <QCoreApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace tempovane {
namespace {

constexpr int FirstCheckMs = 250;
constexpr int LongestIntervalMs = 4000;

// The EWMH announcement: the root names a window that names itself, so a
// name left behind by a window manager that has gone does not count.
bool announcedOnTheRoot(xcb_connection_t* c, xcb_window_t root)
{
    const xcb_atom_t check = internAtom(c, "_NET_SUPPORTING_WM_CHECK");
    const xcb_window_t named = windowProperty(c, root, check);
    return named != XCB_WINDOW_NONE && windowProperty(c, named, check) == named;
}

// The ICCCM announcement: the WM_Sn selection of the root's screen has an owner.
bool ownsTheScreenSelection(xcb_connection_t* c, xcb_window_t root)
{
    int screen = 0;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem > 0 && it.data->root != root; xcb_screen_next(&it))
        ++screen;
    const std::string selection = "WM_S" + std::to_string(screen);
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, internAtom(c, selection.c_str())), nullptr);
    const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
}

// What makes a window manager one, announced or not: one client, and only
// one, holds the redirection of the root's children. Fluxbox, for one, owns
// no selection, and announces itself seconds after it has taken the screen.
bool redirectsTheRoot(xcb_connection_t* c, xcb_window_t root)
{
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr);
    const bool held = reply && (reply->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
    std::free(reply);
    return held;
}

bool windowManagerRunning(xcb_connection_t* c, xcb_window_t root)
{
    return root != XCB_WINDOW_NONE
        && (redirectsTheRoot(c, root) || ownsTheScreenSelection(c, root) || announcedOnTheRoot(c, root));
}

} // namespace

bool windowManagerPresent(QWidget& window)
{
    xcb_connection_t* c = x11Connection();
    return !c || windowManagerRunning(c, rootOf(c, xcb_window_t(window.winId())));
}

MapRequestRetry::MapRequestRetry(QWidget& window)
    : m_window(window)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &MapRequestRetry::check);
    if (xcb_connection_t* c = x11Connection()) {
        m_windowManagerCheck = internAtom(c, "_NET_SUPPORTING_WM_CHECK");
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

void MapRequestRetry::watch()
{
    if (!x11Connection())
        return;
    m_nextInterval = FirstCheckMs;
    m_timer.start(m_nextInterval);
}

// Every window manager announces itself on the root window as it starts.
bool MapRequestRetry::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
        && static_cast<const xcb_property_notify_event_t*>(message)->atom == m_windowManagerCheck
        && m_window.isVisible())
        watch();
    return false;
}

void MapRequestRetry::check()
{
    xcb_connection_t* c = x11Connection();
    const auto id = xcb_window_t(m_window.internalWinId());
    if (!c || id == XCB_WINDOW_NONE || !m_window.isVisible() || isMapped(c, id) || isManaged(c, id))
        return;
    if (m_window.isMinimized()) {
        // Asking to map it would ask to restore it: any request to the window
        // manager wakes it, and this one changes nothing.
        sendToWindowManager(c, id, internAtom(c, "_NET_REQUEST_FRAME_EXTENTS"));
    } else {
        xcb_map_window(c, id);
    }
    xcb_flush(c);
    m_nextInterval = std::min(2 * m_nextInterval, LongestIntervalMs);
    m_timer.start(m_nextInterval);
}

} // namespace tempovane
