// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/zero_choice.h"

#include "core/app_error.h"
#include "core/settings_store.h"

#include <QCoreApplication>

#include <tuple>

namespace tempovane {
namespace {

// Keeps what a countdown does at zero as three values of a settings section, and lays command-line
// options over a choice. Reading puts the default in place of a damaged switch and hands its
// message back with the choice. Both writers end in writeZeroOptions, which saves just the parts
// that are set.
const QString SoundName = QStringLiteral("sound");
const QString CommandName = QStringLiteral("command");
const QString RepeatName = QStringLiteral("repeat");

// Blanks around the digit are ignored, and a blank text counts as absent. Other texts throw, with
// a message that names the default the caller falls back to.
bool readSwitch(SettingsStore& store, const QString& section, const QString& name, bool defaultValue)
{
    const QString text = store.LoadText(section, name, QString()).trimmed();
    if (text.isEmpty())
        return defaultValue;
    if (text == u'0' || text == u'1')
        return text == u'1';
    throw AppError(QCoreApplication::translate("ZeroChoice",
                                               "The countdown's value '%1' holds '%2', which is neither 1 (on) nor "
                                               "0 (off); the countdown takes it as %3 until it is set again")
                       .arg(name, text,
                            defaultValue ? QCoreApplication::translate("ZeroChoice", "on")
                                         : QCoreApplication::translate("ZeroChoice", "off")));
}

} // namespace

ZeroChoice withOptions(ZeroChoice choice, const ZeroOptions& options)
{
    choice.sound = options.sound.value_or(choice.sound);
    // A given but empty command replaces the stored one, which turns the command off; only an
    // option that was not given keeps it.
    choice.command = options.command.value_or(choice.command);
    choice.repeat = options.repeat.value_or(choice.repeat);
    return choice;
}

StoredZeroChoice readZeroChoice(SettingsStore& store, const QString& section)
{
    const ZeroChoice defaults;
    StoredZeroChoice stored;
    ZeroChoice& choice = stored.choice;
    choice.command = store.LoadText(section, CommandName, QString()).trimmed();
    for (auto [name, value, defaultValue] : {std::tuple{SoundName, &choice.sound, defaults.sound},
                                             std::tuple{RepeatName, &choice.repeat, defaults.repeat}}) {
        try {
            *value = readSwitch(store, section, name, defaultValue);
        } catch (const AppError& error) {
            *value = defaultValue;
            // Only the first message is kept: with both switches damaged, the one about 'sound' is
            // reported, though both get their defaults.
            if (!stored.damage)
                stored.damage = error.message();
        }
    }
    return stored;
}

void writeZeroChoice(SettingsStore& store, const QString& section, const ZeroChoice& choice)
{
    // Setting all three options makes the shared writer save the whole choice, so no earlier value
    // stays behind.
    writeZeroOptions(store, section, {choice.sound, choice.command, choice.repeat});
}

void writeZeroOptions(SettingsStore& store, const QString& section, const ZeroOptions& options)
{
    if (options.sound)
        store.SaveNumber(section, SoundName, *options.sound ? 1 : 0);
    if (options.command)
        store.SaveText(section, CommandName, *options.command);
    if (options.repeat)
        store.SaveNumber(section, RepeatName, *options.repeat ? 1 : 0);
}

} // namespace tempovane
