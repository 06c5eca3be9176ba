/*
 * Reads the text of a registration file into keys and values, and writes such a file back.
 * parseRegFile decodes the bytes and gives them to a RegFileParser, which goes through the lines,
 * remembers what the last key line named and puts each value there; the first line it cannot read
 * ends the reading with an error. Keys of other hives are carried along as lines and written after
 * the user's own. HiveData keeps its keys in one map ordered by KeyPathLess, on which removing a
 * subtree depends, and remembers each key's encoded bytes until its values change.
 */
#include "hive/reg_file_format.h"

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
    // In plain character order "A B" would come between "A" and "A\B", as a space is smaller than
    // a backslash. With the backslash at 0 and the space at 33, "A\B" follows "A" directly.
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

// Tabs count too, so a string holding one is written as hex, as is one with a line break.
bool isControl(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7f && unit <= 0x9f);
}

// The text of a plain string value when quoting it in the file gives back
// exactly the same bytes; anything else has to be written as hex(1).
std::optional<QString> quotableText(const QByteArray& data)
{
    // A quotable value has whole 16-bit units and at least the closing NUL; even data of no bytes
    // at all goes out as hex.
    if (data.size() < 2 || data.size() % 2 != 0)
        return std::nullopt;
    // The closing NUL is left out of the count: the six bytes 41 00 42 00 00 00 give 3 - 1 = 2
    // units, the text AB.
    const qsizetype units = data.size() / 2 - 1;
    QString text;
    text.reserve(units);
    for (qsizetype i = 0; i < units; ++i) {
        // Low byte first. Without uchar, a byte such as 0xe9 would be negative where char is
        // signed and would fill the upper half with ones.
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

// Writes what readQuoted reads back. Only the backslash and the quote are escaped, so the text
// must hold no line breaks: quotableText refuses them in values and isValidValueName in names.
void appendQuoted(QString& out, QStringView text)
{
    out += u'"';
    for (QChar c : text) {
        if (c == u'\\' || c == u'"')
            out += u'\\';
        out += c;
    }
    out += u'"';
}

// Bytes as comma-separated pairs, continued on indented lines so that no
// line passes the width; lineStart is where the value's first line begins.
void appendHexLines(QString& out, qsizetype lineStart, const QByteArray& data)
{
    static constexpr char16_t Digits[] = u"0123456789abcdef";
    for (qsizetype i = 0; i < data.size(); ++i) {
        const bool last = i + 1 == data.size();
        const qsizetype tokenSize = last ? 2 : 3;
        // The extra 1 keeps room for the backslash that may have to follow. After the eight
        // characters of "a"=hex: a long value fits 23 bytes of three characters each, up to 77; a
        // further one would need 77 + 3 + 1 = 81, so the line ends there with its backslash at 78.
        if (out.size() - lineStart + tokenSize + 1 > HexLineWidth) {
            out += u"\\\n  ";
            // The two spaces of the indent already belong to the new line and count towards its
            // width.
            lineStart = out.size() - 2;
        }
        const uchar byte = uchar(data[i]);
        out += QChar(Digits[byte >> 4]);
        out += QChar(Digits[byte & 0xf]);
        if (!last)
            out += u',';
    }
    out += u'\n';
}

void appendValue(QString& out, const NamedValue& entry)
{
    // Taken before the name is written, since a long name uses up part of the first line's width.
    const qsizetype lineStart = out.size();
    if (entry.name.isEmpty())
        out += u'@';
    else
        appendQuoted(out, entry.name);
    out += u'=';
    const RegistryValue& value = entry.value;
    switch (value.type) {
    case RegString:
        if (const auto text = quotableText(value.data)) {
            appendQuoted(out, *text);
            out += u'\n';
            return;
        }
        // A string that quoting would not give back unchanged falls through to the hex form with
        // the type number, which can hold any bytes.
        break;
    case RegDword:
        // Only four bytes make a dword; data of another length goes out as hex under the same type
        // number, so that nothing is cut or padded.
        if (value.data.size() == 4) {
            quint32 number = 0;
            // Goes from the highest byte down, as the data has the lowest first: 10 00 00 00
            // becomes dword:00000010.
            for (int i = 3; i >= 0; --i)
                number = (number << 8) | uchar(value.data[i]);
            out += QStringLiteral("dword:") + QString::number(number, 16).rightJustified(8, u'0') + u'\n';
            return;
        }
        break;
    case RegBinary:
        out += QStringLiteral("hex:");
        appendHexLines(out, lineStart, value.data);
        return;
    default:
        break;
    }
    out += QStringLiteral("hex(") + QString::number(value.type, 16) + QStringLiteral("):");
    appendHexLines(out, lineStart, value.data);
}

std::optional<quint32> hexNumber(QStringView digits)
{
    // Eight digits fill 32 bits exactly, so the shifts below cannot overflow.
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
    // Nothing after the colon is a value of no bytes, which appendHexLines writes that way too. An
    // empty place between or after commas is an error, so "01," is refused.
    if (text.trimmed().isEmpty())
        return bytes;
    for (QStringView token : text.split(u',')) {
        token = token.trimmed();
        // One digit is enough for a byte: 1,2 reads as 01 02. The length test comes first because
        // hexNumber alone would take up to eight digits, more than a char holds.
        const auto byte = token.size() <= 2 ? hexNumber(token) : std::nullopt;
        if (!byte)
            return std::nullopt;
        bytes.append(char(*byte));
    }
    return bytes;
}

// Reads a quoted text starting at pos (which holds the opening quote) and
// moves pos past the closing quote.
std::optional<QString> readQuoted(QStringView line, qsizetype& pos)
{
    QString text;
    for (qsizetype i = pos + 1; i < line.size(); ++i) {
        QChar c = line[i];
        if (c == u'"') {
            // pos moves only on success. From "a\"b"= it goes from 0 to 6, where the equals sign
            // stands, and the text is a"b.
            pos = i + 1;
            return text;
        }
        if (c == u'\\') {
            // A backslash at the very end of the line has nothing to escape, and the closing quote
            // is missing as well.
            if (++i >= line.size())
                return std::nullopt;
            switch (line[i].unicode()) {
            case u'\\':
            case u'"':
                c = line[i];
                break;
            case u'n':
                c = u'\n';
                break;
            case u'r':
                c = u'\r';
                break;
            case u'0':
                c = u'\0';
                break;
            default:
                return std::nullopt;
            }
        }
        text += c;
    }
    return std::nullopt;
}

void skipBlanks(QStringView line, qsizetype& pos)
{
    while (pos < line.size() && (line[pos] == u' ' || line[pos] == u'\t'))
        ++pos;
}

bool isStringType(quint32 type)
{
    return type == RegString || type == RegExpandString || type == RegMultiString;
}

// String data written as hex under the old header holds code page bytes,
// which the registry keeps as UTF-16LE.
QByteArray widenedFromCodePage(const QByteArray& bytes)
{
    QByteArray wide;
    wide.reserve(bytes.size() * 2);
    for (char byte : bytes) {
        const char16_t unit = windows1252Char(uchar(byte)).unicode();
        // Low byte first: the letter A, byte 41, becomes 41 00.
        wide.append(char(unit & 0xff));
        wide.append(char(unit >> 8));
    }
    return wide;
}

// Gives views into text, which has to outlive them. There is at least one line, even for an empty
// text, so the parser may ask for the first; a text that ends in a line break gives an empty last
// line. A carriage return before the break is cut off.
QList<QStringView> splitLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf(u'\n', start);
        QStringView line = text.mid(start, end < 0 ? -1 : end - start);
        if (line.endsWith(u'\r'))
            line.chop(1);
        lines.append(line);
        if (end < 0)
            return lines;
        start = end + 1;
    }
}

bool isCurrentUserRoot(QStringView root)
{
    return root.compare(RootKeyName, Qt::CaseInsensitive) == 0
        || root.compare(QLatin1StringView("HKCU"), Qt::CaseInsensitive) == 0;
}

// A value line: what it sets, or nothing for a deletion.
struct ValueLine {
    QString name;
    std::optional<RegistryValue> value;
    // Tells readValue whether the bytes were spelled out, as only those depend on the code page.
    // Set only together with a value, so its type can be looked at.
    bool writtenAsHex = false;
};

// Walks the lines once with m_index on the current one. Continued hex lines move m_index on
// themselves, so the loop in run goes on after the last line a value took up. The methods that
// read a line give back what is wrong with it, or nothing when it was read. Good for one run,
// which moves the result out.
class RegFileParser {
public:
    explicit RegFileParser(DecodedRegFile decoded)
        : m_text(std::move(decoded.text)), m_lines(splitLines(m_text)), m_codePage(decoded.codePage)
    {
        m_file.form = decoded.form;
    }

    std::variant<RegFile, RegFileError> run()
    {
        // The text was decoded under one header or the other, and only that one is accepted. The
        // error names the current header in both cases.
        const QLatin1StringView header(m_codePage ? CodePageRegFileHeader : RegFileHeader);
        if (m_lines.first().trimmed() != header)
            return fail(1, QStringLiteral("the first line is not \"%1\"").arg(QLatin1StringView(RegFileHeader)));
        for (m_index = 1; m_index < m_lines.size(); ++m_index) {
            const QStringView line = m_lines[m_index].trimmed();
            // Taken before the line is read, so a mistake in a continued value is reported at the
            // line where the value starts.
            const int lineNumber = int(m_index + 1);
            std::optional<QString> problem;
            if (line.isEmpty())
                continue;
            if (line.startsWith(u';'))
                keepInOtherHive(m_lines[m_index]);
            else if (line.startsWith(u'['))
                problem = readKey(line);
            else if (line.startsWith(u'"') || line.startsWith(u'@'))
                problem = readValue(line);
            else
                problem = QStringLiteral("a line that is neither a key, a value nor a comment");
            if (problem)
                return fail(lineNumber, *problem);
        }
        return std::move(m_file);
    }

private:
    // What the value lines below the last key line go to.
    enum class Target { Nothing, OwnKey, DeletedKey, OtherHive };

    static RegFileError fail(int line, const QString& reason) { return RegFileError{line, reason}; }

    // Called for comments. They stay with the other hive's key they stand below, with their blanks
    // as written; below any other line they are passed over.
    void keepInOtherHive(QStringView line)
    {
        if (m_target == Target::OtherHive)
            m_file.otherHives.last().append(line.toString());
    }

    std::optional<QString> readKey(QStringView line)
    {
        if (!line.endsWith(u']'))
            return QStringLiteral("a key line without its closing bracket");
        // An empty pair of brackets leaves nothing here and is refused below as a key without a
        // hive.
        QStringView inner = line.mid(1, line.size() - 2);
        const bool deletion = inner.startsWith(u'-');
        if (deletion)
            inner = inner.mid(1);
        const qsizetype rootEnd = inner.indexOf(u'\\');
        const QStringView root = rootEnd < 0 ? inner : inner.left(rootEnd);
        if (root.trimmed().isEmpty())
            return QStringLiteral("a key line without a hive");
        if (!isCurrentUserRoot(root)) {
            // The whole line is kept, so a deletion in another hive keeps its minus sign and is
            // written back as a deletion.
            m_file.otherHives.append(QStringList{m_lines[m_index].toString()});
            m_target = Target::OtherHive;
            return std::nullopt;
        }
        QString path;
        if (rootEnd >= 0) {
            path = inner.mid(rootEnd + 1).toString();
            // Emptiness is tested apart because isValidKeyPath takes an empty path for the root: a
            // key line ending in the backslash after the hive's name is an error, while the hive's
            // name alone is the root.
            if (path.isEmpty() || !isValidKeyPath(path))
                return QStringLiteral("an invalid key name");
        }
        if (deletion) {
            // Lines take effect in the file's order: this removes what earlier lines added, and a
            // later key line may add the key again.
            m_file.data.removeKey(path);
            m_target = Target::DeletedKey;
        } else {
            m_file.data.addKey(path);
            m_currentKey = path;
            m_target = Target::OwnKey;
        }
        return std::nullopt;
    }

    std::optional<QString> readValue(QStringView line)
    {
        if (m_target == Target::Nothing)
            return QStringLiteral("a value before the first key");
        // parseValue may move m_index over continued lines; the first one is needed to copy them
        // all for another hive.
        const qsizetype firstLine = m_index;
        ValueLine entry;
        if (const auto problem = parseValue(line, entry))
            return problem;
        switch (m_target) {
        case Target::OwnKey:
            if (entry.value)
                m_file.data.setValue(m_currentKey, entry.name, *entry.value);
            else
                m_file.data.removeValue(m_currentKey, entry.name);
            break;
        case Target::OtherHive:
            // Their text reads the same in the current form, but string
            // bytes written as hex do not.
            if (m_codePage && entry.writtenAsHex && isStringType(entry.value->type)) {
                // The bytes were widened in parseValue, so the old lines no longer say what the
                // value is under the header the file will be written with. The value is written
                // out anew, quoted where its text allows it.
                QString lines;
                appendValue(lines, NamedValue{entry.name, *entry.value});
                // Drops the final line break, or the split would add an empty line after the
                // value.
                lines.chop(1);
                m_file.otherHives.last().append(lines.split(u'\n'));
            } else {
                for (qsizetype i = firstLine; i <= m_index; ++i)
                    m_file.otherHives.last().append(m_lines[i].toString());
            }
            break;
        // Values below a deleted key set nothing, but they have been parsed, so a broken one still
        // ends the reading. Nothing was ruled out at the top.
        case Target::Nothing:
        case Target::DeletedKey:
            break;
        }
        return std::nullopt;
    }

    // Expects a trimmed line that starts with a quote or an at sign. A deletion succeeds with
    // entry.value left empty, which readValue takes as the order to remove the value.
    std::optional<QString> parseValue(QStringView line, ValueLine& entry)
    {
        qsizetype pos = 0;
        if (line.front() == u'@') {
            pos = 1;
        } else {
            const auto text = readQuoted(line, pos);
            if (!text)
                return QStringLiteral("a value name without its closing quote or with an unknown escape");
            // Escapes can put a line break or a NUL into the name: "a\nb" reads well as a text but
            // is refused as a name.
            if (!isValidValueName(*text))
                return QStringLiteral("an invalid value name");
            entry.name = *text;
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
            // Only blanks may follow the closing quote, so a comment on the same line makes the
            // value unreadable.
            if (!data.mid(end).trimmed().isEmpty())
                return QStringLiteral("more text after the value");
            value = {RegString, registryStringData(*text)};
        } else if (data.startsWith(u"dword:", Qt::CaseInsensitive)) {
            const auto number = hexNumber(data.mid(6).trimmed());
            if (!number)
                return QStringLiteral("a dword that is not one to eight hexadecimal digits");
            QByteArray bytes(4, '\0');
            // Spreads the number with the lowest byte first, the reverse of appendValue: dword:1f
            // becomes 1f 00 00 00.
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
                // In hex(7): the bracket opens at 3 and closes at 5, the digit between them is the
                // type, and at becomes 6, the colon.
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
            // Plain hex and the other types hold raw bytes under either header and are left as
            // they are.
            value.data = m_codePage && isStringType(value.type) ? widenedFromCodePage(*bytes) : *bytes;
            entry.writtenAsHex = true;
        } else if (data.startsWith(u'-')) {
            if (!data.mid(1).trimmed().isEmpty())
                return QStringLiteral("more text after the value");
            return std::nullopt;
        } else {
            return QStringLiteral("an unknown kind of value");
        }
        entry.value = std::move(value);
        return std::nullopt;
    }

    // Joins lines that end in a backslash with the lines that follow them.
    std::optional<QString> continuedText(QStringView first)
    {
        QString text = first.trimmed().toString();
        while (text.endsWith(u'\\')) {
            text.chop(1);
            // Stays on the last line used, as the loop in run steps past it. The line "01," with a
            // backslash after it and then an indented 02 join to 01,02.
            if (++m_index >= m_lines.size())
                return std::nullopt;
            text += m_lines[m_index].trimmed();
        }
        return text;
    }

    // Has to be declared before m_lines: members are set up in this order, and the lines are views
    // into this text.
    QString m_text;
    QList<QStringView> m_lines;
    bool m_codePage;
    qsizetype m_index = 0;
    RegFile m_file;
    // Stays at Nothing until the first key line, so that a value above it is refused.
    Target m_target = Target::Nothing;
    // Means something only while m_target is OwnKey; empty for the root.
    QString m_currentKey;
};

// The form under which names are held in a key's positions. Every lookup, insertion and removal
// there has to go through it, or names that differ in case would become two values.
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
    // The last test keeps a sibling out: AB starts with A but has no backslash after it, while A\B
    // does. The size test has to come first, as the others rely on it.
    return candidate.size() >= path.size() && sameRegistryName(candidate.left(path.size()), path)
        && (candidate.size() == path.size() || candidate[path.size()] == u'\\');
}

QString keyText(const HiveKey& key)
{
    QString out = u'[' + RootKeyName;
    if (!key.path.isEmpty())
        out += u'\\' + key.path;
    out += QStringLiteral("]\n");
    // The default value comes first, as registry exports have it.
    for (const NamedValue& entry : key.values) {
        if (entry.name.isEmpty())
            appendValue(out, entry);
    }
    for (const NamedValue& entry : key.values) {
        if (!entry.name.isEmpty())
            appendValue(out, entry);
    }
    out += u'\n';
    return out;
}

QByteArray serialised(const HiveData& data, const QList<QStringList>& otherHives, const RegFileForm& form)
{
    // The current header is written whatever the file was read with; that is why string bytes from
    // the code page are widened while reading.
    QByteArray out = byteOrderMark(form) + encodeRegText(QLatin1StringView(RegFileHeader) + QStringLiteral("\n\n"), form);
    out += data.encodedKeys(form);
    QString others;
    for (const QStringList& lines : otherHives) {
        for (const QString& line : lines)
            others += line + u'\n';
        // A blank line after each key, as keyText puts after the user's own.
        others += u'\n';
    }
    return out + encodeRegText(others, form);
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
        // An empty name comes from a backslash at either end or from two in a row.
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
    // The root is always there, though the map may hold no entry for it.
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
            it = m_keys.emplace(candidate, IndexedKey{HiveKey{candidate, {}}, {}, {}, {}}).first;
            added = true;
        }
        // Goes on from the stored spelling, not the caller's: with Soft in the map, adding
        // SOFT\New makes Soft\New, so one key is not spelled in two ways further down.
        parent = it->second.key.path;
    }
    return added;
}

HiveData::IndexedKey* HiveData::findKey(const QString& path)
{
    // The root's entry is made on demand, so that setValue works on it without an addKey. It may
    // therefore stand there with no values, which is why keys and encodedKeys leave out an empty
    // root.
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
    // positions leads from the folded name to the index in values, which spares a search through
    // them all.
    const auto position = key->positions.constFind(foldedName(name));
    return position == key->positions.cend() ? nullptr : &key->key.values[*position].value;
}

bool HiveData::setValue(const QString& path, const QString& name, const RegistryValue& value)
{
    IndexedKey* key = findKey(path);
    if (!key)
        return false;
    const QString folded = foldedName(name);
    // Without this encodedKeys would go on giving out the bytes from before the change.
    key->encodedIn.reset();
    if (const auto position = key->positions.constFind(folded); position != key->positions.cend()) {
        // Only the data changes; the value keeps its place and the spelling it was first given.
        key->key.values[*position].value = value;
        return true;
    }
    // The size before the append is the index the new value is about to get.
    key->positions.insert(folded, key->key.values.size());
    key->key.values.append(NamedValue{name, value});
    return true;
}

void HiveData::removeKey(const QString& path)
{
    if (path.isEmpty())
        return;
    auto it = m_keys.find(path);
    // The map's order puts all subkeys straight after the key, so the first entry outside ends the
    // removal. addKey makes every parent, so a key that is not found has no subkeys to remove
    // either.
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
    key->encodedIn.reset();
    // Copied first, since erasing the entry makes position invalid.
    const qsizetype removed = *position;
    key->positions.erase(position);
    key->key.values.removeAt(removed);
    // The values behind the gap have moved down by one. Of a, b and c at 0, 1 and 2, removing a
    // leaves b at 0 and c at 1, and their entries have to follow.
    for (qsizetype i = removed; i < key->key.values.size(); ++i)
        key->positions[foldedName(key->key.values[i].name)] = i;
}

QByteArray HiveData::encodedKeys(const RegFileForm& form) const
{
    std::vector<const IndexedKey*> written;
    qsizetype size = 0;
    for (const auto& [path, entry] : m_keys) {
        if (path.isEmpty() && entry.key.values.isEmpty())
            continue;
        // Nothing encoded yet, a change since, or another form asked for: in each case the two
        // differ and the key is written out again.
        if (entry.encodedIn != form) {
            entry.encoded = encodeRegText(keyText(entry.key), form);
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

// The pointers lead into the map's own entries. They outlast the adding of other keys, but not the
// removal of their own key or the end of the HiveData.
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

std::variant<RegFile, RegFileError> parseRegFile(const QByteArray& bytes)
{
    RegFileTextError textError;
    std::optional<DecodedRegFile> decoded = decodeRegFile(bytes, textError);
    if (!decoded)
        return RegFileError{textError.line, textError.reason};
    // A file emptied by hand holds nothing to keep: it reads as an empty hive.
    if (decoded->text.trimmed().isEmpty()) {
        // Skips the parser, which would refuse the missing header. The form is kept so that the
        // file is written back in the same one.
        RegFile empty;
        empty.form = decoded->form;
        return empty;
    }
    return RegFileParser(std::move(*decoded)).run();
}

QByteArray serialiseRegFile(const RegFile& file)
{
    return serialised(file.data, file.otherHives, file.form);
}

QByteArray serialiseRegFile(const HiveData& data)
{
    // There is no file here to take other hives or a form from, so the list is empty and the form
    // a default one.
    return serialised(data, {}, RegFileForm{});
}

} // namespace tempovane
