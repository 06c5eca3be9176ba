// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/registry.h"
#include "hive/reg_file_text.h"
#include "hive/value_list.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tempovane {

// What the registry allows: a key at most this many levels below its hive,
// each name at most this long.
inline constexpr qsizetype MaxKeyDepth = 512;
inline constexpr qsizetype MaxKeyNameLength = 255;

struct HiveKey {
    ValueList values;
    QStringList linesBefore;  // between the key line and its first value
    // A key line that cannot be read and the lines under it, which followed
    // this key in the file: written after all of its values, new ones too,
    // so that they stay where they stood and take in none of them.
    QStringList linesBelowValues;
    // The key exactly as the file had it, from its key line on, while nothing
    // in it has changed since: written back as it stands, in the form it
    // was read in. Held as the file's bytes, not as text, at half the cost.
    struct Source {
        QByteArray bytes;
        RegFileForm form;
    };
    std::optional<Source> source;
};

// Orders key paths as a tree (a key's subkeys right after it), ignoring case.
struct KeyPathLess {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const;
};

bool sameRegistryName(QStringView a, QStringView b);

// Empty (the root) or backslash-separated non-empty names that the text
// format can carry (no NUL, no line breaks, no unpaired surrogates) and the
// registry allows (see the limits above).
bool isValidKeyPath(const QString& path);
bool isValidValueName(const QString& name);

// The keys and values of the current user's part, as held in memory: the
// keys by their paths, in tree order. A key that only a deeper key line
// names is held by nothing but that path, so that a key many levels down
// costs memory and time in proportion to its path, not to its path times
// its depth. Callers pass valid key paths and value names.
class HiveData {
    // A key's entry: what it holds, and what encode made of it while it has
    // not changed since.
    struct Node {
        HiveKey key;
        mutable QByteArray encoded;
        mutable std::optional<RegFileForm> encodedIn;
        int blocks = 0;  // the key's own runs of lines in the file read
        void changed()
        {
            key.source.reset();
            encodedIn.reset();
        }
    };

public:
    // A key found once and then changed line by line, as a reader does.
    // Valid until the key is removed.
    class KeyHandle {
    public:
        KeyHandle() = default;
        explicit operator bool() const { return m_node != nullptr; }

    private:
        friend class HiveData;
        explicit KeyHandle(Node* node) : m_node(node) {}
        Node* m_node = nullptr;
    };

    HiveData();
    HiveData(const HiveData& other);
    HiveData& operator=(const HiveData& other);
    HiveData(HiveData&&) noexcept;
    HiveData& operator=(HiveData&&) noexcept;
    ~HiveData();

    bool hasKey(const QString& path) const;
    // Adds the key and any missing parents; false when it already existed.
    // Existing keys keep the case they were made with.
    bool addKey(const QString& path);
    // The key of a key line read from a file, added as addKey does; the
    // parents it adds are only implied by it and are not written as keys of
    // their own while they hold nothing and have subkeys.
    KeyHandle addKeyLine(const QString& path);
    const RegistryValue* findValue(const QString& path, const QString& name) const;
    bool hasValue(KeyHandle key, const QString& name) const;
    // False when the key does not exist. A value already there keeps its
    // name's case and what stood around it.
    bool setValue(const QString& path, const QString& name, const RegistryValue& value);
    void setValue(KeyHandle key, const QString& name, const RegistryValue& value);
    // The names of the key's subkeys; none when it is absent.
    QStringList subkeyNames(const QString& path) const;
    // Removes the key with all its subkeys; the root stays.
    void removeKey(const QString& path);
    // The lines that followed the value go to the value before it.
    void removeValue(const QString& path, const QString& name);
    void removeValue(KeyHandle key, const QString& name);

    // What the file had around the key's values: the comment on a value's
    // line, lines after the last value (or after the key line when it has
    // none yet), and the key's text as it was read.
    void setComment(KeyHandle key, const QString& name, const QString& comment);
    void appendLines(KeyHandle key, const QStringList& lines);
    void appendLinesBelowValues(KeyHandle key, const QStringList& lines);
    // The end of a key's lines read from a file: the only ones of the key
    // are its source, unless what they say is not what they write (a
    // deletion among them). A key written twice is written anew.
    void endKeyBlock(KeyHandle key, std::optional<HiveKey::Source> source);

    // The keys a file states, in tree order: every key but those only
    // implied by a subkey, and the root only when it holds something or
    // its key line was read.
    struct StatedKey {
        QString path;  // relative to HKEY_CURRENT_USER; empty for the root
        const HiveKey* key;
    };
    std::vector<StatedKey> keys() const;
    // Those keys as encode writes them in the form, after what out holds. A
    // key changed since it was read, and not since it was last encoded,
    // costs a copy, so that changing one value of a large hive does not
    // write every value out anew.
    using KeyEncoder = std::function<QByteArray(const QString& path, const HiveKey&, const RegFileForm&)>;
    void appendEncodedKeys(QByteArray& out, const RegFileForm& form, const KeyEncoder& encode) const;

private:
    Node* findNode(const QString& path) const;
    // The key's own entry, made where it is only implied or missing.
    Node* keyNode(const QString& path);
    // Every key a file states, in tree order, with its path.
    template <typename Visit>
    void walk(const Visit& visit) const;

    // The path with the case of the keys already on its way.
    QString casedLike(const QString& path) const;

    // The root is there in every hive; only a file's key line states it.
    mutable Node m_root;
    bool m_rootStated = false;
    mutable std::map<QString, Node, KeyPathLess> m_keys;  // every key but the root
};

} // namespace tempovane
