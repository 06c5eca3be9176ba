// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/frame_position.h"

#include "platform/frame_extents.h"
#include "platform/x11_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <cmath>
#include <cstdint>

namespace tempovane {
namespace {

const QScreen* screenOf(const QWidget& window)
{
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// The toolkit keeps each screen's top-left corner in the screen's pixels and
// scales what lies beyond it.
QPoint toDevice(QPoint point, const QScreen& screen)
{
    const QPoint origin = screen.geometry().topLeft();
    return origin + (QPointF(point - origin) * screen.devicePixelRatio()).toPoint();
}

QPoint fromDevice(QPoint point, const QScreen& screen)
{
    const QPoint origin = screen.geometry().topLeft();
    return origin + (QPointF(point - origin) / screen.devicePixelRatio()).toPoint();
}

} // namespace

QList<QRect> deviceWorkAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        areas << QRect(toDevice(area.topLeft(), *screen), toDevice(area.bottomRight() + QPoint(1, 1), *screen) - QPoint(1, 1));
    }
    return areas;
}

QPoint deviceFramePosition(const QWidget& window)
{
    if (const std::optional<QRect> frame = drawnFrame(window))
        return frame->topLeft();
    const QScreen* screen = screenOf(window);
    const QPoint corner = window.frameGeometry().topLeft();
    return screen ? toDevice(corner, *screen) : corner;
}

QSize deviceSize(const QWidget& window)
{
    const QScreen* screen = screenOf(window);
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    return QSize(int(std::lround(window.width() * ratio)), int(std::lround(window.height() * ratio)));
}

QRect deviceScreenGeometry(const QWidget& window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return {};
    const QRect area = screen->geometry();
    return QRect(area.topLeft(), (QSizeF(area.size()) * screen->devicePixelRatio()).toSize());
}

QPoint toolkitPosition(const QWidget& window, QPoint devicePosition)
{
    const QScreen* screen = screenOf(window);
    return screen ? fromDevice(devicePosition, *screen) : devicePosition;
}

void moveFrameTo(QWidget& window, QPoint devicePosition)
{
    // Until the window is shown, the toolkit is told the frame's corner as
    // such (north-west gravity), to its nearest pixel, and passes it on in
    // the size hints that the window manager reads as it maps the window (i3
    // places the window by them); a plain move of a window that exists would
    // make it the client area's. The exact pixel follows in a request of its own.
    const QPoint position = toolkitPosition(window, devicePosition);
    if (!window.isVisible()) {
        window.move(position);
        if (QWindow* handle = window.windowHandle())
            handle->setFramePosition(position);
    }
    xcb_connection_t* c = x11Connection();
    if (!c)
        return;
    const std::uint32_t values[] = {std::uint32_t(devicePosition.x()), std::uint32_t(devicePosition.y())};
    xcb_configure_window(c, xcb_window_t(window.winId()), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(c);
}

} // namespace tempovane
