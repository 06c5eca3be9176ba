// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/event_sound.h"

#include "platform/xsettings.h"

#include <canberra.h>

namespace tempovane {

CanberraEventSound::CanberraEventSound(QString eventId, QString description, QString applicationName,
                                       QString applicationId, QString iconName)
    : m_eventId(std::move(eventId))
    , m_description(std::move(description))
    , m_applicationName(std::move(applicationName))
    , m_applicationId(std::move(applicationId))
    , m_iconName(std::move(iconName))
{
}

CanberraEventSound::~CanberraEventSound()
{
    if (m_context)
        ca_context_destroy(m_context);
}

// The context connects to the sound server once, at the first need; a
// server that is not there is asked again the next time.
bool CanberraEventSound::open()
{
    if (m_context)
        return true;
    if (ca_context_create(&m_context) != CA_SUCCESS) {
        m_context = nullptr;
        return false;
    }
    ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, m_applicationName.toUtf8().constData(),
                            CA_PROP_APPLICATION_ID, m_applicationId.toUtf8().constData(),
                            CA_PROP_APPLICATION_ICON_NAME, m_iconName.toUtf8().constData(), nullptr);
    if (ca_context_open(m_context) != CA_SUCCESS) {
        ca_context_destroy(m_context);
        m_context = nullptr;
        return false;
    }
    return true;
}

// The desktop's sound theme and its switch for event sounds, read anew each
// time: the user may change them while the countdown runs. What the desktop
// does not say is libcanberra's default: the freedesktop theme, sounds on.
void CanberraEventSound::followDesktop()
{
    const DesktopSoundSettings desktop = desktopSoundSettings();
    ca_context_change_props(m_context, CA_PROP_CANBERRA_XDG_THEME_NAME,
                            desktop.themeName.value_or(QStringLiteral("freedesktop")).toUtf8().constData(),
                            CA_PROP_CANBERRA_ENABLE, desktop.enabled.value_or(true) ? "1" : "0", nullptr);
}

void CanberraEventSound::prepare()
{
    // The server keeps the decoded sound, so the play at zero needs no disk
    // or decoder; a server that cannot keep samples plays it from the file.
    if (!open())
        return;
    followDesktop();
    ca_context_cache(m_context, CA_PROP_EVENT_ID, m_eventId.toUtf8().constData(), nullptr);
}

void CanberraEventSound::play()
{
    if (!open())
        return;
    followDesktop();
    // Played apart from the program: the call returns at once, and a sound
    // the server or the theme lacks is simply not heard.
    const int played =
        ca_context_play(m_context, 0, CA_PROP_EVENT_ID, m_eventId.toUtf8().constData(), CA_PROP_EVENT_DESCRIPTION,
                        m_description.toUtf8().constData(), CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
    // A server that went away (restarted, say) is connected to anew at the
    // next zero; sounds turned off or missing are no reason to.
    if (played != CA_SUCCESS && played != CA_ERROR_DISABLED && played != CA_ERROR_NOTFOUND) {
        ca_context_destroy(m_context);
        m_context = nullptr;
    }
}

} // namespace tempovane
