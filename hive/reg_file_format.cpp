#include "hive/reg_file_format.h"

#include <QStringDecoder>
#include <QStringView>
#include <optional>

namespace tempovane {

namespace {

const QString RootKeyName = QStringLiteral("HKEY_CURRENT_USER");
constexpr qsizetype HexLineWidth = 80;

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

bool isControl(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7f && unit <= 0x9f);
}

// The text of a plain string value when quoting it in the file gives back
// exactly the same bytes; anything else has to be written as hex(1).
std::optional<QString> quotableText(const QByteArray& data)
{
    if (data.size() < 2 || data.size() % 2 != 0)
        return std::nullopt;
    const qsizetype units = data.size() / 2 - 1;
    QString text;
    text.reserve(units);
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t unit = char16_t(uchar(data[2 * i]) | (uchar(data[2 * i + 1]) << 8));
        if (unit == 0 || isControl(unit))
            return std::nullopt;
        text.append(QChar(unit));
    }
    if (data[data.size() - 2] != '\0' || data[data.size() - 1] != '\0')
        return std::nullopt;
    if (hasUnpairedSurrogate(text))
        return std::nullopt;
    return text;
}

QByteArray quoted(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (QChar c : text) {
        if (c == u'\\' || c == u'"')
            out += u'\\';
        out += c;
    }
    out += u'"';
    return out.toUtf8();
}

QByteArray hexLines(QByteArray line, const QByteArray& data)
{
    QByteArray out;
    for (qsizetype i = 0; i < data.size(); ++i) {
        QByteArray token = QByteArray::number(uchar(data[i]), 16).rightJustified(2, '0');
        if (i + 1 < data.size())
            token += ',';
        if (line.size() + token.size() + 1 > HexLineWidth) {
            out += line + "\\\n";
            line = "  ";
        }
        line += token;
    }
    return out + line + '\n';
}

QByteArray valueLines(const NamedValue& entry)
{
    const QByteArray head = (entry.name.isEmpty() ? QByteArray("@") : quoted(entry.name)) + '=';
    const RegistryValue& value = entry.value;
    switch (value.type) {
    case RegString:
        if (const auto text = quotableText(value.data))
            return head + quoted(*text) + '\n';
        break;
    case RegDword:
        if (value.data.size() == 4) {
            quint32 number = 0;
            for (int i = 3; i >= 0; --i)
                number = (number << 8) | uchar(value.data[i]);
            return head + "dword:" + QByteArray::number(number, 16).rightJustified(8, '0') + '\n';
        }
        break;
    case RegBinary:
        return hexLines(head + "hex:", value.data);
    default:
        break;
    }
    return hexLines(head + "hex(" + QByteArray::number(value.type, 16) + "):", value.data);
}

std::optional<quint32> hexNumber(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    quint32 number = 0;
    for (QChar c : digits) {
        const char16_t u = c.unicode();
        const int digit = u >= '0' && u <= '9' ? u - '0'
            : u >= 'a' && u <= 'f'             ? u - 'a' + 10
            : u >= 'A' && u <= 'F'             ? u - 'A' + 10
                                               : -1;
        if (digit < 0)
            return std::nullopt;
        number = (number << 4) | quint32(digit);
    }
    return number;
}

std::optional<QByteArray> hexBytes(QStringView text)
{
    QByteArray bytes;
    if (text.trimmed().isEmpty())
        return bytes;
    for (QStringView token : text.split(u',')) {
        token = token.trimmed();
        const auto byte = token.size() <= 2 ? hexNumber(token) : std::nullopt;
        if (!byte)
            return std::nullopt;
        bytes.append(char(*byte));
    }
    return bytes;
}

// Reads a quoted text starting at pos (which holds the opening quote) and
// moves pos past the closing quote. Only \\ and \" are escapes.
std::optional<QString> readQuoted(QStringView line, qsizetype& pos)
{
    QString text;
    for (qsizetype i = pos + 1; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'"') {
            pos = i + 1;
            return text;
        }
        if (c == u'\\') {
            if (i + 1 >= line.size() || (line[i + 1] != u'\\' && line[i + 1] != u'"'))
                return std::nullopt;
            ++i;
        }
        text += line[i];
    }
    return std::nullopt;
}

void skipBlanks(QStringView line, qsizetype& pos)
{
    while (pos < line.size() && (line[pos] == u' ' || line[pos] == u'\t'))
        ++pos;
}

class RegFileParser {
public:
    explicit RegFileParser(QStringList lines) : m_lines(std::move(lines)) {}

    std::variant<HiveData, RegFileError> run()
    {
        if (m_lines.isEmpty() || QStringView(m_lines.first()).trimmed() != QLatin1StringView(RegFileHeader))
            return fail(1, QStringLiteral("the first line is not \"%1\"").arg(QLatin1StringView(RegFileHeader)));
        for (m_index = 1; m_index < m_lines.size(); ++m_index) {
            const QStringView line = QStringView(m_lines[m_index]).trimmed();
            if (line.isEmpty() || line.startsWith(u';'))
                continue;
            std::optional<QString> problem;
            const int lineNumber = m_index + 1;
            if (line.startsWith(u'['))
                problem = readKey(line);
            else if (line.startsWith(u'"') || line.startsWith(u'@'))
                problem = readValue(line);
            else
                problem = QStringLiteral("a line that is neither a key, a value nor a comment");
            if (problem)
                return fail(lineNumber, *problem);
        }
        return std::move(m_data);
    }

private:
    static RegFileError fail(int line, const QString& reason) { return RegFileError{line, reason}; }

    std::optional<QString> readKey(QStringView line)
    {
        if (!line.endsWith(u']'))
            return QStringLiteral("a key line without its closing bracket");
        const QStringView inner = line.mid(1, line.size() - 2);
        if (inner.startsWith(u'-'))
            return QStringLiteral("a key deletion, which is not supported");
        if (inner.size() < RootKeyName.size()
            || inner.left(RootKeyName.size()).compare(RootKeyName, Qt::CaseInsensitive) != 0)
            return QStringLiteral("a key outside HKEY_CURRENT_USER");
        const QStringView below = inner.mid(RootKeyName.size());
        QString path;
        if (!below.isEmpty()) {
            if (below.front() != u'\\')
                return QStringLiteral("a key outside HKEY_CURRENT_USER");
            path = below.mid(1).toString();
            if (path.isEmpty() || !isValidKeyPath(path))
                return QStringLiteral("an invalid key name");
        }
        m_data.addKey(path);
        m_currentKey = path;
        return std::nullopt;
    }

    std::optional<QString> readValue(QStringView line)
    {
        if (!m_currentKey)
            return QStringLiteral("a value before the first key");
        qsizetype pos = 0;
        QString name;
        if (line.front() == u'@') {
            pos = 1;
        } else {
            const auto text = readQuoted(line, pos);
            if (!text)
                return QStringLiteral("a value name without its closing quote or with an unknown escape");
            if (!isValidValueName(*text))
                return QStringLiteral("an invalid value name");
            name = *text;
        }
        skipBlanks(line, pos);
        if (pos >= line.size() || line[pos] != u'=')
            return QStringLiteral("a value name not followed by \"=\"");
        ++pos;
        skipBlanks(line, pos);
        const QStringView data = line.mid(pos);

        RegistryValue value;
        if (data.startsWith(u'"')) {
            qsizetype end = 0;
            const auto text = readQuoted(data, end);
            if (!text)
                return QStringLiteral("a text without its closing quote or with an unknown escape");
            if (!data.mid(end).trimmed().isEmpty())
                return QStringLiteral("more text after the value");
            value = {RegString, registryStringData(*text)};
        } else if (data.startsWith(u"dword:", Qt::CaseInsensitive)) {
            const auto number = hexNumber(data.mid(6).trimmed());
            if (!number)
                return QStringLiteral("a dword that is not one to eight hexadecimal digits");
            QByteArray bytes(4, '\0');
            for (int i = 0; i < 4; ++i)
                bytes[i] = char((*number >> (8 * i)) & 0xff);
            value = {RegDword, bytes};
        } else if (data.startsWith(u"hex", Qt::CaseInsensitive)) {
            qsizetype at = 3;
            value.type = RegBinary;
            if (at < data.size() && data[at] == u'(') {
                const qsizetype close = data.indexOf(u')', at);
                const auto type = close < 0 ? std::nullopt : hexNumber(data.mid(at + 1, close - at - 1));
                if (!type)
                    return QStringLiteral("a value type that is not one to eight hexadecimal digits");
                value.type = *type;
                at = close + 1;
            }
            if (at >= data.size() || data[at] != u':')
                return QStringLiteral("an unknown kind of value");
            const auto text = continuedText(data.mid(at + 1));
            if (!text)
                return QStringLiteral("a continued line at the end of the file");
            const auto bytes = hexBytes(*text);
            if (!bytes)
                return QStringLiteral("bytes that are not comma-separated hexadecimal pairs");
            value.data = *bytes;
        } else if (data.startsWith(u'-')) {
            return QStringLiteral("a value deletion, which is not supported");
        } else {
            return QStringLiteral("an unknown kind of value");
        }
        m_data.setValue(*m_currentKey, name, value);
        return std::nullopt;
    }

    // Joins lines that end in a backslash with the lines that follow them.
    std::optional<QString> continuedText(QStringView first)
    {
        QString text = first.trimmed().toString();
        while (text.endsWith(u'\\')) {
            text.chop(1);
            if (++m_index >= m_lines.size())
                return std::nullopt;
            text += QStringView(m_lines[m_index]).trimmed();
        }
        return text;
    }

    QStringList m_lines;
    qsizetype m_index = 0;
    HiveData m_data;
    std::optional<QString> m_currentKey;
};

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
            it = m_keys.emplace(candidate, HiveKey{candidate, {}}).first;
            added = true;
        }
        parent = it->second.path;
    }
    return added;
}

HiveKey* HiveData::findKey(const QString& path)
{
    if (path.isEmpty())
        return &m_keys.try_emplace(path, HiveKey{}).first->second;
    const auto it = m_keys.find(path);
    return it == m_keys.end() ? nullptr : &it->second;
}

const RegistryValue* HiveData::findValue(const QString& path, const QString& name) const
{
    const auto it = m_keys.find(path);
    if (it == m_keys.end())
        return nullptr;
    for (const NamedValue& entry : it->second.values) {
        if (sameRegistryName(entry.name, name))
            return &entry.value;
    }
    return nullptr;
}

bool HiveData::setValue(const QString& path, const QString& name, const RegistryValue& value)
{
    HiveKey* key = findKey(path);
    if (!key)
        return false;
    for (NamedValue& entry : key->values) {
        if (sameRegistryName(entry.name, name)) {
            entry.value = value;
            return true;
        }
    }
    key->values.append(NamedValue{name, value});
    return true;
}

std::vector<const HiveKey*> HiveData::keys() const
{
    std::vector<const HiveKey*> result;
    result.reserve(m_keys.size());
    for (const auto& [path, key] : m_keys) {
        if (!path.isEmpty() || !key.values.isEmpty())
            result.push_back(&key);
    }
    return result;
}

std::variant<HiveData, RegFileError> parseRegFile(const QByteArray& text)
{
    // A file emptied by hand holds nothing to keep: it reads as an empty hive.
    if (text.trimmed().isEmpty())
        return HiveData();
    const QByteArray body = text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
    QStringList lines;
    const QList<QByteArray> rawLines = body.split('\n');
    for (qsizetype i = 0; i < rawLines.size(); ++i) {
        QByteArray raw = rawLines[i];
        if (raw.endsWith('\r'))
            raw.chop(1);
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString line = decoder(raw);
        if (decoder.hasError())
            return RegFileError{int(i + 1), QStringLiteral("text that is not UTF-8")};
        lines.append(std::move(line));
    }
    return RegFileParser(std::move(lines)).run();
}

QByteArray serialiseRegFile(const HiveData& data)
{
    QByteArray out = QByteArray(RegFileHeader) + "\n\n";
    for (const HiveKey* key : data.keys()) {
        out += "[" + RootKeyName.toUtf8();
        if (!key->path.isEmpty())
            out += '\\' + key->path.toUtf8();
        out += "]\n";
        // The default value comes first, as registry exports have it.
        for (const NamedValue& entry : key->values) {
            if (entry.name.isEmpty())
                out += valueLines(entry);
        }
        for (const NamedValue& entry : key->values) {
            if (!entry.name.isEmpty())
                out += valueLines(entry);
        }
        out += '\n';
    }
    return out;
}

} // namespace tempovane
