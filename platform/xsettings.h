// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tempovane {

// The desktop's settings as an XSETTINGS manager (the settings daemon of
// GNOME, Xfce, MATE, or xsettingsd) publishes them on the X display: from
// the value of _XSETTINGS_SETTINGS, its integers as int and its strings as
// QString (colours are left out). Nothing for a value that is cut short or
// otherwise not in that form.
std::optional<QVariantMap> parseXSettings(const QByteArray& value);

// What the desktop says of event sounds: the sound theme's name
// (Net/SoundThemeName) and whether event sounds play (Net/EnableEventSounds);
// each nothing where it does not say.
struct DesktopSoundSettings {
    std::optional<QString> themeName;
    std::optional<bool> enabled;
    bool operator==(const DesktopSoundSettings&) const = default;
};
DesktopSoundSettings soundSettingsOf(const QVariantMap& settings);

// Those of the X display the program runs on; nothing said without X11 or
// without a settings manager.
DesktopSoundSettings desktopSoundSettings();

} // namespace tempovane
