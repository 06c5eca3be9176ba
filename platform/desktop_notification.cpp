/*
 * Packs a summary and a body into one Notify call on the session bus, along with the application
 * name, icon and desktop entry kept since construction, and posts it without blocking on the
 * reply.
 */
#include "platform/desktop_notification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QStringList>
#include <QVariantMap>

namespace tempovane {

DesktopNotification::DesktopNotification(QString applicationName, QString icon, QString desktopEntry)
    : m_applicationName(std::move(applicationName)), m_icon(std::move(icon)), m_desktopEntry(std::move(desktopEntry))
{
}

void DesktopNotification::send(const QString& summary, const QString& body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The notification specification types urgency as a byte, where 1 is normal; a plain int would
    // go over the bus as a 32-bit integer instead.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), m_desktopEntry},
                            {QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}};
    // No notification replaced (0); the server's own display time (-1).
    call << m_applicationName << 0u << m_icon << summary << body << QStringList() << hints << -1;
    bus.asyncCall(call);
}

} // namespace tempovane
