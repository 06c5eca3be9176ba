// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/desktop_notification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace tempovane {
namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QString RestartKey = QStringLiteral("restart");
const QString DefaultKey = QStringLiteral("default");
constexpr int CloseTimeoutMs = 200;

QDBusMessage methodCall(const QString& method)
{
    return QDBusMessage::createMethodCall(Service, Path, Interface, method);
}

// Calls `then` with the answer once it comes, without waiting for it.
template <typename Reply, typename Then>
void whenAnswered(QObject* context, const QDBusPendingCall& call, Then then)
{
    auto* watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, then] {
        then(Reply(*watcher));
        watcher->deleteLater();
    });
}

} // namespace

DesktopNotification::DesktopNotification(QString applicationName, QString icon, QString desktopEntry)
    : m_applicationName(std::move(applicationName)), m_icon(std::move(icon)), m_desktopEntry(std::move(desktopEntry))
{
}

DesktopNotification::~DesktopNotification()
{
    listen(false);
    // Its actions would answer nobody once the program has ended. Waited
    // for a moment at most: the end of a session does not wait on a server.
    if (m_shownId != 0) {
        QDBusMessage close = methodCall(QStringLiteral("CloseNotification"));
        close << m_shownId;
        QDBusConnection::sessionBus().call(close, QDBus::Block, CloseTimeoutMs);
    }
}

QStringList DesktopNotification::actionsFor(const QStringList& capabilities, bool restartable)
{
    if (!capabilities.contains(QLatin1String("actions")))
        return {};
    // The default action is the click on the notice itself; its label is
    // shown only by servers that list the actions.
    QStringList actions{DefaultKey, tr("Show")};
    if (restartable)
        actions << RestartKey << tr("Restart");
    return actions;
}

void DesktopNotification::send(const QString& summary, const QString& body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // The actions depend on what this server offers, asked anew each time:
    // the desktop's server may have been replaced since the last notice.
    const bool restartable = bool(m_responses.restart);
    whenAnswered<QDBusPendingReply<QStringList>>(
        this, bus.asyncCall(methodCall(QStringLiteral("GetCapabilities"))),
        [this, summary, body, restartable](const QDBusPendingReply<QStringList>& reply) {
            notify(summary, body, reply.isValid() ? actionsFor(reply.value(), restartable) : QStringList());
        });
}

void DesktopNotification::notify(const QString& summary, const QString& body, const QStringList& actions)
{
    QDBusMessage call = methodCall(QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), m_desktopEntry},
                            {QStringLiteral("urgency"), QVariant::fromValue(uchar(1))},
                            {QStringLiteral("suppress-sound"), true}};
    // Replaces the notice still showing, if any; stays until dismissed (0).
    call << m_applicationName << m_shownId << m_icon << summary << body << actions << hints << 0;
    whenAnswered<QDBusPendingReply<uint>>(this, QDBusConnection::sessionBus().asyncCall(call),
                                          [this](const QDBusPendingReply<uint>& reply) {
                                              if (!reply.isValid())
                                                  return;
                                              m_shownId = reply.value();
                                              listen(true);
                                          });
}

void DesktopNotification::listen(bool on)
{
    if (on == m_listening)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (on) {
        bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                    SLOT(actionInvoked(uint, QString)));
        bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                    SLOT(notificationClosed(uint, uint)));
    } else {
        bus.disconnect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                       SLOT(actionInvoked(uint, QString)));
        bus.disconnect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                       SLOT(notificationClosed(uint, uint)));
    }
    m_listening = on;
}

void DesktopNotification::actionInvoked(uint id, const QString& key)
{
    if (id != m_shownId || id == 0)
        return;
    if (key == RestartKey && m_responses.restart)
        m_responses.restart();
    else if (key == DefaultKey && m_responses.bringForward)
        m_responses.bringForward();
    // The notice has done its work; servers that keep a notice after its
    // action would leave one that speaks of a zero already dealt with.
    QDBusMessage close = methodCall(QStringLiteral("CloseNotification"));
    close << id;
    QDBusConnection::sessionBus().asyncCall(close);
}

void DesktopNotification::notificationClosed(uint id, uint)
{
    if (id != m_shownId || id == 0)
        return;
    m_shownId = 0;
    listen(false);
}

} // namespace tempovane
