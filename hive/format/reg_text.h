// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace tempovane {

// How the text of a registry export is stored: regedit writes UTF-16LE with
// a byte-order mark and CRLF, other tools UTF-8 with or without a mark.
enum class RegFileEncoding { Utf8, Utf8WithBom, Utf16LE };

// Lines end in LF, CRLF (as regedit writes them) or a lone CR.
enum class RegLineEnd { Lf, CrLf, Cr };

// The encoding, and the line end that the lines the program writes take:
// the one the file's first line has. Lines kept from the file keep their own.
struct RegFileForm {
    RegFileEncoding encoding = RegFileEncoding::Utf8;
    RegLineEnd lineEnd = RegLineEnd::Lf;
    bool operator==(const RegFileForm&) const = default;
};

inline constexpr char RegFileHeader[] = "Windows Registry Editor Version 5.00";
inline constexpr char CodePageRegFileHeader[] = "REGEDIT4";

QString lineEndText(RegLineEnd lineEnd);
QByteArray byteOrderMark(RegFileEncoding encoding);
// The form's encoding of a text (without the mark), and back; a line that is
// not valid UTF-8 decodes with its stray bytes replaced, and says so.
QByteArray encodeRegText(QStringView text, RegFileEncoding encoding);
QString decodeRegText(QByteArrayView bytes, RegFileEncoding encoding, bool* valid = nullptr);
QChar windows1252Char(uchar byte);

// Where one line stands in a file's bytes: from start to end, its own line
// break included (none for a last line without one).
struct LineSpan {
    quint32 start = 0;
    quint32 end = 0;
};

// The one rule that splits a file into lines, for decoding, reading and
// messages alike: a line ends at LF, at CRLF or at a lone CR, counted in the
// encoding's units (bytes, or UTF-16 units of two bytes). A file that ends in
// a line break has no empty line after it.
std::vector<LineSpan> splitLines(QByteArrayView body, qsizetype from, RegFileEncoding encoding);
// How long the line break at the end of the bytes of one line is.
qsizetype lineBreakSize(QByteArrayView line, RegFileEncoding encoding);

} // namespace tempovane
