/*
 * Joins strings into the settings key path of a profile.
 */
#include "ui/countdown_choice.h"

namespace tempovane {

QString settingsKeyPath(const QString& profile)
{
    const QString main = QStringLiteral("Software\\Brackenlume\\Tempovane");
    // Profile "work" yields main plus \Profiles\work.
    return profile.isEmpty() ? main : main + QStringLiteral("\\Profiles\\") + profile;
}

} // namespace tempovane
