// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/screen_centre.h"

#include "platform/frame_extents.h"
#include "platform/frame_position.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace tempovane {
namespace {

// The frame the toolkit knows around the window; none where what it knows is
// no frame: while KWin is still framing a window the toolkit may find a
// frame smaller than the window in it.
QMargins frameMargins(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins margins(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                           outer.bottom() - client.bottom());
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0)
        return {};
    return margins;
}

QMargins scaled(const QMargins& margins, qreal ratio)
{
    return {int(std::lround(margins.left() * ratio)), int(std::lround(margins.top() * ratio)),
            int(std::lround(margins.right() * ratio)), int(std::lround(margins.bottom() * ratio))};
}

} // namespace

// Worked out in the screen's pixels, which the window manager's frame
// extents are in: with the toolkit's scaling on, its own coordinates would
// mix them with pixels of another size.
void centreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const qreal ratio = screen->devicePixelRatio();
    const QMargins known = frameMargins(window);
    QMargins frame;
    if (const std::optional<QMargins> asked = askFrameExtents(window))
        frame = *asked;
    else if (!known.isNull())
        frame = scaled(known, ratio);
    else if (window.parentWidget())
        frame = scaled(frameMargins(*window.parentWidget()->window()), ratio);
    const QRect area = deviceScreenGeometry(window);
    const QSize outer = deviceSize(window).grownBy(frame);
    const QPoint outerTopLeft(area.left() + (area.width() - outer.width()) / 2,
                              area.top() + (area.height() - outer.height()) / 2);
    // A move places the frame where the toolkit knows the frame. Where it
    // does not yet, the frame's corner is asked for as such (north-west
    // gravity): i3 takes any position it is given for the frame's. A window
    // manager that tells nothing of its frames (i3 again) is given the
    // frame's corner at every later opening too: the move would hand it the
    // client area's corner, one title bar lower.
    const QPoint position = toolkitPosition(window, outerTopLeft);
    if (!known.isNull() && framesGoUntold(window)) {
        // The toolkit puts its client area's corner where the frame's
        // corner was asked for.
        window.move(position - QPoint(known.left(), known.top()));
        return;
    }
    window.move(position);
    if (QWindow* handle = window.windowHandle(); handle && known.isNull())
        handle->setFramePosition(position);
}

} // namespace tempovane
