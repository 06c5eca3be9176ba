// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/registry.h"

#include <QStringList>
#include <map>
#include <optional>

namespace tempovane {

// A Registry held in memory, for tests. Key and value names compare without
// regard to case and keep the case they were first made with. It can be told
// to refuse every change (RegistryWriteError, as storage that cannot be
// written) or to fail every call with an AppError (as a damaged hive). The
// set-up and inspection helpers below the interface are never refused.
class MemoryRegistry : public Registry {
public:
    bool keyExists(const QString& keyPath) override
    {
        failIfBroken();
        return hasKey(keyPath);
    }

    void createKey(const QString& keyPath) override
    {
        failIfBroken();
        if (hasKey(keyPath))
            return;
        if (m_refuseWrites)
            throw RegistryWriteError(QStringLiteral("Cannot create key ") + keyPath + QStringLiteral(": writes refused"));
        addKey(keyPath);
        ++m_changeCount;
    }

    std::optional<RegistryValue> readValue(const QString& keyPath, const QString& name) override
    {
        failIfBroken();
        return value(keyPath, name);
    }

    void writeString(const QString& keyPath, const QString& name, const QString& text) override
    {
        failIfBroken();
        if (!hasKey(keyPath))
            throw RegistryWriteError(QStringLiteral("Cannot write to missing key ") + keyPath);
        if (m_refuseWrites)
            throw RegistryWriteError(QStringLiteral("Cannot write ") + name + QStringLiteral(": writes refused"));
        setValue(keyPath, name, {RegString, registryStringData(text)});
        ++m_changeCount;
    }

    QStringList subkeyNames(const QString& keyPath) override
    {
        failIfBroken();
        const QString path = normalPath(keyPath);
        if (!hasKey(path))
            return {};
        QStringList names;
        for (const auto& [folded, key] : m_keys) {
            const qsizetype cut = key.path.lastIndexOf(u'\\');
            const QString parent = cut < 0 ? QString() : key.path.left(cut);
            if (!key.path.isEmpty() && parent.toCaseFolded() == path.toCaseFolded())
                names.append(key.path.mid(cut + 1));
        }
        return names;
    }

    void deleteKey(const QString& keyPath) override
    {
        failIfBroken();
        const QString folded = normalPath(keyPath).toCaseFolded();
        if (!hasKey(folded))
            return;
        if (m_refuseWrites)
            throw RegistryWriteError(QStringLiteral("Cannot remove key ") + keyPath + QStringLiteral(": writes refused"));
        std::erase_if(m_keys, [&folded](const auto& entry) {
            return entry.first == folded || entry.first.startsWith(folded + u'\\');
        });
        ++m_changeCount;
    }

    // From now on createKey of a missing key and writeString throw RegistryWriteError.
    void refuseWrites(bool refuse = true) { m_refuseWrites = refuse; }
    // With a message, every call of the Registry interface throws AppError(message).
    void failEveryCallWith(std::optional<QString> message) { m_failure = std::move(message); }

    // Creates the key and its parents and sets the value, of any type and bytes.
    void setValue(const QString& keyPath, const QString& name, const RegistryValue& value)
    {
        Key& key = addKey(keyPath);
        auto [it, added] = key.values.try_emplace(name.toCaseFolded(), NamedValue{name, value});
        if (!added)
            it->second.value = value;
    }
    void setString(const QString& keyPath, const QString& name, const QString& text)
    {
        setValue(keyPath, name, {RegString, registryStringData(text)});
    }
    void setDword(const QString& keyPath, const QString& name, quint32 number)
    {
        QByteArray data;
        for (int shift = 0; shift < 32; shift += 8)
            data.append(char((number >> shift) & 0xff));
        setValue(keyPath, name, {RegDword, data});
    }

    bool hasKey(const QString& keyPath) const
    {
        const QString path = normalPath(keyPath);
        return path.isEmpty() || m_keys.count(path.toCaseFolded()) > 0;
    }
    std::optional<RegistryValue> value(const QString& keyPath, const QString& name) const
    {
        const auto key = m_keys.find(normalPath(keyPath).toCaseFolded());
        if (key == m_keys.end())
            return std::nullopt;
        const auto it = key->second.values.find(name.toCaseFolded());
        if (it == key->second.values.end())
            return std::nullopt;
        return it->second.value;
    }
    // The text of a plain or expandable string value up to its first NUL;
    // nothing when the value is absent or of another type.
    std::optional<QString> text(const QString& keyPath, const QString& name) const
    {
        const std::optional<RegistryValue> v = value(keyPath, name);
        if (!v || (v->type != RegString && v->type != RegExpandString))
            return std::nullopt;
        return registryStringText(v->data);
    }
    // The names of the values in a key, with the case they were made with.
    QStringList valueNames(const QString& keyPath) const
    {
        QStringList names;
        const auto key = m_keys.find(normalPath(keyPath).toCaseFolded());
        if (key != m_keys.end()) {
            for (const auto& entry : key->second.values)
                names.append(entry.second.name);
        }
        return names;
    }
    // Keys created by the interface plus string values it wrote.
    int changeCount() const { return m_changeCount; }

private:
    struct NamedValue {
        QString name;
        RegistryValue value;
    };
    struct Key {
        QString path;
        std::map<QString, NamedValue> values;
    };

    static QString normalPath(const QString& keyPath)
    {
        return keyPath.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
    }

    Key& addKey(const QString& keyPath)
    {
        // The root is the entry with the empty path.
        Key* key = &m_keys.try_emplace(QString(), Key{}).first->second;
        QString path;
        for (const QString& part : normalPath(keyPath).split(u'\\', Qt::SkipEmptyParts)) {
            path = path.isEmpty() ? part : path + u'\\' + part;
            key = &m_keys.try_emplace(path.toCaseFolded(), Key{path, {}}).first->second;
        }
        return *key;
    }

    void failIfBroken() const
    {
        if (m_failure)
            throw AppError(*m_failure);
    }

    std::map<QString, Key> m_keys;
    bool m_refuseWrites = false;
    std::optional<QString> m_failure;
    int m_changeCount = 0;
};

} // namespace tempovane
