// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/format/reg_text.h"

#include <QStringDecoder>
#include <QtEndian>
#include <array>

namespace tempovane {

namespace {

// Where Windows-1252 differs from Latin-1. The five bytes it leaves
// undefined keep the code point of their value, as Windows converts them.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

qsizetype unitSize(RegFileEncoding encoding)
{
    return encoding == RegFileEncoding::Utf16LE ? 2 : 1;
}

char16_t unitAt(QByteArrayView bytes, qsizetype at, qsizetype size)
{
    return size == 2 ? char16_t(uchar(bytes[at]) | (uchar(bytes[at + 1]) << 8)) : char16_t(uchar(bytes[at]));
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

QByteArray byteOrderMark(RegFileEncoding encoding)
{
    switch (encoding) {
    case RegFileEncoding::Utf16LE:
        return QByteArrayLiteral("\xFF\xFE");
    case RegFileEncoding::Utf8WithBom:
        return QByteArrayLiteral("\xEF\xBB\xBF");
    case RegFileEncoding::Utf8:
        break;
    }
    return {};
}

QByteArray encodeRegText(QStringView text, RegFileEncoding encoding)
{
    if (encoding != RegFileEncoding::Utf16LE)
        return text.toUtf8();
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<quint16>(text.utf16(), text.size(), out.data());
    return out;
}

QString decodeRegText(QByteArrayView bytes, RegFileEncoding encoding, bool* valid)
{
    if (valid)
        *valid = true;
    if (encoding == RegFileEncoding::Utf16LE) {
        QString text(bytes.size() / 2, Qt::Uninitialized);
        qFromLittleEndian<quint16>(bytes.data(), text.size(), text.data());
        return text;
    }
    // A mark at the start of a line is the line's own character, not the file's mark.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    if (valid)
        *valid = !decoder.hasError();
    return text;
}

QChar windows1252Char(uchar byte)
{
    return byte >= 0x80 && byte < 0xA0 ? QChar(Windows1252High[byte - 0x80]) : QChar(byte);
}

std::vector<LineSpan> splitLines(QByteArrayView body, qsizetype from, RegFileEncoding encoding)
{
    const qsizetype unit = unitSize(encoding);
    const qsizetype end = body.size() - (body.size() - from) % unit;
    // Counted first, so that a file of many short lines holds their places
    // once.
    const auto forEachLine = [&](auto&& take) {
        qsizetype start = from;
        for (qsizetype i = from; i < end; i += unit) {
            const char16_t c = unitAt(body, i, unit);
            if (c != u'\n' && c != u'\r')
                continue;
            if (c == u'\r' && i + unit < end && unitAt(body, i + unit, unit) == u'\n')
                i += unit;
            take(start, i + unit);
            start = i + unit;
        }
        if (start < end)
            take(start, end);
    };
    size_t count = 0;
    forEachLine([&](qsizetype, qsizetype) { ++count; });
    // With room for the lines a save adds, so that they do not move them all.
    std::vector<LineSpan> lines;
    lines.reserve(count + 256);
    forEachLine([&](qsizetype start, qsizetype stop) { lines.push_back({quint32(start), quint32(stop)}); });
    return lines;
}

qsizetype lineBreakSize(QByteArrayView line, RegFileEncoding encoding)
{
    const qsizetype unit = unitSize(encoding);
    const qsizetype units = line.size() / unit;
    if (units == 0 || line.size() % unit != 0)
        return 0;
    const char16_t last = unitAt(line, line.size() - unit, unit);
    if (last == u'\r')
        return unit;
    if (last != u'\n')
        return 0;
    return units > 1 && unitAt(line, line.size() - 2 * unit, unit) == u'\r' ? 2 * unit : unit;
}

} // namespace tempovane
