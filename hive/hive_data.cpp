// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/hive_data.h"

namespace tempovane {

namespace {

// The backslash ranks below every other character so that a key's subkeys
// sort straight after it, before its siblings.
uint nameRank(QChar c)
{
    const char16_t unit = c.unicode();
    if (unit == u'\\')
        return 0u;
    // Most names are ASCII, which folds without a look-up.
    if (unit < 0x80)
        return uint(unit >= u'A' && unit <= u'Z' ? unit + 32 : unit) + 1u;
    return uint(c.toCaseFolded().unicode()) + 1u;
}

bool hasUnpairedSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A complete pair is stepped over whole, or its low half would be taken for a lone one on
        // the next turn.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (text[i].isSurrogate()) {
            return true;
        }
    }
    return false;
}

bool fitsOnOneLine(QStringView name)
{
    for (QChar c : name) {
        if (c == u'\0' || c == u'\n' || c == u'\r')
            return false;
    }
    return !hasUnpairedSurrogate(name);
}

} // namespace

namespace {

// Below path (a subkey at any depth), not path itself.
bool isBelow(QStringView candidate, QStringView path)
{
    if (path.isEmpty())
        return !candidate.isEmpty();
    return candidate.size() > path.size() && candidate[path.size()] == u'\\'
        && sameRegistryName(candidate.first(path.size()), path);
}

QStringView parentOf(QStringView path)
{
    const qsizetype at = path.lastIndexOf(u'\\');
    return at < 0 ? QStringView() : path.first(at);
}

// How many characters of path name, key for key, the same keys as the
// start of other: up to a backslash, or the whole of path.
qsizetype sharedKeys(QStringView path, QStringView other)
{
    qsizetype shared = 0;
    for (qsizetype i = 0;; ++i) {
        const bool pathEnds = i == path.size() || path[i] == u'\\';
        const bool otherEnds = i == other.size() || other[i] == u'\\';
        if (pathEnds && otherEnds)
            shared = i;
        if (i == path.size() || i == other.size() || pathEnds != otherEnds
            || (!pathEnds && !sameRegistryName(path.sliced(i, 1), other.sliced(i, 1))))
            return shared;
    }
}

} // namespace

bool KeyPathLess::operator()(QStringView a, QStringView b) const
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (a[i] == b[i])
            continue;
        const uint ra = nameRank(a[i]);
        const uint rb = nameRank(b[i]);
        if (ra != rb)
            return ra < rb;
    }
    return a.size() < b.size();
}

bool sameRegistryName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && nameRank(a[i]) != nameRank(b[i]))
            return false;
    }
    return true;
}

bool isValidKeyPath(const QString& path)
{
    if (path.isEmpty())
        return true;
    qsizetype depth = 0;
    for (QStringView name : QStringView(path).split(u'\\')) {
        // Counts names, so 512 levels pass and the 513th fails.
        if (++depth > MaxKeyDepth || name.isEmpty() || name.size() > MaxKeyNameLength || !fitsOnOneLine(name))
            return false;
    }
    return true;
}

bool isValidValueName(const QString& name)
{
    return fitsOnOneLine(name);
}

HiveData::HiveData() = default;
HiveData::HiveData(const HiveData& other) = default;
HiveData& HiveData::operator=(const HiveData& other) = default;
HiveData::HiveData(HiveData&&) noexcept = default;
HiveData& HiveData::operator=(HiveData&&) noexcept = default;
HiveData::~HiveData() = default;

HiveData::Node* HiveData::findNode(const QString& path) const
{
    if (path.isEmpty())
        return &m_root;
    const auto it = m_keys.find(path);
    return it == m_keys.end() ? nullptr : &it->second;
}

bool HiveData::hasKey(const QString& path) const
{
    if (path.isEmpty() || m_keys.contains(path))
        return true;
    // A key that only a deeper key line names: its subkeys sort right after it.
    const auto below = m_keys.lower_bound(path);
    return below != m_keys.end() && isBelow(below->first, path);
}

QString HiveData::casedLike(const QString& path) const
{
    // The keys that share the most of the path sort right beside it.
    const auto after = m_keys.lower_bound(path);
    qsizetype shared = 0;
    QStringView model;
    for (auto it : {after, after == m_keys.begin() ? m_keys.end() : std::prev(after)}) {
        if (it == m_keys.end())
            continue;
        if (const qsizetype length = sharedKeys(path, it->first); length > shared) {
            shared = length;
            model = it->first;
        }
    }
    return shared == 0 ? path : model.first(shared).toString().append(QStringView(path).sliced(shared));
}

HiveData::Node* HiveData::keyNode(const QString& path)
{
    if (path.isEmpty())
        return &m_root;
    if (const auto it = m_keys.find(path); it != m_keys.end())
        return &it->second;
    return &m_keys.try_emplace(casedLike(path)).first->second;
}

bool HiveData::addKey(const QString& path)
{
    // Every key on the way is one of its own, written as such.
    const bool added = !hasKey(path);
    const QString cased = casedLike(path);
    for (QStringView at = cased; !at.isEmpty(); at = parentOf(at))
        m_keys.try_emplace(at.toString());
    return added;
}

HiveData::KeyHandle HiveData::addKeyLine(const QString& path)
{
    // The parents are only implied: held by nothing but the key's path.
    if (path.isEmpty())
        m_rootStated = true;
    return KeyHandle(keyNode(path));
}

const RegistryValue* HiveData::findValue(const QString& path, const QString& name) const
{
    const Node* node = findNode(path);
    if (!node)
        return nullptr;
    const NamedValue* entry = node->key.values.find(name);
    return entry ? &entry->value : nullptr;
}

bool HiveData::hasValue(KeyHandle key, const QString& name) const
{
    return key.m_node->key.values.find(name) != nullptr;
}

bool HiveData::setValue(const QString& path, const QString& name, const RegistryValue& value)
{
    if (!hasKey(path))
        return false;
    setValue(KeyHandle(keyNode(path)), name, value);
    return true;
}

void HiveData::setValue(KeyHandle key, const QString& name, const RegistryValue& value)
{
    key.m_node->changed();
    key.m_node->key.values.set(name, value);
}

QStringList HiveData::subkeyNames(const QString& path) const
{
    // A key's subkeys, those only deeper keys imply among them, sort straight
    // after it, each with everything below it before the next.
    QStringList names;
    const qsizetype start = path.isEmpty() ? 0 : path.size() + 1;
    for (auto it = path.isEmpty() ? m_keys.begin() : m_keys.upper_bound(path);
         it != m_keys.end() && isBelow(it->first, path); ++it) {
        const QStringView below = QStringView(it->first).sliced(start);
        const qsizetype end = below.indexOf(u'\\');
        const QStringView name = end < 0 ? below : below.first(end);
        if (names.isEmpty() || !sameRegistryName(names.last(), name))
            names.append(name.toString());
    }
    return names;
}

void HiveData::removeKey(const QString& path)
{
    if (path.isEmpty())
        return;
    auto it = m_keys.lower_bound(path);
    while (it != m_keys.end() && (sameRegistryName(it->first, path) || isBelow(it->first, path)))
        it = m_keys.erase(it);
    // Its parent stays, as a key of its own once nothing implies it.
    const QString parent = parentOf(path).toString();
    if (!parent.isEmpty() && !hasKey(parent))
        m_keys.try_emplace(casedLike(parent));
}

void HiveData::removeValue(const QString& path, const QString& name)
{
    if (Node* node = findNode(path))
        removeValue(KeyHandle(node), name);
}

void HiveData::removeValue(KeyHandle key, const QString& name)
{
    // A name that is not there leaves the remembered text in place.
    if (key.m_node->key.values.remove(name, key.m_node->key.linesBefore))
        key.m_node->changed();
}

void HiveData::setComment(KeyHandle key, const QString& name, const QString& comment)
{
    if (NamedValue* entry = key.m_node->key.values.find(name)) {
        key.m_node->changed();
        entry->comment = comment;
    }
}

void HiveData::appendLines(KeyHandle key, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    key.m_node->changed();
    HiveKey& hiveKey = key.m_node->key;
    // What stands last at the time of the call gets the lines, so a reader has to add values and
    // lines in the file's order.
    NamedValue* last = hiveKey.values.last();
    (last ? last->linesAfter : hiveKey.linesBefore) += lines;
}

void HiveData::appendLinesBelowValues(KeyHandle key, const QStringList& lines)
{
    key.m_node->changed();
    key.m_node->key.linesBelowValues += lines;
}

void HiveData::endKeyBlock(KeyHandle key, std::optional<HiveKey::Source> source)
{
    Node& node = *key.m_node;
    node.encodedIn.reset();
    if (++node.blocks > 1 || !source) {
        node.key.source.reset();
        return;
    }
    node.key.source = std::move(source);
    node.key.source->bytes.squeeze();
}

template <typename Visit>
void HiveData::walk(const Visit& visit) const
{
    if (m_rootStated || !m_root.key.values.isEmpty())
        visit(QString(), m_root);
    for (const auto& [path, node] : m_keys)
        visit(path, node);
}

std::vector<HiveData::StatedKey> HiveData::keys() const
{
    std::vector<StatedKey> result;
    result.reserve(m_keys.size() + 1);
    walk([&](const QString& at, const Node& node) { result.push_back({at, &node.key}); });
    return result;
}

void HiveData::appendEncodedKeys(QByteArray& out, const RegFileForm& form, const KeyEncoder& encode) const
{
    walk([&](const QString& at, const Node& node) {
        // A key as the file had it costs no more to encode again than to
        // copy, and keeping its bytes would hold the file twice.
        if (node.key.source) {
            out += encode(at, node.key, form);
            return;
        }
        if (node.encodedIn != form) {
            node.encoded = encode(at, node.key, form);
            node.encoded.squeeze();
            node.encodedIn = form;
        }
        out += node.encoded;
    });
}

} // namespace tempovane
