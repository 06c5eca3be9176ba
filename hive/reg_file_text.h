#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tempovane {

// How the text of a registry export is stored: regedit writes UTF-16LE with
// a byte-order mark and CRLF, other tools UTF-8 with or without a mark.
enum class RegFileEncoding { Utf8, Utf8WithBom, Utf16LE };

struct RegFileForm {
    RegFileEncoding encoding = RegFileEncoding::Utf8;
    bool crlf = false;
    bool operator==(const RegFileForm&) const = default;
};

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
// Text with "\n" line ends, stored in the given form (without the mark).
QByteArray encodeRegText(const QString& text, const RegFileForm& form);

QChar windows1252Char(uchar byte);

// A Version 5.00 file's line that is not valid UTF-8 is decoded with each byte
// from 0x80 on kept as a character of its own, which encodeRegText writes back
// as that byte.
bool isRawByteAt(QStringView text, qsizetype at);
bool hasRawBytes(QStringView text);

} // namespace tempovane
