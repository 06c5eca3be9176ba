// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/countdown_bus.h"

#include "core/stored_countdown.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QTimeZone>

namespace tempovane {
namespace {

const QString ObjectPath = QStringLiteral("/org/example/Tempovane/Countdown");
const QString Interface = QStringLiteral("org.example.Tempovane.Countdown");
constexpr int CallTimeoutMs = 5000;

} // namespace

QString countdownBusName(const QString& prefix, const QString& settingsFile, const QString& profile)
{
    // The folder as the file system names it, so that two spellings of one
    // path give one name; the file itself may not exist yet.
    const QFileInfo file(settingsFile);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    const QString path = (folder.isEmpty() ? file.absolutePath() : folder) + u'/' + file.fileName();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(path.toUtf8());
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(profile.toCaseFolded().toUtf8());
    // An element of a bus name must not start with a digit.
    return prefix + QStringLiteral(".Countdown.c") + QString::fromLatin1(hash.result().toHex().left(32));
}

CountdownBus::CountdownBus(QString busName, QObject* parent) : QObject(parent), m_busName(std::move(busName)) {}

CountdownBus::~CountdownBus()
{
    if (!m_registered)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(m_busName);
    bus.unregisterObject(ObjectPath);
}

CountdownBus::Claim CountdownBus::claim()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return Claim::NoBus;
    // Offered before the name is taken, so that a start that finds the name
    // finds the calls too.
    if (!bus.registerObject(ObjectPath, this, QDBusConnection::ExportScriptableSlots))
        return Claim::NoBus;
    m_registered = true;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
        m_busName, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid())
        return Claim::NoBus;
    if (reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return Claim::Owned;
    bus.unregisterObject(ObjectPath);
    m_registered = false;
    return Claim::OwnedElsewhere;
}

bool CountdownBus::handOver(const std::optional<QDateTime>& until,
                            const std::optional<std::chrono::seconds>& duration) const
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const auto call = [&](const QString& method, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(m_busName, ObjectPath, Interface, method);
        message.setArguments(arguments);
        return bus.call(message, QDBus::Block, CallTimeoutMs).type() == QDBusMessage::ReplyMessage;
    };
    if (duration && !call(QStringLiteral("CountFor"), {qlonglong(duration->count())}))
        return false;
    if (!duration && until && !call(QStringLiteral("CountTo"), {instantText(*until, QTimeZone::utc())}))
        return false;
    return call(QStringLiteral("Raise"), {});
}

void CountdownBus::Raise()
{
    if (whenRaised)
        whenRaised();
}

void CountdownBus::CountTo(const QString& instant)
{
    const std::optional<QDateTime> parsed = parseInstantText(instant);
    if (parsed && whenCountingTo)
        whenCountingTo(*parsed);
}

void CountdownBus::CountFor(qlonglong seconds)
{
    if (seconds > 0 && whenCountingFor)
        whenCountingFor(std::chrono::seconds(seconds));
}

} // namespace tempovane
