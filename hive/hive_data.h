#pragma once

#include "core/registry.h"
#include "hive/reg_file_text.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace tempovane {

// An empty name is the key's default value, written "@". A value read from a
// file keeps what stood around it there: the comment after it on its line
// (" ; note", with the blanks before it) and the comment, blank and
// unreadable lines that followed it, so that they are written back where they
// stood.
struct NamedValue {
    QString name;
    RegistryValue value;
    QString comment;
    QStringList linesAfter;
};

struct HiveKey {
    QString path;  // relative to HKEY_CURRENT_USER; empty for the root
    QList<NamedValue> values;
    QStringList linesBefore;  // between the key line and its first value
    // The key exactly as the file had it, from its key line on, while nothing
    // in it has changed since: written back as it stands.
    std::optional<QStringList> sourceLines;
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
    // False when the key does not exist. A value already there keeps its
    // name's case and what stood around it.
    bool setValue(const QString& path, const QString& name, const RegistryValue& value);
    // Removes the key with all its subkeys; the root stays.
    void removeKey(const QString& path);
    // The lines that followed the value go to the value before it.
    void removeValue(const QString& path, const QString& name);

    // What the file had around the key's values: the comment on a value's
    // line, lines after the last value (or after the key line when it has
    // none yet), and the key's text as it was read.
    void setComment(const QString& path, const QString& name, const QString& comment);
    void appendLines(const QString& path, const QStringList& lines);
    void setSourceLines(const QString& path, const QStringList& lines);

    // Tree order; the root only when it holds values.
    std::vector<const HiveKey*> keys() const;
    // The keys as encode writes them in the form. A key that has not changed
    // since it was last encoded costs a copy, so that changing one value of a
    // large hive does not write every value out anew.
    using KeyEncoder = std::function<QByteArray(const HiveKey&, const RegFileForm&)>;
    QByteArray encodedKeys(const RegFileForm& form, const KeyEncoder& encode) const;

private:
    // A key with its values found by their case-folded names, and the text
    // it was last encoded as.
    struct IndexedKey {
        HiveKey key;
        QHash<QString, qsizetype> positions;
        mutable QByteArray encoded;
        mutable std::optional<RegFileForm> encodedIn;

        void changed();
    };
    IndexedKey* findKey(const QString& path);
    const IndexedKey* findKey(const QString& path) const;
    std::map<QString, IndexedKey, KeyPathLess> m_keys;
};

} // namespace tempovane
