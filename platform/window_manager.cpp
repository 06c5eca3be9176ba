#include "platform/window_manager.h"

#include "platform/x11_window.h"

#include <QCoreApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace tempovane {
namespace {

constexpr int FirstCheckMs = 250;
constexpr int LongestIntervalMs = 4000;

// ICCCM's WM_STATE values.
constexpr std::uint32_t NormalState = 1;
constexpr std::uint32_t IconicState = 3;

// A window manager marks every window it has taken over with WM_STATE.
bool managed(xcb_connection_t* c, xcb_window_t window)
{
    const xcb_atom_t wmState = internAtom(c, "WM_STATE");
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, wmState, wmState, 0, 2), nullptr);
    bool result = false;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
        const std::uint32_t state = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        result = state == NormalState || state == IconicState;
    }
    std::free(reply);
    return result;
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
    if (!c || id == XCB_WINDOW_NONE || !m_window.isVisible() || isMapped(c, id) || managed(c, id))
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
