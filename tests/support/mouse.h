// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace tempovane {

// Delivers a left-button mouse event the way the window system does: to the
// window, which finds the widget under the pointer and moves the focus on a press.
inline void sendToWindow(QWidget& window, QEvent::Type type, QPoint pos)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, window.mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(window.windowHandle(), &event);
}

inline void clickAt(QWidget& window, QPoint pos)
{
    sendToWindow(window, QEvent::MouseButtonPress, pos);
    sendToWindow(window, QEvent::MouseButtonRelease, pos);
}

// A double-click arrives as a click, then a double-click event and a release.
inline void doubleClickAt(QWidget& window, QPoint pos)
{
    clickAt(window, pos);
    sendToWindow(window, QEvent::MouseButtonDblClick, pos);
    sendToWindow(window, QEvent::MouseButtonRelease, pos);
}

inline QPoint centreIn(QWidget& window, QWidget& widget)
{
    return widget.mapTo(&window, widget.rect().center());
}

inline void clickOn(QWidget& window, QWidget& widget)
{
    clickAt(window, centreIn(window, widget));
}

inline void doubleClickOn(QWidget& window, QWidget& widget)
{
    doubleClickAt(window, centreIn(window, widget));
}

} // namespace tempovane
