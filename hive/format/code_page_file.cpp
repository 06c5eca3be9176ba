// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/format/code_page_file.h"

#include "hive/format/reg_text.h"
#include "hive/format/value_line.h"
#include "hive/format/value_text.h"

#include <QStringDecoder>
#include <QStringList>

namespace tempovane {

// Turns a whole file of the old form into UTF-8 text of the current one. The bytes are decoded as
// UTF-8 or, if that meets an error, as Windows-1252, then cut into lines that keep their line
// breaks, so that joining them gives the text back. The first line that is not blank gets the new
// header, and string values written as hex are read and written anew. The caller must have seen
// the old header at the start.
QByteArray inCurrentForm(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) {
        text.resize(bytes.size());
        for (qsizetype i = 0; i < bytes.size(); ++i)
            text[i] = windows1252Char(uchar(bytes[i]));
    }
    const QByteArray asUtf8 = text.toUtf8();
    const std::vector<LineSpan> spans = splitLines(asUtf8, 0, RegFileEncoding::Utf8);
    QStringList lines;
    for (const LineSpan& span : spans)
        lines << QString::fromUtf8(asUtf8.sliced(span.start, span.end - span.start));
    bool headerSeen = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = QStringView(lines[i]).trimmed();
        if (!headerSeen && !line.isEmpty()) {
            headerSeen = true;
            lines[i].replace(lines[i].indexOf(QLatin1StringView(CodePageRegFileHeader)), qsizetype(sizeof(CodePageRegFileHeader) - 1),
                             QLatin1StringView(RegFileHeader));
            continue;
        }
        if (!line.startsWith(u'"') && !line.startsWith(u'@'))
            continue;
        const ValueLine entry = readValueLine({lines[i], true}, [&](qsizetype n) -> std::optional<LineText> {
            if (i + n >= lines.size())
                return std::nullopt;
            return LineText{lines[i + n], true};
        }, true);
        if (!entry.problem.isEmpty() || !entry.value || !entry.writtenAsHex
            || !(entry.value->type == RegString || entry.value->type == RegExpandString || entry.value->type == RegMultiString))
            continue;
        // The value's last line decides the line break it is written with: two characters, one, or
        // none at the end of the file.
        QString& last = lines[i + entry.continuationLines];
        const qsizetype breakAt = last.size() - (last.endsWith(u"\r\n") ? 2 : last.endsWith(u'\n') || last.endsWith(u'\r') ? 1 : 0);
        const QString eol = last.mid(breakAt);
        const QString written = valueLines(entry.name, *entry.value, eol.isEmpty() ? QStringLiteral("\n") : eol, entry.comment);
        lines[i] = eol.isEmpty() ? written.chopped(1) : written;
        // Emptied, not taken out: the indexes of the lines below stay right, and joining adds
        // nothing for these.
        for (qsizetype n = 1; n <= entry.continuationLines; ++n)
            lines[i + n].clear();
        i += entry.continuationLines;
    }
    return lines.join(QString()).toUtf8();
}

} // namespace tempovane
