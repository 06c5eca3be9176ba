#include "platform/window_activation.h"

#include "platform/window_manager.h"
#include "platform/x11_window.h"

#include <QWidget>
#include <xcb/xcb.h>

namespace tempovane {

void bringToFront(QWidget& window)
{
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    xcb_connection_t* c = x11Connection();
    if (!c) {
        window.activateWindow();
        return;
    }
    const auto id = xcb_window_t(window.winId());
    if (windowManagerPresent(window)) {
        // Source 2: a pager; the time of the request is the server's own.
        sendToWindowManager(c, id, internAtom(c, "_NET_ACTIVE_WINDOW"), {2, XCB_CURRENT_TIME, 0, 0, 0});
    } else {
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    }
    xcb_flush(c);
}

} // namespace tempovane
