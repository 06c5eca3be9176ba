// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace tempovane {

// How the text of a registry export is stored: regedit writes UTF-16LE with
// a byte-order mark and CRLF, other tools UTF-8 with or without a mark.
enum class RegFileEncoding { Utf8, Utf8WithBom, Utf16LE };

// Lines end in LF, CRLF (as regedit writes them) or a lone CR.
enum class RegLineEnd { Lf, CrLf, Cr };

// The encoding, and the line end that the lines the program writes take:
// the one the file's first line has. Lines kept from the file keep their
// own.
struct RegFileForm {
    RegFileEncoding encoding = RegFileEncoding::Utf8;
    RegLineEnd lineEnd = RegLineEnd::Lf;
    bool operator==(const RegFileForm&) const = default;
};

QString lineEndText(RegLineEnd lineEnd);

// The one rule that splits a file into lines, for its bytes as for its
// text, so that decoding, reading and messages count the same lines: a line
// ends at LF, at CRLF or at a lone CR. The break found from `from` on, or
// the text's end with no break for its last line.
struct LineBreak {
    qsizetype at = 0;
    qsizetype length = 0;
};
inline char16_t lineUnit(char c) { return char16_t(uchar(c)); }
inline char16_t lineUnit(QChar c) { return c.unicode(); }
template <typename Text>
LineBreak nextLineBreak(Text text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        const char16_t c = lineUnit(text[i]);
        if (c == u'\n')
            return {i, 1};
        if (c == u'\r')
            return {i, i + 1 < text.size() && lineUnit(text[i + 1]) == u'\n' ? 2 : 1};
    }
    return {text.size(), 0};
}
// The 1-based line that the unit at `at` stands on.
template <typename Text>
int lineNumberAt(Text text, qsizetype at)
{
    int line = 1;
    for (LineBreak end = nextLineBreak(text, 0); end.length > 0 && end.at < at; end = nextLineBreak(text, end.at + end.length))
        ++line;
    return line;
}
// The line break a line taken from a file ends in, or none for its last line.
QStringView lineEndOf(QStringView line);

struct DecodedRegFile {
    QString text;
    RegFileForm form;
    // Written under the "REGEDIT4" header: the text is in UTF-8 or the
    // Windows-1252 code page, and the bytes of string values written as hex
    // are in the code page.
    bool codePage = false;
};

// The text of a file, or the 1-based line at which it is not valid in its
// encoding.
struct RegFileTextError {
    int line = 0;
    QString reason;
};

inline constexpr char RegFileHeader[] = "Windows Registry Editor Version 5.00";
inline constexpr char CodePageRegFileHeader[] = "REGEDIT4";

std::optional<DecodedRegFile> decodeRegFile(const QByteArray& bytes, RegFileTextError& error);
// What a file in the form begins with: its byte-order mark, if any.
QByteArray byteOrderMark(const RegFileForm& form);
// Text stored in the form's encoding (without the mark), and back.
QByteArray encodeRegText(const QString& text, const RegFileForm& form);
QString decodeRegText(const QByteArray& bytes, const RegFileForm& form);

QChar windows1252Char(uchar byte);

// A Version 5.00 file's line that is not valid UTF-8 is decoded with each byte
// from 0x80 on kept as a character of its own, which encodeRegText writes back
// as that byte.
bool isRawByteAt(QStringView text, qsizetype at);
bool hasRawBytes(QStringView text);

} // namespace tempovane
