#pragma once

#include "core/registry.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace tempovane {

// Text and number values in sections (subkeys) of one registry key. A store
// lives for one load or save sequence: constructing it opens the key,
// creating it and its parents; destroying it closes it. Failures are thrown
// as AppError with the message the user reads.
class SettingsStore {
public:
    SettingsStore(Registry& registry, const QString& keyPath);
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

private:
    QString sectionPath(const QString& section) const;
    std::optional<QString> readText(const QString& section, const QString& name);

    Registry& m_registry;
    QString m_keyPath;
};

} // namespace tempovane
