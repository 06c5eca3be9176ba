#pragma once

#include <QObject>
#include <chrono>

class QSocketNotifier;

namespace tempovane {

// Turns SIGTERM and SIGINT, as a session sends at logout, into a signal in
// the message loop, so the program can close its window the ordinary way and
// keep what it saves on closing.
class TerminationRequest : public QObject {
    Q_OBJECT
public:
    explicit TerminationRequest(QObject* parent = nullptr);
    ~TerminationRequest() override;

    // Once a request has come, the process ends after at most this long,
    // whatever it is doing then (waiting on a lock, say), with the status of
    // a process ended by that signal. Files are only ever replaced whole, so
    // no half-written file stays behind.
    void setDeadline(std::chrono::milliseconds deadline);

signals:
    void requested();

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tempovane
