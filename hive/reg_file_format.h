#pragma once

#include "core/registry.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <map>
#include <variant>
#include <vector>

namespace tempovane {

// An empty name is the key's default value, written "@".
struct NamedValue {
    QString name;
    RegistryValue value;
};

struct HiveKey {
    QString path;  // relative to HKEY_CURRENT_USER; empty for the root
    QList<NamedValue> values;
};

// Orders key paths as a tree (a key's subkeys right after it), ignoring case.
struct KeyPathLess {
    bool operator()(const QString& a, const QString& b) const;
};

bool sameRegistryName(const QString& a, const QString& b);

// Empty (the root) or backslash-separated non-empty names that the text
// format can carry: no NUL, no line breaks, no unpaired surrogates.
bool isValidKeyPath(const QString& path);
bool isValidValueName(const QString& name);

// The keys and values of the current user's part, as held in memory.
// Callers pass valid key paths and value names.
class HiveData {
public:
    bool hasKey(const QString& path) const;
    // Adds the key and any missing parents; false when it already existed.
    // Existing keys keep the case they were made with.
    bool addKey(const QString& path);
    const RegistryValue* findValue(const QString& path, const QString& name) const;
    // False when the key does not exist. A value already there keeps its name's case.
    bool setValue(const QString& path, const QString& name, const RegistryValue& value);
    // Tree order; the root only when it holds values.
    std::vector<const HiveKey*> keys() const;

private:
    HiveKey* findKey(const QString& path);
    std::map<QString, HiveKey, KeyPathLess> m_keys;
};

struct RegFileError {
    int line = 0;  // 1-based
    QString reason;
};

inline constexpr char RegFileHeader[] = "Windows Registry Editor Version 5.00";

std::variant<HiveData, RegFileError> parseRegFile(const QByteArray& text);
QByteArray serialiseRegFile(const HiveData& data);

} // namespace tempovane
