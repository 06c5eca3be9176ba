// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

class QKeyEvent;
class QMouseEvent;
class QRect;

namespace tempovane {

// Tells clicks apart in a widget's mouse events: a left-button release inside
// the widget ends a click, except the release that ends a double-click, which
// belongs to the double-click.
class ClickTracker {
public:
    bool releaseIsClick(const QMouseEvent& release, const QRect& area);
    bool isDoubleClick(const QMouseEvent& doubleClick);

private:
    bool m_inDoubleClick = false;
};

// Whether a key presses a focused link: Enter, Return or Space.
bool isLinkPressKey(const QKeyEvent& event);

} // namespace tempovane
