// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/stored_countdown.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace tempovane {

class Registry;
struct CountdownForm;

// Where a new countdown's window goes: its outer frame in the screen's
// pixels, for the resolution of the screen it was chosen on.
struct WindowPlace {
    QRect frame;
    int pixelsPerInch = 96;
};

// A countdown the settings file keeps: its profile's name and its title.
struct SavedCountdown {
    QString name;
    QString title;
    bool operator==(const SavedCountdown&) const = default;
};

// Opens a countdown's window in a process of the program's own.
class CountdownStarter {
public:
    virtual ~CountdownStarter() = default;
    virtual void start(const QString& profile) = 0;
};

// Runs this program again with --profile NAME.
class ProgramStarter : public CountdownStarter {
public:
    void start(const QString& profile) override;
};

// A profile name for a new countdown's title: the title with what a key
// name cannot hold replaced, cut to a name's length, and numbered where a
// countdown (in any case) has it already.
QString profileNameFor(const QString& title, const QStringList& taken);

// The countdowns of the user's own: made from the countdown dialog, listed,
// opened, started at login and deleted. The durations last chosen are kept
// for the dialog, newest first.
class Countdowns {
public:
    Countdowns(Registry& registry, CountdownStarter& starter, QString autostartFolder, QString program);

    // By title, in the order the user's language sorts them.
    QList<SavedCountdown> saved();
    QList<std::chrono::seconds> recentDurations();

    // Keeps a new countdown with its frame's place on the screen and starts
    // its window; returns its name.
    QString make(const CountdownForm& form, const QDateTime& now, const std::optional<WindowPlace>& place);
    // A countdown changed in its own window: the title and its login entry;
    // a new duration is remembered.
    void change(const QString& name, const CountdownForm& form, bool newDuration);
    void open(const QString& name);
    // The key and the login entry.
    void remove(const QString& name);
    bool startsAtLogin(const QString& name) const;
    void setStartAtLogin(const QString& name, const QString& title, bool start);

    static QString keyPath(const QString& name);

private:
    void remember(std::chrono::seconds length);

    Registry& m_registry;
    CountdownStarter& m_starter;
    QString m_autostartFolder;
    QString m_program;
};

// The program's command name for a login entry: "tempovane" where that is
// the program the search path finds, else the program's own path.
QString programCommand();

} // namespace tempovane
