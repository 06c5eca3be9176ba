// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QTimer>

class QWidget;

namespace tempovane {

// Whether something on the display will minimise a window asked to start
// minimised: a window manager on X11 (with none, the window would be shown
// but believe itself minimised); on other platforms that is theirs to say.
bool windowManagerPresent(QWidget& window);

// A window manager that starts at about the moment a window is first shown,
// as happens when both are in a session's autostart, may take the window's
// map request and never act on it: Openbox reads it into its queue while it
// starts up and then waits for the next event before looking there, so the
// window stays unmapped for good. Once the window is shown, this checks that
// it reached the screen (mapped, or taken over by a window manager) and asks
// again, less and less often, until it has; and starts over whenever a
// window manager starts or replaces another.
class MapRequestRetry : public QObject, public QAbstractNativeEventFilter {
public:
    explicit MapRequestRetry(QWidget& window);

    // After each showing of the window.
    void watch();

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void check();

    QWidget& m_window;
    QTimer m_timer;
    int m_nextInterval = 0;
    unsigned m_windowManagerCheck = 0;
};

} // namespace tempovane
