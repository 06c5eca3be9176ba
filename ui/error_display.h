// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

class QMessageBox;

namespace tempovane {

class ApplicationTitle;

// Where every failure of a handler or sequence ends: a message box with the
// stop icon and one OK button, captioned with the application title, that
// disables the program's windows while it is up (the timer goes on).
class ErrorDisplay {
public:
    explicit ErrorDisplay(const ApplicationTitle& title);
    virtual ~ErrorDisplay() = default;

    // A full stop is added unless the last character already sorts at or below '.'.
    static QString withFullStop(const QString& message);

    virtual void show(const QString& message);

    // Called as each failure is shown, before its box.
    void whenShowing(std::function<void()> callback) { m_showing = std::move(callback); }

    // For the end of the session: from now on nothing waits for a click. A
    // box that is up closes, and its message and every later one go to the
    // standard error stream.
    void stopWaitingForClicks();

    // Runs a handler; a failure ends it and is shown here.
    void guard(const std::function<void()>& handler);
    // Runs a handler; a failure ends it and its message is returned, to be
    // shown later.
    static std::optional<QString> failureOf(const std::function<void()>& handler);

    // A slot that runs one of a window's handlers under guard().
    template <typename Window>
    auto guarded(Window* window, void (Window::*handler)())
    {
        return [this, window, handler] { guard([window, handler] { (window->*handler)(); }); };
    }

private:
    const ApplicationTitle& m_title;
    QList<QPointer<QMessageBox>> m_openBoxes;
    bool m_stopped = false;
    std::function<void()> m_showing;
};

} // namespace tempovane
