// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/frame_extents.h"

#include "platform/x11_window.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>
#include <xcb/xcb.h>

#include <cstdlib>

namespace tempovane {
namespace {

bool supports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t feature)
{
    const xcb_atom_t supported = internAtom(c, "_NET_SUPPORTED");
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
    bool found = false;
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The length is in bytes and an atom takes four: a reply of 240 bytes lists 60 atoms.
        const int count = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < count && !found; ++i)
            found = atoms[i] == feature;
    }
    std::free(reply);
    return found;
}

std::optional<QMargins> readExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> margins;
    // Four 32-bit values make 16 bytes; a missing or shorter property yields no margins, so v[3]
    // is never read past the reply.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        // Left, right, top, bottom.
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        // QMargins takes left, top, right, bottom, so the middle two change places: 1, 2, 30, 4 in
        // the property becomes left 1, top 30, right 2, bottom 4.
        margins = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    }
    std::free(reply);
    return margins;
}

} // namespace

std::optional<QMargins> askFrameExtents(QWidget& window)
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return std::nullopt;
    const auto id = xcb_window_t(window.winId());
    const xcb_window_t root = rootOf(c, id);
    const xcb_atom_t request = internAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = internAtom(c, "_NET_FRAME_EXTENTS");
    // Without this check, a window manager that does not know the request would cost the caller
    // the whole wait below.
    if (root == XCB_WINDOW_NONE || !supports(c, root, request))
        return std::nullopt;
    if (auto known = readExtents(c, id, extents))
        return known;

    sendToWindowManager(c, id, request);
    xcb_flush(c);
    // The window manager answers by setting the property on the window.
    const QDeadlineTimer deadline(250);
    // Blocks the calling thread, for about 250 ms when no answer comes; the property is read at
    // least once.
    do {
        if (auto answered = readExtents(c, id, extents))
            return answered;
        QThread::msleep(5);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

bool framesGoUntold(QWidget& window)
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return false;
    const xcb_window_t root = rootOf(c, xcb_window_t(window.winId()));
    return root != XCB_WINDOW_NONE && !supports(c, root, internAtom(c, "_NET_REQUEST_FRAME_EXTENTS"))
        && !supports(c, root, internAtom(c, "_NET_FRAME_EXTENTS"));
}

std::optional<QMargins> foreseeFrameExtents(QWidget& window)
{
    const std::optional<QMargins> extents = askFrameExtents(window);
    xcb_connection_t* c = x11Connection();
    // On a visible window the property describes the frame in place, so it is left there.
    if (extents && c && !window.isVisible()) {
        xcb_delete_property(c, xcb_window_t(window.winId()), internAtom(c, "_NET_FRAME_EXTENTS"));
        xcb_flush(c);
    }
    return extents;
}

std::optional<QRect> drawnFrame(const QWidget& window)
{
    return drawnFrameOf(window.internalWinId());
}

std::optional<QRect> drawnFrameOf(quintptr windowId)
{
    xcb_connection_t* c = x11Connection();
    const auto id = xcb_window_t(windowId);
    if (!c || id == XCB_WINDOW_NONE)
        return std::nullopt;
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    if (!geometry)
        return std::nullopt;
    const xcb_window_t root = geometry->root;
    const QSize size(geometry->width, geometry->height);
    std::free(geometry);

    if (const auto extents = readExtents(c, id, internAtom(c, "_NET_FRAME_EXTENTS"))) {
        xcb_translate_coordinates_reply_t* origin =
            xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr);
        if (!origin)
            return std::nullopt;
        const QRect client(QPoint(origin->dst_x, origin->dst_y), size);
        std::free(origin);
        return client.marginsAdded(*extents);
    }
    // A window manager that publishes no extents: its frame is the window's
    // ancestor just below the root; with none, the window is its own frame.
    xcb_window_t outer = id;
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, outer), nullptr);
        if (!tree)
            return std::nullopt;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE)
            break;
        outer = parent;
    }
    geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, outer), nullptr);
    if (!geometry)
        return std::nullopt;
    const int border = geometry->border_width;
    const QRect frame(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
    std::free(geometry);
    return frame;
}

} // namespace tempovane
