// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

struct ca_context;

namespace tempovane {

// An event sound of the desktop's sound theme, played when something
// happens rather than as music.
class EventSound {
public:
    virtual ~EventSound() = default;
    // Readies the sound ahead of its first playing, so that it starts at once.
    virtual void prepare() {}
    virtual void play() = 0;
};

// A freedesktop sound-theme event played through libcanberra, which finds
// it in the user's sound theme and hands it to the desktop's sound server.
// The theme, and whether event sounds play at all, are the desktop's
// settings (XSETTINGS). Without a server, or without the sound, nothing is
// heard and nothing is said: a missing sound is no fault of the countdown.
class CanberraEventSound : public EventSound {
public:
    // eventId names the theme's sound ("alarm-clock-elapsed"); the
    // description is what a sound mixer shows for it.
    CanberraEventSound(QString eventId, QString description, QString applicationName, QString applicationId,
                       QString iconName);
    ~CanberraEventSound() override;
    CanberraEventSound(const CanberraEventSound&) = delete;
    CanberraEventSound& operator=(const CanberraEventSound&) = delete;

    void prepare() override;
    void play() override;

private:
    bool open();
    void followDesktop();

    QString m_eventId;
    QString m_description;
    QString m_applicationName;
    QString m_applicationId;
    QString m_iconName;
    ca_context* m_context = nullptr;
};

} // namespace tempovane
