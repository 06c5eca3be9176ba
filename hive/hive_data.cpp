#include "hive/hive_data.h"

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

} // namespace

struct HiveData::Node {
    QString name;
    Node* parent = nullptr;
    std::map<QString, std::unique_ptr<Node>, KeyPathLess> subkeys;
    HiveKey key;
    // Made only as the parent of a key that a file named; the root until a
    // file names it.
    bool implied = false;
    mutable QByteArray encoded;
    mutable std::optional<RegFileForm> encodedIn;

    void changed()
    {
        key.sourceLines.reset();
        encodedIn.reset();
    }

    bool stated() const { return !implied || !key.values.isEmpty() || (parent && subkeys.empty()); }

    std::unique_ptr<Node> copy(Node* newParent) const
    {
        auto node = std::make_unique<Node>();
        node->name = name;
        node->parent = newParent;
        node->key = key;
        node->implied = implied;
        node->encoded = encoded;
        node->encodedIn = encodedIn;
        for (const auto& [subName, subkey] : subkeys)
            node->subkeys.emplace(subName, subkey->copy(node.get()));
        return node;
    }

    // Tree order; path is the node's own, and grows and shrinks back as the
    // walk goes down and up, so that a deep tree costs no copies of paths.
    template <typename Visit>
    void walk(QString& path, const Visit& visit) const
    {
        if (stated())
            visit(path, *this);
        for (const auto& [subName, subkey] : subkeys) {
            const qsizetype length = path.size();
            if (parent)
                path += u'\\';
            path += subkey->name;
            subkey->walk(path, visit);
            path.truncate(length);
        }
    }
};

bool KeyPathLess::operator()(QStringView a, QStringView b) const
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

bool sameRegistryName(QStringView a, QStringView b)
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
    qsizetype depth = 0;
    for (QStringView name : QStringView(path).split(u'\\')) {
        if (++depth > MaxKeyDepth || name.isEmpty() || name.size() > MaxKeyNameLength || !fitsOnOneLine(name))
            return false;
    }
    return true;
}

bool isValidValueName(const QString& name)
{
    return fitsOnOneLine(name);
}

HiveData::HiveData()
    : m_root(std::make_unique<Node>())
{
    m_root->implied = true;
}

HiveData::HiveData(const HiveData& other)
    : m_root(other.m_root->copy(nullptr))
{
}

HiveData& HiveData::operator=(const HiveData& other)
{
    if (this != &other)
        m_root = other.m_root->copy(nullptr);
    return *this;
}

HiveData::HiveData(HiveData&& other) noexcept
    : HiveData()
{
    std::swap(m_root, other.m_root);
}

HiveData& HiveData::operator=(HiveData&& other) noexcept
{
    std::swap(m_root, other.m_root);
    return *this;
}

HiveData::~HiveData() = default;

HiveData::Node* HiveData::findNode(const QString& path) const
{
    Node* node = m_root.get();
    if (path.isEmpty())
        return node;
    for (QStringView name : QStringView(path).split(u'\\')) {
        const auto it = node->subkeys.find(name);
        if (it == node->subkeys.end())
            return nullptr;
        node = it->second.get();
    }
    return node;
}

HiveData::Node* HiveData::makeNode(const QString& path, bool impliedParents, bool& added)
{
    added = false;
    Node* node = m_root.get();
    const QList<QStringView> names = path.isEmpty() ? QList<QStringView>() : QStringView(path).split(u'\\');
    for (QStringView name : names) {
        auto it = node->subkeys.find(name);
        if (it == node->subkeys.end()) {
            auto subkey = std::make_unique<Node>();
            subkey->name = name.toString();
            subkey->parent = node;
            subkey->implied = impliedParents;
            it = node->subkeys.emplace(subkey->name, std::move(subkey)).first;
            added = true;
        } else if (!impliedParents) {
            it->second->implied = false;
        }
        node = it->second.get();
    }
    // The root is there in every hive; only a file's key line states it.
    if (node != m_root.get() || impliedParents)
        node->implied = false;
    return node;
}

bool HiveData::hasKey(const QString& path) const
{
    return findNode(path) != nullptr;
}

bool HiveData::addKey(const QString& path)
{
    bool added = false;
    makeNode(path, false, added);
    return added;
}

HiveData::KeyHandle HiveData::addKeyLine(const QString& path)
{
    bool added = false;
    return KeyHandle(makeNode(path, true, added));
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
    Node* node = findNode(path);
    if (node)
        setValue(KeyHandle(node), name, value);
    return node != nullptr;
}

void HiveData::setValue(KeyHandle key, const QString& name, const RegistryValue& value)
{
    key.m_node->changed();
    key.m_node->key.values.set(name, value);
}

QStringList HiveData::subkeyNames(const QString& path) const
{
    QStringList names;
    if (const Node* node = findNode(path)) {
        for (const auto& entry : node->subkeys)
            names.append(entry.second->name);
    }
    return names;
}

void HiveData::removeKey(const QString& path)
{
    Node* node = path.isEmpty() ? nullptr : findNode(path);
    if (!node)
        return;
    Node* parent = node->parent;
    parent->subkeys.erase(parent->subkeys.find(QStringView(node->name)));
}

void HiveData::removeValue(const QString& path, const QString& name)
{
    if (Node* node = findNode(path))
        removeValue(KeyHandle(node), name);
}

void HiveData::removeValue(KeyHandle key, const QString& name)
{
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
    NamedValue* last = hiveKey.values.last();
    (last ? last->linesAfter : hiveKey.linesBefore) += lines;
}

void HiveData::appendLinesBelowValues(KeyHandle key, const QStringList& lines)
{
    key.m_node->changed();
    key.m_node->key.linesBelowValues += lines;
}

void HiveData::setSourceLines(const QString& path, const QStringList& lines)
{
    if (Node* node = findNode(path)) {
        node->encodedIn.reset();
        node->key.sourceLines = lines;
    }
}

std::vector<HiveData::StatedKey> HiveData::keys() const
{
    std::vector<StatedKey> result;
    QString path;
    m_root->walk(path, [&](const QString& at, const Node& node) { result.push_back({at, &node.key}); });
    return result;
}

QByteArray HiveData::encodedKeys(const RegFileForm& form, const KeyEncoder& encode) const
{
    std::vector<const Node*> written;
    qsizetype size = 0;
    QString path;
    m_root->walk(path, [&](const QString& at, const Node& node) {
        if (node.encodedIn != form) {
            node.encoded = encode(at, node.key, form);
            node.encodedIn = form;
        }
        written.push_back(&node);
        size += node.encoded.size();
    });
    QByteArray out;
    out.reserve(size);
    for (const Node* node : written)
        out += node->encoded;
    return out;
}

} // namespace tempovane
