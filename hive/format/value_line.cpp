// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/format/value_line.h"

#include "hive/format/key_line.h"
#include "hive/format/reg_text.h"
#include "hive/format/registry_names.h"

#include <QCoreApplication>

namespace tempovane {

namespace {

// Reads a value line of a registry export into a ValueLine: a name, "=", then quoted text, a
// dword, hex data or a "-" for a deletion. readValueLine takes the name and passes the rest to
// readData, which fills the same entry and returns the problem, or nothing if the data reads. Only
// hex data goes past the first line, through lineAfter and the count in continuationLines. The
// value is set last, so an entry with a problem has none; a deletion has neither value nor
// problem.
QString unfinishedHex()
{
    return QCoreApplication::translate("RegistryHive", "hex data cut off by a blank line or the end of the file");
}

// The limit of eight digits keeps the shifts from pushing any out of the 32 bits. "1f" goes from 1
// to 1 * 16 + 15 = 31.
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

// Empty text gives no bytes, which is not a failure. One comma at the end is dropped, so "01,02,"
// gives two bytes, but "01,,02" fails on its empty token. A single digit counts as a byte: "a" is
// 0x0a.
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

// Starts after the quote at pos and moves pos past the closing one only on success. Unknown
// escapes fail, as does a backslash at the end of the line.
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

// Cuts at the first ";" without looking at quotes, so it only suits data that holds no quoted
// text. From "1 ; x" it returns "1" and puts " ; x" in comment; without a ";" it leaves comment as
// it was.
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

// Makes each byte a UTF-16 unit, low byte first: 0x80 becomes U+20AC, stored as AC 20.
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

// Joins the pieces without their backslashes and indentation: "01,\" and "  02" give "01,02". A
// backslash inside a comment continues nothing, as the comment is cut off first. Gives nothing if
// the next line is blank or missing.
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
        // An invalid line does not stop the loop, so that continuationLines still covers the whole
        // value.
        valid = valid && next->valid;
        // Only the comment of the last line is kept; withoutComment would leave an earlier one in
        // place.
        entry.comment.clear();
        text += withoutComment(next->text, entry.comment).trimmed();
    }
    return text;
}

// Returns the problem, so nullopt means that the data was read.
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
        // Lowest byte first: dword:00000102 is stored as 02 01 00 00.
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
            // In "hex(7):" the bracket is at 3 and its end at 5, so the colon is expected at 6.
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
        // A look ahead only: this line is not counted in continuationLines. "01,02," before a
        // blank line or the end of the file is cut off; before any other line it is two bytes.
        const std::optional<LineText> next = lineAfter(entry.continuationLines + 1);
        const bool cutOff = entry.comment.isEmpty() && text->endsWith(u',') && (!next || next->text.trimmed().isEmpty());
        // A line of it that is not UTF-8 makes the whole value one that
        // cannot be read, as the line would be on its own.
        if (!valid)
            return notUtf8Reason();
        const auto bytes = hexBytes(*text);
        if (!bytes)
            return QCoreApplication::translate("RegistryHive", "bytes that are not comma-separated hexadecimal pairs");
        // Set after the bytes are checked, so that malformed data is reported as such and not as
        // unfinished.
        entry.unfinished = cutOff;
        if (cutOff)
            return unfinishedHex();
        value.data = codePage && isStringType(value.type) ? widenedFromCodePage(*bytes) : *bytes;
        entry.writtenAsHex = true;
    } else if (data.startsWith(u'-')) {
        if (!withoutComment(data.mid(1), entry.comment).trimmed().isEmpty())
            return QCoreApplication::translate("RegistryHive", "more text after the value");
        // With entry.value left empty and no problem returned, the entry is a deletion.
        return std::nullopt;
    } else {
        return QCoreApplication::translate("RegistryHive", "an unknown kind of value");
    }
    entry.value = std::move(value);
    return std::nullopt;
}

} // namespace

ValueLine readValueLine(const LineText& first, const LinesAfter& lineAfter, bool codePage)
{
    ValueLine entry;
    const QStringView line = QStringView(first.text).trimmed();
    qsizetype pos = 0;
    // The name stays empty for "@", the same as for a name written as "".
    if (line.startsWith(u'@')) {
        pos = 1;
    } else {
        const auto text = readQuoted(line, pos);
        if (!text) {
            entry.problem = QCoreApplication::translate("RegistryHive", "a value name without its closing quote or with an unknown escape");
            return entry;
        }
        // Needed even after readQuoted succeeds: its escapes for line breaks and NUL are accepted
        // in text data, but a name may not hold those characters.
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
    // The name is already in the entry, so it is kept even if the data has a problem.
    if (const auto problem = readData(line.mid(pos), entry, lineAfter, codePage))
        entry.problem = *problem;
    return entry;
}

} // namespace tempovane
