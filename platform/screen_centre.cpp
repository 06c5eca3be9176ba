#include "platform/screen_centre.h"

#include "platform/frame_extents.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace tempovane {
namespace {

QMargins frameMargins(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
            outer.bottom() - client.bottom()};
}

} // namespace

void centreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins known = frameMargins(window);
    QMargins frame = known;
    if (frame.isNull()) {
        if (const std::optional<QMargins> asked = askFrameExtents(window))
            frame = *asked;
        else if (window.parentWidget())
            frame = frameMargins(*window.parentWidget()->window());
    }
    const QRect area = screen->geometry();
    const QSize outer = window.size().grownBy(frame);
    const QPoint outerTopLeft(area.left() + (area.width() - outer.width()) / 2,
                              area.top() + (area.height() - outer.height()) / 2);
    // A move places the frame where the frame is known, and the client area
    // where it is not yet: the window manager then puts its frame around it.
    const QPoint unknown(frame.left() - known.left(), frame.top() - known.top());
    window.move(outerTopLeft + unknown);
}

} // namespace tempovane
