// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/click_tracker.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRect>

#include <utility>

namespace tempovane {

// Tells a left click from the end of a double-click: isDoubleClick sets a flag, and the release
// that follows uses it up, so releaseIsClick must see the release events in order.
bool ClickTracker::releaseIsClick(const QMouseEvent& release, const QRect& area)
{
    const bool endsDoubleClick = std::exchange(m_inDoubleClick, false);
    return release.button() == Qt::LeftButton && !endsDoubleClick && area.contains(release.position().toPoint());
}

bool ClickTracker::isDoubleClick(const QMouseEvent& doubleClick)
{
    m_inDoubleClick = doubleClick.button() == Qt::LeftButton;
    return m_inDoubleClick;
}

bool isLinkPressKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The keypad's Enter arrives with KeypadModifier, so that one is let through.
        return event.modifiers() == Qt::NoModifier || event.modifiers() == Qt::KeypadModifier;
    default:
        return false;
    }
}

} // namespace tempovane
