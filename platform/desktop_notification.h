// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace tempovane {

// What the user can do from a notice, where the notification server offers
// actions: start the countdown again (only where it can be), or click the
// notice to come to the window it speaks for.
struct NoticeResponses {
    std::function<void()> restart;  // empty: no "Restart"
    std::function<void()> bringForward;
};

// A message to the user from the desktop, outside the program's windows.
class DesktopNotice {
public:
    virtual ~DesktopNotice() = default;
    virtual void send(const QString& summary, const QString& body) = 0;
    // The responses of the notices sent from now on.
    virtual void setResponses(NoticeResponses responses) { (void)responses; }
};

// Through the freedesktop notification service on the session bus. The bus
// is opened at the first message, not before; without a bus or a service
// the message is dropped, unreported, and the program does not wait for
// the service's answers. A notice stays until the user dismisses it, or
// until the program ends; a new one takes the place of one still showing. It asks the server to play no
// sound of its own, the program's being the one heard at zero.
class DesktopNotification : public QObject, public DesktopNotice {
    Q_OBJECT
public:
    explicit DesktopNotification(QString applicationName, QString icon, QString desktopEntry);
    ~DesktopNotification() override;

    void send(const QString& summary, const QString& body) override;
    void setResponses(NoticeResponses responses) override { m_responses = std::move(responses); }

    // The action keys and labels to offer, as the Notify call takes them,
    // for a server with these capabilities.
    static QStringList actionsFor(const QStringList& capabilities, bool restartable);

    // Whether the signals of the server's notices are being listened for:
    // only while one of the program's notices is showing.
    bool isListening() const { return m_listening; }

private slots:
    void actionInvoked(uint id, const QString& key);
    void notificationClosed(uint id, uint reason);

private:
    void notify(const QString& summary, const QString& body, const QStringList& actions);
    void listen(bool on);

    QString m_applicationName;
    QString m_icon;
    QString m_desktopEntry;
    NoticeResponses m_responses;
    uint m_shownId = 0;  // 0: none of the program's notices is showing
    bool m_listening = false;
};

} // namespace tempovane
