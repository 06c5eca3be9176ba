// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/reg_value_syntax.h"

#include "core/registry.h"
#include "hive/reg_file_text.h"

#include <QList>

namespace tempovane {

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

void skipBlanks(QStringView line, qsizetype& pos)
{
    while (pos < line.size() && isBlank(line[pos]))
        ++pos;
}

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

} // namespace tempovane
