// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/app_error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace tempovane {

// Value types as the registry numbers them.
enum RegistryType : quint32 {
    RegNone = 0,
    RegString = 1,        // UTF-16LE text, normally ending in a NUL
    RegExpandString = 2,  // as RegString
    RegBinary = 3,
    RegDword = 4,
    RegDwordBigEndian = 5,
    RegLink = 6,
    RegMultiString = 7,
    RegQword = 11,
};

struct RegistryValue {
    quint32 type = RegNone;
    QByteArray data;
    bool operator==(const RegistryValue&) const = default;
};

// The current user's part of the registry. Key paths are relative to it and
// use backslashes ("Software\\Brackenlume\\Tempovane"); key and value names
// compare without regard to case. Failures are thrown: RegistryWriteError when
// storage refuses a change, AppError for anything else (a damaged hive).
class Registry {
public:
    virtual ~Registry() = default;

    virtual bool keyExists(const QString& keyPath) = 0;
    // Creates the key and any missing parents; an existing key is left alone.
    virtual void createKey(const QString& keyPath) = 0;
    // Creates the key as createKey does, for a sequence that opens it to load
    // or save. Storage may hold the creation back until it stores a change
    // of its own, so that a load that finds everything it needs writes
    // nothing; reads see the key at once.
    virtual void openKey(const QString& keyPath) { createKey(keyPath); }
    // The value's type and bytes, or nothing when the key or the value is absent.
    virtual std::optional<RegistryValue> readValue(const QString& keyPath, const QString& name) = 0;
    // Writes a plain string (UTF-16LE with its terminating NUL) into an existing key.
    virtual void writeString(const QString& keyPath, const QString& name, const QString& text) = 0;
    // The names of a key's subkeys, in the case they were made with; none
    // when the key is absent.
    virtual QStringList subkeyNames(const QString& keyPath) = 0;
    // Removes a key with its values and subkeys; an absent key stays absent.
    virtual void deleteKey(const QString& keyPath) = 0;

    // Brackets the changes of one load or save sequence. Storage may hold
    // them back and make them together at the end, so that the sequence is
    // stored whole or not at all; reads in between see them. Pairs nest: the
    // outermost end makes the changes, and throws as a change would.
    virtual void beginChanges() {}
    virtual void endChanges() {}
};

class RegistryWriteError : public AppError {
public:
    explicit RegistryWriteError(const QString& message, QString cause = {})
        : AppError(message), m_cause(std::move(cause)) {}
    // What failed, for a caller's own words to name: "path: reason", or
    // empty where storage refused no system call.
    const QString& cause() const { return m_cause; }

private:
    QString m_cause;
};

// Storage that refuses a change for a reason the user can act on (a
// read-only file, a link into a missing folder): the message says what it is.
class RegistryStorageError : public RegistryWriteError {
public:
    using RegistryWriteError::RegistryWriteError;
};

// Storage that another program holds: the changes are kept, and stored
// once it lets go.
class RegistryBusyError : public RegistryStorageError {
public:
    using RegistryStorageError::RegistryStorageError;
};

// The bytes of a plain string value as the registry keeps them.
QByteArray registryStringData(const QString& text);

// The text of string data (UTF-16LE) up to its first NUL; a stray odd byte
// at the end is no character.
QString registryStringText(const QByteArray& data);

} // namespace tempovane
