// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/registry.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace tempovane {

// Text and number values in sections (subkeys) of one registry key. A store
// lives for one load or save sequence: constructing it opens the key,
// creating it and its parents; Close closes it. Its changes are stored
// together at Close. Failures are thrown as AppError with the message the
// user reads.
class SettingsStore {
public:
    SettingsStore(Registry& registry, const QString& keyPath);
    // A store not closed (a step of the sequence failed) still stores the
    // values saved before that step; a failure then goes unreported, as the
    // step's own failure already is.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // defaultValue when the section or the value is absent; empty text when the
    // value holds no bytes; text up to the first NUL of a string value.
    QString LoadText(const QString& section, const QString& name, const QString& defaultValue);
    // The stored text as an integer ("0x" counts as "$"); defaultValue when
    // absent or when the text does not convert.
    std::int32_t LoadNumber(const QString& section, const QString& name, std::int32_t defaultValue);
    void SaveText(const QString& section, const QString& name, const QString& value);
    void SaveNumber(const QString& section, const QString& name, std::int32_t number);
    // Stores the sequence's values. Storage that refuses them fails with the
    // message of the sequence's first save, the step that could not be made,
    // followed by what failed where storage names it ("Failed to set data
    // for 'title': /path: No space left on device"), or with storage's own
    // message where it says what the user can do.
    void Close();

private:
    QString sectionPath(const QString& section) const;
    std::optional<QString> readText(const QString& section, const QString& name);

    Registry& m_registry;
    QString m_keyPath;
    bool m_open = true;
    QString m_firstSaveFailure;  // what a refused first save reads
};

// A text value read without a store: it opens no key, so that a look into
// keys this program does not own (another window's countdown, which that
// window may delete meanwhile) leaves nothing behind for the next save to
// create. Nothing when the key or the value is absent; empty text when the
// value holds no bytes; a value of another type throws AppError, as in a
// store.
std::optional<QString> readStoredText(Registry& registry, const QString& keyPath, const QString& name);

} // namespace tempovane
