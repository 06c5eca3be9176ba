// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace tempovane {

class Clock;
class Countdowns;
class ErrorDisplay;
class TForm1;

// The window's context menu and the keys of its items: "New countdown…"
// and "Countdowns" everywhere; in a countdown's own window also
// "Change countdown…", a duration's Pause or Resume, Restart and Add 1
// minute, "Start at login" and "Delete countdown…".
class CountdownMenu : public QObject {
    Q_OBJECT
public:
    CountdownMenu(TForm1& window, Countdowns& countdowns, const Clock& clock, ErrorDisplay& errors);

    void fill(QMenu& menu);

    void newCountdownClick();
    void changeCountdownClick();
    void startAtLoginClick(bool start);
    void deleteCountdownClick();

private:
    void showActions();
    QAction* addAction(const QString& text, const QKeySequence& key, void (CountdownMenu::*handler)());

    TForm1& m_window;
    Countdowns& m_countdowns;
    const Clock& m_clock;
    ErrorDisplay& m_errors;
    QAction* m_new = nullptr;
    QAction* m_pause = nullptr;
    QAction* m_restart = nullptr;
    QAction* m_addMinute = nullptr;
    QAction* m_change = nullptr;
    QAction* m_startAtLogin = nullptr;
    QAction* m_delete = nullptr;
};

} // namespace tempovane
