#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace tempovane {

// The frame the window manager is going to put around a top-level window it
// has not framed yet, asked of it in advance. Nothing when no window manager
// on an X11 display answers such a request.
std::optional<QMargins> askFrameExtents(QWidget& window);

} // namespace tempovane
