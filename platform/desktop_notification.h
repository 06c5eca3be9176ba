#pragma once

#include <QString>

namespace tempovane {

// A message to the user from the desktop, outside the program's windows.
class DesktopNotice {
public:
    virtual ~DesktopNotice() = default;
    virtual void send(const QString& summary, const QString& body) = 0;
};

// Through the freedesktop notification service on the session bus. The bus
// is opened at the first message, not before; without a bus or a service
// the message is dropped, unreported, and the program does not wait for
// the service's answer.
class DesktopNotification : public DesktopNotice {
public:
    explicit DesktopNotification(QString applicationName, QString icon, QString desktopEntry);
    void send(const QString& summary, const QString& body) override;

private:
    QString m_applicationName;
    QString m_icon;
    QString m_desktopEntry;
};

} // namespace tempovane
