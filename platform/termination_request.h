#pragma once

#include <QObject>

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

signals:
    void requested();

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tempovane
