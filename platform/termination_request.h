// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <chrono>

class QSocketNotifier;

namespace tempovane {

// Turns SIGTERM, SIGHUP and SIGINT, as a session sends at logout or a
// terminal when it closes, into a signal in the message loop, so the program
// can close its window the ordinary way and keep what it saves on closing;
// a close that gets that far ends the program with status 0, as any
// ordinary close does. A signal ignored when the program started (SIGHUP
// under nohup, SIGINT in a background job of a shell script) stays ignored.
class TerminationRequest : public QObject {
    Q_OBJECT
public:
    explicit TerminationRequest(QObject* parent = nullptr);
    ~TerminationRequest() override;

    // Once a request has come, the process ends after at most this long,
    // whatever it is doing then (waiting on a lock, say): the signal is
    // raised again with its default action, so the process ends as one ended
    // by that signal (a shell reports 128 plus its number: 143 for SIGTERM).
    // Files are only ever replaced whole, so no half-written file stays behind.
    void setDeadline(std::chrono::milliseconds deadline);

signals:
    void requested();

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tempovane
