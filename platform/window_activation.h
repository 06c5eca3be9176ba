#pragma once

class QWidget;

namespace tempovane {

// Brings a top-level window to the user, who asked for it from outside the
// program (a click on its notice): shown, no longer minimised, raised and
// with the keyboard focus. The window manager is asked as a pager would ask
// it, on the user's behalf, so that no prevention of focus stealing meets
// the request; where there is none, the focus is set directly.
void bringToFront(QWidget& window);

} // namespace tempovane
