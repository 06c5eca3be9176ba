#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tempovane {

// What the command line chose for this window: the instant it counts down
// to (--until, --for), and the profile that keeps its settings apart.
struct CountdownChoice {
    std::optional<QDateTime> target;  // in UTC; nothing: the fixed instant
    QString profile;                  // empty: the main key
};

// The key that holds a profile's settings: its "data" section and its
// placement values. Without a profile, the program's main key.
QString settingsKeyPath(const QString& profile);

} // namespace tempovane
