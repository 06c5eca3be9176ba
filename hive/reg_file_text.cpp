// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/reg_file_text.h"

#include <QCoreApplication>
#include <QtEndian>
#include <QStringDecoder>
#include <array>

namespace tempovane {

namespace {

const QByteArray Utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");
const QByteArray Utf16LeBom = QByteArrayLiteral("\xFF\xFE");

// Where Windows-1252 differs from Latin-1. The five bytes it leaves
// undefined keep the code point of their value, as Windows converts them.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// A line that is not UTF-8 keeps its bytes: each byte from 0x80 on as a
// lone low surrogate (U+DC80 to U+DCFF), which no decoded text holds and
// which writing turns back into the byte.
QString withRawBytes(QByteArrayView line)
{
    QString text(line.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < line.size(); ++i)
        text[i] = uchar(line[i]) < 0x80 ? QChar(line[i]) : QChar(char16_t(0xDC00 + uchar(line[i])));
    return text;
}

// Decoded line by line: the lines that are valid UTF-8 as text, the others
// with their bytes kept.
QString utf8ByLine(QByteArrayView body)
{
    QString text;
    for (qsizetype start = 0;;) {
        const LineBreak end = nextLineBreak(body, start);
        const QByteArrayView raw = body.sliced(start, end.at - start);
        // A mark at the start of a line is the line's own character, not the file's mark.
        QStringDecoder lineDecoder(QStringDecoder::Utf8,
                                   QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString line = lineDecoder(raw);
        text += lineDecoder.hasError() ? withRawBytes(raw) : line;
        if (end.length == 0)
            return text;
        text += QLatin1StringView(body.sliced(end.at, end.length));
        start = end.at + end.length;
    }
}

std::optional<QString> strictUtf8(const QByteArray& bytes, qsizetype from)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(QByteArrayView(bytes).sliced(from));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> utf16Le(const QByteArray& bytes, qsizetype from, RegFileTextError& error)
{
    const qsizetype units = (bytes.size() - from) / 2;
    QString text(units, Qt::Uninitialized);
    qFromLittleEndian<quint16>(bytes.constData() + from, units, text.data());
    if ((bytes.size() - from) % 2 != 0) {
        error = RegFileTextError{lineNumberAt(QStringView(text), text.size()),
                                 QCoreApplication::translate("RegistryHive", "UTF-16 text that ends in half a character")};
        return std::nullopt;
    }
    return text;
}

QString windows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = windows1252Char(uchar(bytes[i]));
    return text;
}

// The end of the first line, which the file's header line is as the
// program writes it, so that a file keeps its form through every save; LF
// for a text without breaks.
RegLineEnd firstLineEnd(QStringView text)
{
    const LineBreak end = nextLineBreak(text, 0);
    if (end.length == 2)
        return RegLineEnd::CrLf;
    return end.length == 1 && text[end.at] == u'\r' ? RegLineEnd::Cr : RegLineEnd::Lf;
}

} // namespace

QString lineEndText(RegLineEnd lineEnd)
{
    switch (lineEnd) {
    case RegLineEnd::CrLf:
        return QStringLiteral("\r\n");
    case RegLineEnd::Cr:
        return QStringLiteral("\r");
    case RegLineEnd::Lf:
        break;
    }
    return QStringLiteral("\n");
}

QStringView lineEndOf(QStringView line)
{
    if (line.endsWith(u"\r\n"))
        return line.last(2);
    if (line.endsWith(u'\n') || line.endsWith(u'\r'))
        return line.last(1);
    return {};
}

bool isRawByteAt(QStringView text, qsizetype at)
{
    const char16_t c = text[at].unicode();
    return c >= 0xDC80 && c <= 0xDCFF && (at == 0 || !text[at - 1].isHighSurrogate());
}

bool hasRawBytes(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isRawByteAt(text, i))
            return true;
    }
    return false;
}

QChar windows1252Char(uchar byte)
{
    return byte >= 0x80 && byte < 0xA0 ? QChar(Windows1252High[byte - 0x80]) : QChar(byte);
}

std::optional<DecodedRegFile> decodeRegFile(const QByteArray& bytes, RegFileTextError& error)
{
    DecodedRegFile file;
    std::optional<QString> text;
    if (bytes.startsWith(Utf16LeBom)) {
        file.form.encoding = RegFileEncoding::Utf16LE;
        text = utf16Le(bytes, Utf16LeBom.size(), error);
    } else if (bytes.startsWith(Utf8Bom)) {
        file.form.encoding = RegFileEncoding::Utf8WithBom;
        text = strictUtf8(bytes, Utf8Bom.size());
        if (!text)
            text = utf8ByLine(QByteArrayView(bytes).sliced(Utf8Bom.size()));
    } else if (QByteArrayView(bytes).trimmed().startsWith(CodePageRegFileHeader)) {
        // Exported by regedit in the code page, or typed in an editor that
        // writes UTF-8: a code page text is almost never valid UTF-8.
        text = strictUtf8(bytes, 0);
        if (!text)
            text = windows1252(bytes);
    } else {
        text = strictUtf8(bytes, 0);
        if (!text)
            text = utf8ByLine(bytes);
    }
    if (!text)
        return std::nullopt;
    file.text = std::move(*text);
    file.codePage = QStringView(file.text).trimmed().startsWith(QLatin1StringView(CodePageRegFileHeader));
    // The old header's text may not fit the code page once edited: it is
    // written back in the current form, in UTF-8.
    if (file.codePage)
        file.form.encoding = RegFileEncoding::Utf8;
    file.form.lineEnd = firstLineEnd(file.text);
    return file;
}

QByteArray byteOrderMark(const RegFileForm& form)
{
    switch (form.encoding) {
    case RegFileEncoding::Utf16LE:
        return Utf16LeBom;
    case RegFileEncoding::Utf8WithBom:
        return Utf8Bom;
    case RegFileEncoding::Utf8:
        break;
    }
    return {};
}

QString decodeRegText(const QByteArray& bytes, const RegFileForm& form)
{
    if (form.encoding == RegFileEncoding::Utf16LE) {
        QString text(bytes.size() / 2, Qt::Uninitialized);
        qFromLittleEndian<quint16>(bytes.constData(), text.size(), text.data());
        return text;
    }
    return utf8ByLine(bytes);
}

QByteArray encodeRegText(const QString& text, const RegFileForm& form)
{
    if (form.encoding == RegFileEncoding::Utf16LE) {
        QByteArray out(text.size() * 2, Qt::Uninitialized);
        qToLittleEndian<quint16>(text.constData(), text.size(), out.data());
        return out;
    }
    if (!hasRawBytes(text))
        return text.toUtf8();
    QByteArray out;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isRawByteAt(text, i))
            continue;
        out += QStringView(text).sliced(from, i - from).toUtf8();
        if (i < text.size())
            out += char(text[i].unicode() - 0xDC00);
        from = i + 1;
    }
    return out;
}

} // namespace tempovane
