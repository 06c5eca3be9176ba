#include "hive/hive_data.h"

#include <QStringView>

namespace tempovane {

namespace {

// The backslash ranks below every other character so that a key's subkeys
// sort straight after it, before its siblings.
uint nameRank(QChar c)
{
    return c == u'\\' ? 0u : uint(c.toCaseFolded().unicode()) + 1u;
}

bool hasUnpairedSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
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

QString foldedName(const QString& name)
{
    QString folded = name;
    for (QChar& c : folded)
        c = c.toCaseFolded();
    return folded;
}

// Below path, or path itself.
bool isWithin(const QString& candidate, const QString& path)
{
    return candidate.size() >= path.size() && sameRegistryName(candidate.left(path.size()), path)
        && (candidate.size() == path.size() || candidate[path.size()] == u'\\');
}

} // namespace

bool KeyPathLess::operator()(const QString& a, const QString& b) const
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const uint ra = nameRank(a[i]);
        const uint rb = nameRank(b[i]);
        if (ra != rb)
            return ra < rb;
    }
    return a.size() < b.size();
}

bool sameRegistryName(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (nameRank(a[i]) != nameRank(b[i]))
            return false;
    }
    return true;
}

bool isValidKeyPath(const QString& path)
{
    if (path.isEmpty())
        return true;
    for (QStringView name : QStringView(path).split(u'\\')) {
        if (name.isEmpty() || !fitsOnOneLine(name))
            return false;
    }
    return true;
}

bool isValidValueName(const QString& name)
{
    return fitsOnOneLine(name);
}

void HiveData::IndexedKey::changed()
{
    key.sourceLines.reset();
    encodedIn.reset();
}

bool HiveData::hasKey(const QString& path) const
{
    return path.isEmpty() || m_keys.contains(path);
}

bool HiveData::addKey(const QString& path)
{
    if (path.isEmpty())
        return false;
    bool added = false;
    QString parent;
    for (const QString& name : path.split(u'\\')) {
        const QString candidate = parent.isEmpty() ? name : parent + u'\\' + name;
        auto it = m_keys.find(candidate);
        if (it == m_keys.end()) {
            it = m_keys.emplace(candidate, IndexedKey{HiveKey{candidate, {}, {}, {}}, {}, {}, {}}).first;
            added = true;
        }
        parent = it->second.key.path;
    }
    return added;
}

HiveData::IndexedKey* HiveData::findKey(const QString& path)
{
    if (path.isEmpty())
        return &m_keys.try_emplace(path).first->second;
    const auto it = m_keys.find(path);
    return it == m_keys.end() ? nullptr : &it->second;
}

const HiveData::IndexedKey* HiveData::findKey(const QString& path) const
{
    const auto it = m_keys.find(path);
    return it == m_keys.end() ? nullptr : &it->second;
}

const RegistryValue* HiveData::findValue(const QString& path, const QString& name) const
{
    const IndexedKey* key = findKey(path);
    if (!key)
        return nullptr;
    const auto position = key->positions.constFind(foldedName(name));
    return position == key->positions.cend() ? nullptr : &key->key.values[*position].value;
}

bool HiveData::setValue(const QString& path, const QString& name, const RegistryValue& value)
{
    IndexedKey* key = findKey(path);
    if (!key)
        return false;
    const QString folded = foldedName(name);
    key->changed();
    if (const auto position = key->positions.constFind(folded); position != key->positions.cend()) {
        key->key.values[*position].value = value;
        return true;
    }
    key->positions.insert(folded, key->key.values.size());
    key->key.values.append(NamedValue{name, value, {}, {}});
    return true;
}

void HiveData::removeKey(const QString& path)
{
    if (path.isEmpty())
        return;
    auto it = m_keys.find(path);
    while (it != m_keys.end() && isWithin(it->first, path))
        it = m_keys.erase(it);
}

void HiveData::removeValue(const QString& path, const QString& name)
{
    IndexedKey* key = findKey(path);
    if (!key)
        return;
    const auto position = key->positions.constFind(foldedName(name));
    if (position == key->positions.cend())
        return;
    key->changed();
    const qsizetype removed = *position;
    key->positions.erase(position);
    QList<NamedValue>& values = key->key.values;
    QStringList& before = removed > 0 ? values[removed - 1].linesAfter : key->key.linesBefore;
    before += values[removed].linesAfter;
    values.removeAt(removed);
    for (qsizetype i = removed; i < values.size(); ++i)
        key->positions[foldedName(values[i].name)] = i;
}

void HiveData::setComment(const QString& path, const QString& name, const QString& comment)
{
    IndexedKey* key = findKey(path);
    if (!key)
        return;
    if (const auto position = key->positions.constFind(foldedName(name)); position != key->positions.cend()) {
        key->changed();
        key->key.values[*position].comment = comment;
    }
}

void HiveData::appendLines(const QString& path, const QStringList& lines)
{
    IndexedKey* key = findKey(path);
    if (!key || lines.isEmpty())
        return;
    key->changed();
    (key->key.values.isEmpty() ? key->key.linesBefore : key->key.values.last().linesAfter) += lines;
}

void HiveData::setSourceLines(const QString& path, const QStringList& lines)
{
    if (IndexedKey* key = findKey(path)) {
        key->encodedIn.reset();
        key->key.sourceLines = lines;
    }
}

std::vector<const HiveKey*> HiveData::keys() const
{
    std::vector<const HiveKey*> result;
    result.reserve(m_keys.size());
    for (const auto& [path, entry] : m_keys) {
        if (!path.isEmpty() || !entry.key.values.isEmpty())
            result.push_back(&entry.key);
    }
    return result;
}

QByteArray HiveData::encodedKeys(const RegFileForm& form, const KeyEncoder& encode) const
{
    std::vector<const IndexedKey*> written;
    qsizetype size = 0;
    for (const auto& [path, entry] : m_keys) {
        if (path.isEmpty() && entry.key.values.isEmpty())
            continue;
        if (entry.encodedIn != form) {
            entry.encoded = encode(entry.key, form);
            entry.encodedIn = form;
        }
        written.push_back(&entry);
        size += entry.encoded.size();
    }
    QByteArray out;
    out.reserve(size);
    for (const IndexedKey* entry : written)
        out += entry->encoded;
    return out;
}

} // namespace tempovane
