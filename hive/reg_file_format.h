#pragma once

#include "core/registry.h"
#include "hive/reg_file_text.h"

#include <QByteArray>
#include <QList>
#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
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
    // Removes the key with all its subkeys; the root stays.
    void removeKey(const QString& path);
    void removeValue(const QString& path, const QString& name);
    // Tree order; the root only when it holds values.
    std::vector<const HiveKey*> keys() const;
    // The keys as they are written in a file of that form. A key that has
    // not changed since it was last written costs a copy, so that changing
    // one value of a large hive does not write every value out anew.
    QByteArray encodedKeys(const RegFileForm& form) const;

private:
    // A key with its values found by their case-folded names, and the text
    // it was last written as.
    struct IndexedKey {
        HiveKey key;
        QHash<QString, qsizetype> positions;
        mutable QByteArray encoded;
        mutable std::optional<RegFileForm> encodedIn;
    };
    IndexedKey* findKey(const QString& path);
    const IndexedKey* findKey(const QString& path) const;
    std::map<QString, IndexedKey, KeyPathLess> m_keys;
};

// A whole file: the current user's keys, the keys of other hives as they
// were written (regedit imports them; this program leaves them alone), and
// the form the file is kept in.
struct RegFile {
    HiveData data;
    QList<QStringList> otherHives;  // each a key line with the lines below it
    RegFileForm form;
};

struct RegFileError {
    int line = 0;  // 1-based
    QString reason;
};

// Reads what regedit and common tools write: UTF-16LE or UTF-8, CRLF or LF,
// the current header or "REGEDIT4", "HKCU" for HKEY_CURRENT_USER, and key
// and value deletions, applied in the order they come.
std::variant<RegFile, RegFileError> parseRegFile(const QByteArray& bytes);
// Writes the current header in the file's form.
QByteArray serialiseRegFile(const RegFile& file);
QByteArray serialiseRegFile(const HiveData& data);

} // namespace tempovane
