// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/format/reg_syntax.h"

#include "hive/format/reg_text.h"

#include <QCoreApplication>
#include <QHashFunctions>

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

bool fitsOnOneLine(QStringView name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c == u'\0' || c == u'\n' || c == u'\r')
            return false;
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

bool isCurrentUserRoot(QStringView root)
{
    return root.compare(QLatin1StringView("HKEY_CURRENT_USER"), Qt::CaseInsensitive) == 0
        || root.compare(QLatin1StringView("HKCU"), Qt::CaseInsensitive) == 0;
}

// What the registry would refuse in a key's path, or nothing.
QString keyPathFault(const QString& path, bool belowRoot)
{
    if (belowRoot && path.isEmpty())
        return QCoreApplication::translate("RegistryHive", "an invalid key name");
    if (path.isEmpty())
        return {};
    qsizetype depth = 0;
    for (QStringView name : QStringView(path).split(u'\\')) {
        if (++depth > MaxKeyDepth)
            //: What is wrong with a line of the settings file, named in brackets after the line in the message about such lines; %1 is a number
            return QCoreApplication::translate("RegistryHive", "a key more than %1 levels deep").arg(MaxKeyDepth);
        if (name.size() > MaxKeyNameLength)
            return QCoreApplication::translate("RegistryHive", "a key name longer than %1 characters").arg(MaxKeyNameLength);
    }
    return isValidKeyPath(path) ? QString() : QCoreApplication::translate("RegistryHive", "an invalid key name");
}

QString unfinishedHex()
{
    return QCoreApplication::translate("RegistryHive", "hex data cut off by a blank line or the end of the file");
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

// Comma-separated pairs; a comma after the last pair is allowed, as regedit
// allows it.
std::optional<QByteArray> hexBytes(QStringView text)
{
    QByteArray bytes;
    text = text.trimmed();
    if (text.endsWith(u','))
        text.chop(1);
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

// A quoted text starting at pos (which holds the opening quote); pos moves
// past the closing quote.
std::optional<QString> readQuoted(QStringView line, qsizetype& pos)
{
    QString text;
    for (qsizetype i = pos + 1; i < line.size(); ++i) {
        QChar c = line[i];
        if (c == u'"') {
            pos = i + 1;
            return text;
        }
        if (c == u'\\') {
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

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Splits unquoted data from a comment after it: the comment keeps the blanks
// before its ";".
QStringView withoutComment(QStringView data, QString& comment)
{
    qsizetype start = data.indexOf(u';');
    if (start < 0)
        return data;
    while (start > 0 && isBlank(data[start - 1]))
        --start;
    comment = data.mid(start).toString();
    return data.left(start);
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
        wide.append(char(unit & 0xff));
        wide.append(char(unit >> 8));
    }
    return wide;
}

// Joins lines that end in a backslash with the lines that follow them; a
// comment on the last of them is the value's. Nothing where the data is cut
// off by a blank line or the end of the file.
std::optional<QString> continuedText(QStringView first, ValueLine& entry, const LinesAfter& lineAfter, bool& valid)
{
    QString text = withoutComment(first, entry.comment).trimmed().toString();
    while (text.endsWith(u'\\')) {
        text.chop(1);
        const std::optional<LineText> next = lineAfter(entry.continuationLines + 1);
        if (!next)
            return std::nullopt;
        ++entry.continuationLines;
        // Read as a value, a blank line here would turn the line that a
        // save kept unreadable into one that reads.
        if (next->text.trimmed().isEmpty())
            return std::nullopt;
        valid = valid && next->valid;
        entry.comment.clear();
        text += withoutComment(next->text, entry.comment).trimmed();
    }
    return text;
}

std::optional<QString> readData(QStringView data, ValueLine& entry, const LinesAfter& lineAfter, bool codePage)
{
    RegistryValue value;
    if (data.startsWith(u'"')) {
        qsizetype end = 0;
        const auto text = readQuoted(data, end);
        if (!text)
            return QCoreApplication::translate("RegistryHive", "a text without its closing quote or with an unknown escape");
        const QStringView rest = data.mid(end);
        if (!rest.trimmed().isEmpty() && !rest.trimmed().startsWith(u';'))
            return QCoreApplication::translate("RegistryHive", "more text after the value");
        if (!rest.trimmed().isEmpty())
            entry.comment = rest.toString();
        value = {RegString, registryStringData(*text)};
    } else if (data.startsWith(u"dword:", Qt::CaseInsensitive)) {
        const auto number = hexNumber(withoutComment(data.mid(6), entry.comment).trimmed());
        if (!number)
            return QCoreApplication::translate("RegistryHive", "a dword that is not one to eight hexadecimal digits");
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
                return QCoreApplication::translate("RegistryHive", "a value type that is not one to eight hexadecimal digits");
            value.type = *type;
            at = close + 1;
        }
        if (at >= data.size() || data[at] != u':')
            return QCoreApplication::translate("RegistryHive", "an unknown kind of value");
        bool valid = true;
        const auto text = continuedText(data.mid(at + 1), entry, lineAfter, valid);
        // Hex data that stops on a comma where nothing follows is where a
        // write stopped; a comma after the last byte is otherwise the
        // writer's slip.
        entry.unfinished = !text;
        if (!text)
            return unfinishedHex();
        const std::optional<LineText> next = lineAfter(entry.continuationLines + 1);
        const bool cutOff = entry.comment.isEmpty() && text->endsWith(u',') && (!next || next->text.trimmed().isEmpty());
        // A line of it that is not UTF-8 makes the whole value one that
        // cannot be read, as the line would be on its own.
        if (!valid)
            return notUtf8Reason();
        const auto bytes = hexBytes(*text);
        if (!bytes)
            return QCoreApplication::translate("RegistryHive", "bytes that are not comma-separated hexadecimal pairs");
        entry.unfinished = cutOff;
        if (cutOff)
            return unfinishedHex();
        value.data = codePage && isStringType(value.type) ? widenedFromCodePage(*bytes) : *bytes;
        entry.writtenAsHex = true;
    } else if (data.startsWith(u'-')) {
        if (!withoutComment(data.mid(1), entry.comment).trimmed().isEmpty())
            return QCoreApplication::translate("RegistryHive", "more text after the value");
        return std::nullopt;
    } else {
        return QCoreApplication::translate("RegistryHive", "an unknown kind of value");
    }
    entry.value = std::move(value);
    return std::nullopt;
}

bool isControl(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7f && unit <= 0x9f);
}

// The text of a plain string value when quoting it in the file gives back
// exactly the same bytes; anything else has to be written as hex(1).
std::optional<QString> quotableText(const QByteArray& data)
{
    if (data.size() < 2 || data.size() % 2 != 0 || data[data.size() - 2] != '\0' || data[data.size() - 1] != '\0')
        return std::nullopt;
    QString text;
    for (qsizetype i = 0; i + 2 < data.size(); i += 2) {
        const char16_t unit = char16_t(uchar(data[i]) | (uchar(data[i + 1]) << 8));
        if (unit == 0 || isControl(unit))
            return std::nullopt;
        text.append(QChar(unit));
    }
    // An unpaired surrogate would not survive the file's encoding.
    return isValidValueName(text) ? std::optional(text) : std::nullopt;
}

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
void appendHexLines(QString& out, qsizetype lineStart, const QByteArray& data, const QString& eol)
{
    static constexpr qsizetype HexLineWidth = 80;
    static constexpr char16_t Digits[] = u"0123456789abcdef";
    for (qsizetype i = 0; i < data.size(); ++i) {
        const bool last = i + 1 == data.size();
        if (out.size() - lineStart + (last ? 2 : 3) + 1 > HexLineWidth) {
            out += u'\\' + eol + QStringLiteral("  ");
            lineStart = out.size() - 2;
        }
        const uchar byte = uchar(data[i]);
        out += QChar(Digits[byte >> 4]);
        out += QChar(Digits[byte & 0xf]);
        if (!last)
            out += u',';
    }
}

} // namespace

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

quint64 foldedHash(QStringView name, quint64 seed)
{
    // FNV-1a over the folded units.
    quint64 hash = seed ^ 0xcbf29ce484222325ull;
    for (QChar c : name) {
        hash ^= nameRank(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

bool keyPathLess(QStringView a, QStringView b)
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

KeyLine readKeyLine(QStringView line, bool utf8)
{
    KeyLine key;
    if (!utf8) {
        key.problem = notUtf8Reason();
        return key;
    }
    if (!line.endsWith(u']')) {
        key.problem = QCoreApplication::translate("RegistryHive", "a key line without its closing bracket");
        return key;
    }
    QStringView inner = line.mid(1, line.size() - 2);
    key.deletion = inner.startsWith(u'-');
    if (key.deletion)
        inner = inner.mid(1);
    const qsizetype rootEnd = inner.indexOf(u'\\');
    const QStringView root = rootEnd < 0 ? inner : inner.left(rootEnd);
    if (root.trimmed().isEmpty()) {
        key.problem = QCoreApplication::translate("RegistryHive", "a key line without a hive");
        return key;
    }
    key.otherHive = !isCurrentUserRoot(root);
    if (key.otherHive)
        return key;
    key.path = rootEnd < 0 ? QString() : inner.mid(rootEnd + 1).toString();
    key.problem = keyPathFault(key.path, rootEnd >= 0);
    return key;
}

ValueLine readValueLine(const LineText& first, const LinesAfter& lineAfter, bool codePage)
{
    ValueLine entry;
    const QStringView line = QStringView(first.text).trimmed();
    qsizetype pos = 0;
    if (line.startsWith(u'@')) {
        pos = 1;
    } else {
        const auto text = readQuoted(line, pos);
        if (!text) {
            entry.problem = QCoreApplication::translate("RegistryHive", "a value name without its closing quote or with an unknown escape");
            return entry;
        }
        if (!isValidValueName(*text)) {
            entry.problem = QCoreApplication::translate("RegistryHive", "an invalid value name");
            return entry;
        }
        entry.name = *text;
    }
    while (pos < line.size() && isBlank(line[pos]))
        ++pos;
    if (pos >= line.size() || line[pos] != u'=') {
        entry.problem = QCoreApplication::translate("RegistryHive", "a value name not followed by \"=\"");
        return entry;
    }
    ++pos;
    while (pos < line.size() && isBlank(line[pos]))
        ++pos;
    if (const auto problem = readData(line.mid(pos), entry, lineAfter, codePage))
        entry.problem = *problem;
    return entry;
}

QString valueLines(const QString& name, const RegistryValue& value, const QString& eol, const QString& comment)
{
    QString out;
    if (name.isEmpty())
        out += u'@';
    else
        appendQuoted(out, name);
    out += u'=';
    const auto quotable = value.type == RegString ? quotableText(value.data) : std::nullopt;
    if (quotable) {
        appendQuoted(out, *quotable);
    } else if (value.type == RegDword && value.data.size() == 4) {
        quint32 number = 0;
        for (int i = 3; i >= 0; --i)
            number = (number << 8) | uchar(value.data[i]);
        out += QStringLiteral("dword:") + QString::number(number, 16).rightJustified(8, u'0');
    } else {
        out += value.type == RegBinary ? QStringLiteral("hex:") : QStringLiteral("hex(%1):").arg(value.type, 0, 16);
        appendHexLines(out, 0, value.data, eol);
    }
    return out + comment + eol;
}

QString notUtf8Reason()
{
    return QCoreApplication::translate("RegistryHive", "text that is not UTF-8");
}

QString strayLineReason()
{
    return QCoreApplication::translate("RegistryHive", "a line that is neither a key, a value nor a comment");
}

QString valueBeforeFirstKeyReason()
{
    return QCoreApplication::translate("RegistryHive", "a value before the first key");
}

} // namespace tempovane
