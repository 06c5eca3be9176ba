// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/format/value_text.h"

#include "hive/format/registry_names.h"

namespace tempovane {

namespace {

// Turns one registry value into the text that stores it, name, data and trailing comment included.
// A string is quoted only if its bytes are plain terminated text, and a dword is written as a
// number only if it holds exactly four bytes. Everything else, odd-sized strings and dwords among
// them, falls through to hex, which carries any bytes unchanged.
bool isControl(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7f && unit <= 0x9f);
}

std::optional<QString> quotableText(const QByteArray& data)
{
    // The quoted form leaves the terminator out, so data without one, or with half a unit, must go
    // to hex to keep its exact bytes.
    if (data.size() < 2 || data.size() % 2 != 0 || data[data.size() - 2] != '\0' || data[data.size() - 1] != '\0')
        return std::nullopt;
    QString text;
    for (qsizetype i = 0; i + 2 < data.size(); i += 2) {
        const char16_t unit = char16_t(uchar(data[i]) | (uchar(data[i + 1]) << 8));
        // One NUL before the end or one control character, a tab included, sends the whole string
        // to hex.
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

void appendHexLines(QString& out, qsizetype lineStart, const QByteArray& data, const QString& eol)
{
    static constexpr qsizetype HexLineWidth = 80;
    static constexpr char16_t Digits[] = u"0123456789abcdef";
    for (qsizetype i = 0; i < data.size(); ++i) {
        const bool last = i + 1 == data.size();
        // Counts two digits, a comma unless last, and the backslash: at column 76 a middle byte
        // just fits (76 + 3 + 1 = 80), at 77 it wraps.
        if (out.size() - lineStart + (last ? 2 : 3) + 1 > HexLineWidth) {
            out += u'\\' + eol + QStringLiteral("  ");
            // Starts at the indent, so that eol does not count towards the width.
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
        // The lowest byte is stored first: 10 00 00 00 gives dword:00000010.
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

} // namespace tempovane
