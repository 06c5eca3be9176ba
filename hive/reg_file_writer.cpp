// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/reg_file_writer.h"

#include <QStringView>
#include <optional>

namespace tempovane {

namespace {

const QString RootKeyName = QStringLiteral("HKEY_CURRENT_USER");
constexpr qsizetype HexLineWidth = 80;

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
    if (!isValidValueName(text))  // an unpaired surrogate would not survive the file's encoding
        return std::nullopt;
    return text;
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
    static constexpr char16_t Digits[] = u"0123456789abcdef";
    for (qsizetype i = 0; i < data.size(); ++i) {
        const bool last = i + 1 == data.size();
        const qsizetype tokenSize = last ? 2 : 3;
        if (out.size() - lineStart + tokenSize + 1 > HexLineWidth) {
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

// The value without its line break, so that a comment can follow it.
void appendValue(QString& out, const QString& name, const RegistryValue& value, const QString& eol)
{
    const qsizetype lineStart = out.size();
    if (name.isEmpty())
        out += u'@';
    else
        appendQuoted(out, name);
    out += u'=';
    switch (value.type) {
    case RegString:
        if (const auto text = quotableText(value.data)) {
            appendQuoted(out, *text);
            return;
        }
        break;
    case RegDword:
        if (value.data.size() == 4) {
            quint32 number = 0;
            for (int i = 3; i >= 0; --i)
                number = (number << 8) | uchar(value.data[i]);
            out += QStringLiteral("dword:") + QString::number(number, 16).rightJustified(8, u'0');
            return;
        }
        break;
    case RegBinary:
        out += QStringLiteral("hex:");
        appendHexLines(out, lineStart, value.data, eol);
        return;
    default:
        break;
    }
    out += QStringLiteral("hex(") + QString::number(value.type, 16) + QStringLiteral("):");
    appendHexLines(out, lineStart, value.data, eol);
}

// A line break after a line that ends in a lone CR is a CR too: an LF
// there would join that CR into one CRLF break, and a line would be lost.
void appendBreak(QString& out, QStringView lineEnd)
{
    if (lineEnd.startsWith(u'\n') && out.endsWith(u'\r'))
        out += u'\r';
    else
        out += lineEnd;
}

// Blank lines at the end of a key would read as the blank line that ends
// it, and be gone at the next read: with the default value moved first, the
// blank lines after another value may come last.
void dropTrailingBlankLines(QString& out)
{
    qsizetype end = out.size();
    while (end > 0 && out[end - 1].isSpace())
        --end;
    while (end < out.size() && out[end].isSpace() && out[end] != u'\r' && out[end] != u'\n')
        ++end;
    end += out.mid(end, 2) == QStringLiteral("\r\n") ? 2 : 1;
    if (end < out.size())
        out.truncate(end);
}

// Lines read from a file keep their own line ends; the last line of a file
// without one takes eol.
void appendLines(QString& out, const QStringList& lines, const QString& eol)
{
    for (const QString& line : lines) {
        if (line.startsWith(u'\n')) {
            appendBreak(out, line);
            continue;
        }
        out += line;
        if (lineEndOf(line).isEmpty())
            appendBreak(out, eol);
    }
}

void appendEntry(QString& out, const NamedValue& entry, const QString& eol)
{
    appendValue(out, entry.name, entry.value, eol);
    out += entry.comment + eol;
    appendLines(out, entry.linesAfter, eol);
}

QString keyText(const QString& path, const HiveKey& key, const QString& eol)
{
    QString out = u'[' + RootKeyName;
    if (!path.isEmpty())
        out += u'\\' + path;
    out += u']' + eol;
    appendLines(out, key.linesBefore, eol);
    // The default value comes first, as registry exports have it.
    for (const NamedValue& entry : key.values) {
        if (entry.name.isEmpty())
            appendEntry(out, entry, eol);
    }
    for (const NamedValue& entry : key.values) {
        if (!entry.name.isEmpty())
            appendEntry(out, entry, eol);
    }
    appendLines(out, key.linesBelowValues, eol);
    dropTrailingBlankLines(out);
    appendBreak(out, eol);
    return out;
}

QByteArray encodedKey(const QString& path, const HiveKey& key, const RegFileForm& form)
{
    if (key.source) {
        const QString eol = lineEndText(form.lineEnd);
        if (key.source->form != form) {
            QString text = decodeRegText(key.source->bytes, key.source->form);
            appendBreak(text, eol);
            return encodeRegText(text, form);
        }
        const bool endsInCr = key.source->bytes.endsWith(encodeRegText(QStringLiteral("\r"), form));
        return key.source->bytes + encodeRegText(endsInCr && eol.startsWith(u'\n') ? QStringLiteral("\r") : eol, form);
    }
    return encodeRegText(keyText(path, key, lineEndText(form.lineEnd)), form);
}

} // namespace

QByteArray keptKeyBytes(const QStringList& lines, const RegFileForm& form)
{
    QString out;
    appendLines(out, lines, lineEndText(form.lineEnd));
    return encodeRegText(out, form);
}

QString valueLines(const QString& name, const RegistryValue& value)
{
    QString out;
    appendValue(out, name, value, QStringLiteral("\n"));
    return out + u'\n';
}

QByteArray serialiseRegFile(const RegFile& file)
{
    const QString eol = lineEndText(file.form.lineEnd);
    QString head = QLatin1StringView(RegFileHeader) + eol + eol;
    if (!file.preamble.isEmpty()) {
        appendLines(head, file.preamble, eol);
        appendBreak(head, eol);
    }
    QString kept;
    for (const QStringList& lines : file.keptKeys) {
        appendLines(kept, lines, eol);
        appendBreak(kept, eol);
    }
    QByteArray out = byteOrderMark(file.form) + encodeRegText(head, file.form);
    file.data.appendEncodedKeys(out, file.form, encodedKey);
    out += encodeRegText(kept, file.form);
    return out;
}

QByteArray serialiseRegFile(const HiveData& data)
{
    RegFile file;
    file.data = data;
    return serialiseRegFile(file);
}

} // namespace tempovane
