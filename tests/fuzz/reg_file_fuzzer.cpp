// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

// Any bytes as a settings file: reading never crashes; a file that reads is
// written back unchanged as the same bytes (one under the old header, or of
// blanks only, as a file that reads and writes itself again), and what is
// written reads back. Then the program's own changes, chosen by the last
// bytes (setting a value it has or a new one, creating a key, removing a
// key), each checked as it is made: the values read as set, a created key
// exists, a removed key is gone with its subkeys and nothing else changed;
// every line a change did not touch is there byte for byte, in its order;
// and the file written reads back as the same hive and the same bytes.

#include "hive/format/reg_lines.h"
#include "tests/support/checked_edits.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <variant>

namespace {

using namespace tempovane;

[[noreturn]] void fail(const char* what, const QString& detail = {})
{
    std::fprintf(stderr, "%s%s%s\n", what, detail.isEmpty() ? "" : ": ", qPrintable(detail));
    std::abort();
}

// Taken in the current form as it is read, so written otherwise.
bool isTakenInTheCurrentForm(const QByteArray& bytes, const RegLines& file)
{
    const qsizetype mark = byteOrderMark(file.form().encoding).size();
    // The old header, after a UTF-8 or UTF-16 mark or none.
    const QByteArray utf8Mark = byteOrderMark(RegFileEncoding::Utf8WithBom);
    const QByteArray utf16Mark = byteOrderMark(RegFileEncoding::Utf16LE);
    const QByteArray unmarked = bytes.startsWith(utf16Mark)
        ? decodeRegText(QByteArrayView(bytes).sliced(utf16Mark.size()), RegFileEncoding::Utf16LE).toUtf8()
        : bytes.sliced(bytes.startsWith(utf8Mark) ? utf8Mark.size() : 0);
    return unmarked.trimmed().startsWith(CodePageRegFileHeader)
        || decodeRegText(QByteArrayView(bytes).sliced(mark), file.form().encoding).trimmed().isEmpty();
}

// Two bytes choose a change: what it does, to which key the file names (or
// a new key below it), which value name (or a new one), and of which type.
checked::Edit editOf(std::uint8_t what, std::uint8_t where, const checked::Vocabulary& words, int step)
{
    checked::Edit edit;
    edit.kind = checked::Edit::Kind(what % 3);
    edit.path = words.paths[where % words.paths.size()];
    if ((what / 3) % 2 == 1)
        edit.path = edit.path.isEmpty() ? QStringLiteral("Fuzz") : edit.path + QStringLiteral("\\Fuzz");
    const qsizetype name = (where / 16) % (words.names.size() + 1);
    edit.name = name < words.names.size() ? words.names[name] : QStringLiteral("fuzz");
    switch ((what / 6) % 4) {
    case 0:
        edit.value = {RegString, registryStringData(QStringLiteral("fuzz %1").arg(step))};
        break;
    case 1:
        edit.value = {RegDword, QByteArray(4, char(what))};
        break;
    case 2:
        // Long enough to be continued on lines of its own.
        edit.value = {RegBinary, QByteArray(where % 120, char(step))};
        break;
    default:
        edit.value = {RegExpandString, registryStringData(QStringLiteral("%PATH%;x"))};
        break;
    }
    return edit;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    auto first = RegLines::read(bytes);
    RegLines* file = std::get_if<RegLines>(&first);
    if (!file)
        return 0;
    const QByteArray written = file->bytes();
    if (written != bytes && !isTakenInTheCurrentForm(bytes, *file))
        fail("a file read and written unchanged is not the same bytes");
    auto again = RegLines::read(written);
    const RegLines* back = std::get_if<RegLines>(&again);
    if (!back)
        fail("a file written does not read", std::get<RegFileError>(again).reason);
    if (back->bytes() != written)
        fail("a file written, read and written again is not the same bytes");

    // A few names of keys and values, so that each change stays cheap to check.
    const checked::Vocabulary words = checked::vocabularyOf(written, file->form().encoding, 16);
    constexpr std::size_t Choices = 8;
    const std::uint8_t* choices = data + size - std::min(size, Choices);
    for (std::size_t i = 0; i + 1 < std::min(size, Choices); i += 2) {
        const checked::Edit edit = editOf(choices[i], choices[i + 1], words, int(i));
        if (const QString fault = checked::edited(*file, edit, words); !fault.isEmpty())
            fail(qPrintable(checked::describe(edit)), fault);
    }
    return 0;
}
