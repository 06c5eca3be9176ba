// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/settings_store.h"

#include "core/integer_text.h"

#include <QCoreApplication>

namespace tempovane {
namespace {

// The words the user knows, with what failed beneath them.
QString withCause(const QString& failure, const RegistryWriteError& error)
{
    return error.cause().isEmpty() ? failure : failure + QStringLiteral(": ") + error.cause();
}

// TextToInteger knows only "$" as the mark of hexadecimal, so "0x1F" is handed on as "$1F". A bare
// "0x" is left alone and does not convert.
QString withHexPrefixAsDollar(const QString& text)
{
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X'))
        return u'$' + text.mid(2);
    return text;
}

} // namespace

SettingsStore::SettingsStore(Registry& registry, const QString& keyPath)
    : m_registry(registry), m_keyPath(keyPath)
{
    // Every beginChanges here is matched by exactly one endChanges, made by Close, by the
    // destructor or by the handler below.
    m_registry.beginChanges();
    // A key that cannot be created is not reported here: loads then find
    // nothing and give their defaults, and a save reports its own failure.
    try {
        m_registry.openKey(m_keyPath);
    } catch (const RegistryWriteError&) {
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the pair has to
        // be ended here.
        m_registry.endChanges();
        throw;
    }
}

SettingsStore::~SettingsStore()
{
    // After Close the pair has already been ended; ending it again could close an outer pair that
    // is still in use.
    if (!m_open)
        return;
    // An exception that left a destructor would end the program.
    try {
        m_registry.endChanges();
    } catch (...) {
    }
}

void SettingsStore::Close()
{
    if (!m_open)
        return;
    // Cleared before endChanges, so that when it throws the destructor does not end the pair a
    // second time.
    m_open = false;
    try {
        // RegistryStorageError derives from RegistryWriteError, so its handler must stand first
        // for storage's own message to reach the user unchanged.
        m_registry.endChanges();
    } catch (const RegistryStorageError& error) {
        throw AppError(error.message());
    } catch (const RegistryWriteError& error) {
        // The text is empty when the sequence made no save; a refusal then concerns no value of
        // the caller's and is not reported.
        if (!m_firstSaveFailure.isEmpty())
            throw AppError(withCause(m_firstSaveFailure, error));
    }
}

QString SettingsStore::sectionPath(const QString& section) const
{
    // An empty section means the store's own key, and an empty key path leaves the section alone,
    // so no stray backslash gets into the path.
    if (section.isEmpty())
        return m_keyPath;
    if (m_keyPath.isEmpty())
        return section;
    return m_keyPath + u'\\' + section;
}

std::optional<QString> readStoredText(Registry& registry, const QString& keyPath, const QString& name)
{
    const std::optional<RegistryValue> value = registry.readValue(keyPath, name);
    if (!value)
        return std::nullopt;
    // Tested before the type, so a value without bytes reads as empty text even if it is, say,
    // RegBinary.
    if (value->data.isEmpty())
        return QString();
    if (value->type != RegString && value->type != RegExpandString)
        //: %1 is the name of a stored setting, such as fontsize
        throw AppError(QCoreApplication::translate("SettingsStore", "Invalid data type for '%1'").arg(name));
    return registryStringText(value->data);
}

std::optional<QString> SettingsStore::readText(const QString& section, const QString& name)
{
    return readStoredText(m_registry, sectionPath(section), name);
}

QString SettingsStore::LoadText(const QString& section, const QString& name, const QString& defaultValue)
{
    return readText(section, name).value_or(defaultValue);
}

std::int32_t SettingsStore::LoadNumber(const QString& section, const QString& name, std::int32_t defaultValue)
{
    const std::optional<QString> text = readText(section, name);
    if (!text)
        return defaultValue;
    // "0x10" becomes "$10" and loads as 16. Text that does not convert gives the default, but a
    // value of the wrong type has already thrown in readText.
    return TextToInteger(withHexPrefixAsDollar(*text)).value_or(defaultValue);
}

void SettingsStore::SaveText(const QString& section, const QString& name, const QString& value)
{
    const QString path = sectionPath(section);
    //: %1 is the name of a stored setting, such as fontsize
    const QString setFailure = QCoreApplication::translate("SettingsStore", "Failed to set data for '%1'").arg(name);
    // writeString needs an existing key, so a missing section is created first, with a failure
    // message of its own.
    if (!m_registry.keyExists(path)) {
        //: %1 is the name of a group of stored settings, such as data
        const QString createFailure = QCoreApplication::translate("SettingsStore", "Failed to create key %1").arg(section);
        // Noted before the attempt, because storage that holds changes back may refuse them only
        // in Close, which then needs the words of the first save.
        if (m_firstSaveFailure.isEmpty())
            m_firstSaveFailure = createFailure;
        try {
            m_registry.createKey(path);
        } catch (const RegistryWriteError& error) {
            throw AppError(withCause(createFailure, error));
        }
    }
    // Stays as it is if an earlier save, or the key creation just above, has already set it.
    if (m_firstSaveFailure.isEmpty())
        m_firstSaveFailure = setFailure;
    try {
        m_registry.writeString(path, name, value);
    } catch (const RegistryWriteError& error) {
        throw AppError(withCause(setFailure, error));
    }
}

void SettingsStore::SaveNumber(const QString& section, const QString& name, std::int32_t number)
{
    // Stored as decimal text, which LoadNumber reads back over the whole 32-bit range, negative
    // numbers included.
    SaveText(section, name, QString::number(number));
}

} // namespace tempovane
