// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace tempovane {

// The session bus's well-known name of one countdown of one settings file:
// the prefix, then a digest of the file's path and the countdown's name
// (folded, as names that differ only in case are one countdown), so that any
// name and path give a valid bus name.
QString countdownBusName(const QString& prefix, const QString& settingsFile, const QString& profile);

// Keeps a countdown to one window on the session bus: the first start owns
// its name, and later starts hand what they were given to it.
class CountdownBus : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.Tempovane.Countdown")
public:
    explicit CountdownBus(QString busName, QObject* parent = nullptr);
    ~CountdownBus() override;

    enum class Claim { Owned, OwnedElsewhere, NoBus };
    // Offers the calls below and asks for the name.
    Claim claim();

    // Asks the owner of the name to come forward, first counting to an
    // instant (in UTC) or for a duration when given; false when nobody answered.
    bool handOver(const std::optional<QDateTime>& until, const std::optional<std::chrono::seconds>& duration) const;

    // What the calls do in the process that owns the name.
    std::function<void()> whenRaised;
    std::function<void(const QDateTime& instant)> whenCountingTo;
    std::function<void(std::chrono::seconds length)> whenCountingFor;

public slots:
    Q_SCRIPTABLE void Raise();
    Q_SCRIPTABLE void CountTo(const QString& instant);
    Q_SCRIPTABLE void CountFor(qlonglong seconds);

private:
    QString m_busName;
    bool m_registered = false;
};

} // namespace tempovane
