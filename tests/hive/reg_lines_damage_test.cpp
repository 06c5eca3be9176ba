// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

// The settings file held as its lines: what cannot be read, or is no
// registry export at all, and how lines that cannot be read are kept.

#include "support/reg_lines_files.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace tempovane;
using namespace tempovane::reg_lines_files;

namespace {

// Feeds damaged registry export text to RegLines and checks what is refused outright and what is
// merely set aside. A file without a usable header or encoding comes back as a RegFileError with
// its line. In a real export, a bad line is listed with its line number and reason, gives no
// value, and stays in the bytes. Most tests then change something with setValue, createKey or
// removeKey, write with bytes() and read the result again, because damage has to survive a save
// unchanged while line numbers shift only by what was inserted or removed.
struct NotAnExportCase {
    const char* label;
    QByteArray file;
    int line;
};

class RegLinesNotAnExport : public ::testing::TestWithParam<NotAnExportCase> {};

TEST_P(RegLinesNotAnExport, IsRefusedWithTheLineAtFault)
{
    const auto result = RegLines::read(GetParam().file);
    // get_if gives null when the read succeeded, so the assertion below has to stop the test
    // before error is dereferenced.
    const auto* error = std::get_if<RegFileError>(&result);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, GetParam().line);
    EXPECT_FALSE(error->reason.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegLinesNotAnExport,
    ::testing::Values(NotAnExportCase{"other_header", "REGEDIT5\n\n" + Key, 1},
                      NotAnExportCase{"header_after_other_text", "\n\n[HKEY_CURRENT_USER\\k]\n" + header(), 3},
                      // Lines are counted at lone CRs as they are split at them.
                      NotAnExportCase{"header_after_other_text_in_cr_lines",
                                      QByteArray("\r\r[HKEY_CURRENT_USER\\k]\r" + header()).replace('\n', '\r'), 3},
                      NotAnExportCase{"binary", QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10), 1},
                      NotAnExportCase{"half_a_utf16_character", QByteArray("\xFF\xFEW\0\n\0\n", 7), 2}),
    [](const ::testing::TestParamInfo<NotAnExportCase>& info) { return std::string(info.param.label); });

struct UnreadableLineCase {
    const char* label;
    // Raw bytes with their own line ends, placed between two good values; an entry may span
    // several lines.
    QByteArray lines;
    // Counted from 1. The header takes two lines, the key line is 3 and the value "before" is 4,
    // so the damage starts at 5.
    int line;
};

class RegLinesUnreadableLine : public ::testing::TestWithParam<UnreadableLineCase> {};

TEST_P(RegLinesUnreadableLine, IsKeptWhereItStandsListedOnceAndTheRestIsRead)
{
    const UnreadableLineCase& c = GetParam();
    const QByteArray body = "\"before\"=\"1\"\n" + c.lines + "\"after\"=\"2\"\n";
    const QByteArray file = header() + Key + body + "\n";
    RegLines read = readLines(file);

    ASSERT_EQ(read.unreadableCount(), 1);
    EXPECT_EQ(read.unreadable(0).line, c.line);
    EXPECT_FALSE(read.unreadable(0).reason.isEmpty());
    EXPECT_EQ(read.value("k", "before"), text("1"));
    // Reading picks up again in the same key after the damage. A backslash that ends an unclosed
    // string must not swallow this line as a continuation.
    EXPECT_EQ(read.value("k", "after"), text("2"));
    EXPECT_EQ(read.bytes(), file);

    // The changed value lies above the damage and keeps to one line, so the bad line must still be
    // reported at its old number after the save.
    read.setValue("k", "before", text("changed"));
    const QByteArray rewritten = read.bytes();
    // replace() edits in place, so it works on a copy and file stays as the original.
    EXPECT_EQ(rewritten.toStdString(), QByteArray(file).replace("\"before\"=\"1\"", "\"before\"=\"changed\"").toStdString());
    const RegLines back = readBack(rewritten);
    EXPECT_EQ(unreadableLines(back), QList<int>({c.line}));
    EXPECT_EQ(back.value("k", "before"), text("changed"));
}

// Hex data is damaged when a backslash or a trailing comma promises more bytes and a blank line
// follows. A comment that is not UTF-8 makes its line unreadable too, even though it carries no
// data.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegLinesUnreadableLine,
    ::testing::Values(UnreadableLineCase{"old_header_not_first", "REGEDIT4\n", 5},
                      UnreadableLineCase{"unfinished_name", "\"v=x\n", 5},
                      UnreadableLineCase{"unknown_escape", "\"v\"=\"a\\t\"\n", 5},
                      UnreadableLineCase{"escape_at_the_end", "\"v\"=\"a\\\n", 5},
                      UnreadableLineCase{"line_break_in_a_name", "\"a\\nb\"=\"x\"\n", 5},
                      UnreadableLineCase{"unknown_data", "\"v\"=bogus\n", 5},
                      UnreadableLineCase{"no_equals", "\"v\" \"x\"\n", 5},
                      UnreadableLineCase{"text_after_string", "\"v\"=\"a\" b\n", 5},
                      UnreadableLineCase{"bad_hex_byte", "\"v\"=hex:01,zz\n", 5},
                      UnreadableLineCase{"three_digit_byte", "\"v\"=hex:123\n", 5},
                      UnreadableLineCase{"missing_byte", "\"v\"=hex:01,,02\n", 5},
                      UnreadableLineCase{"dword_too_long", "\"v\"=dword:123456789\n", 5},
                      UnreadableLineCase{"dword_empty", "\"v\"=dword:\n", 5},
                      UnreadableLineCase{"bad_type", "\"v\"=hex(xyz):00\n", 5},
                      UnreadableLineCase{"text_after_deletion", "\"v\"=- x\n", 5},
                      UnreadableLineCase{"stray_line", "hello\n", 5},
                      UnreadableLineCase{"continued_and_bad", "\"v\"=hex:01,\\\n  zz\n", 5},
                      UnreadableLineCase{"not_utf8", "\"w\"=\"\xff\"\n", 5},
                      UnreadableLineCase{"comment_not_utf8", "; caf\xe9\n", 5},
                      UnreadableLineCase{"continued_onto_a_line_not_utf8", "\"v\"=hex:01,\\\n  02 ; caf\xe9\n", 5},
                      UnreadableLineCase{"continued_into_a_blank_line", "\"v\"=hex:01,\\\n\n", 5},
                      UnreadableLineCase{"comma_before_a_blank_line", "\"v\"=hex:01,\n\n", 5},
                      UnreadableLineCase{"continued_to_a_comma_before_a_blank_line", "\"v\"=hex:01,\\\n  02,\n \n", 5}),
    [](const ::testing::TestParamInfo<UnreadableLineCase>& info) { return std::string(info.param.label); });

TEST(RegLinesDamage, KeyLinesThatCannotBeReadAreKeptWithTheirLinesAndUnused)
{
    const QByteArray upToLastKey = header() + "; before\n\n" + "\"early\"=\"x\"\n\n" + Key + "\"a\"=\"1\"\n\n"
        + "[HKEY_CURRENT_USER\\a\\\\b]\n\"v\"=\"lost\"\n\n[\\Software]\n\n[HKEY_CURRENT_USER\\open\n\n"
        + "[HKEY_LOCAL_MACHINE\\k]\n\"v\"=bogus\n\n" + "[HKEY_CURRENT_USER\\k]\n";
    // There is no line feed at the end, so the file stops in the middle of a continued value.
    const QByteArray cutOff = "\"b\"=hex:01,\\";
    RegLines read = readLines(upToLastKey + cutOff);

    EXPECT_EQ(unreadableLines(read), QList<int>({5, 10, 13, 15, 21}));
    EXPECT_EQ(read.unreadable(1).text, "[HKEY_CURRENT_USER\\a\\\\b]");
    EXPECT_EQ(read.value("a\\b", "v"), std::nullopt);
    // A key line that cannot be read does not imply its parent keys either.
    EXPECT_FALSE(read.keyExists("a"));
    EXPECT_EQ(read.value("k", "a"), text("1"));
    EXPECT_EQ(read.value("k", "b"), std::nullopt);

    // The new value goes after the last value of the key's last block that
    // reads: above the cut-off one, which stays cut off by the end.
    read.setValue("k", "c", text("3"));
    const QByteArray written = read.bytes();
    EXPECT_EQ(written.toStdString(), (upToLastKey + "\"c\"=\"3\"\n" + cutOff).toStdString());
    const RegLines back = readBack(written);
    // The inserted line pushes only the cut-off value down, from 21 to 22.
    EXPECT_EQ(unreadableLines(back), QList<int>({5, 10, 13, 15, 22}));
    EXPECT_EQ(back.value("k", "c"), text("3"));
    EXPECT_EQ(back.value("k", "a"), text("1"));
}

// The lines below a key line that cannot be read belong to no key: through
// every kind of change they stay where they stand, between the same lines.
TEST(RegLinesDamage, AKeyLineThatCannotBeReadStaysWhereItStands)
{
    const QByteArray bad = "[HKEY_CURRENT_USER\\]\n\"v\"=\"under it\"\n";
    const QByteArray file = header() + "[HKEY_CURRENT_USER\\b]\n\"a\"=\"1\"\n\n" + bad + "\n"
        + "[HKEY_CURRENT_USER\\a]\n\"x\"=\"2\"\n";
    RegLines read = readLines(file);
    ASSERT_EQ(read.unreadableCount(), 1);
    EXPECT_EQ(read.unreadable(0).line, 6);
    EXPECT_EQ(read.unreadable(0).text, "[HKEY_CURRENT_USER\\]");
    // An empty path means the hive's top key. The bad line, with its empty name after the
    // backslash, must not be taken for it, or the value below would turn up there.
    EXPECT_EQ(read.value("", "v"), std::nullopt);

    read.setValue("b", "c", text("3"));
    read.setValue("b", "a", text("9"));
    read.setValue("a", "y", text("4"));
    // The top key has no line of its own yet, so this first value makes one at the end of the file
    // rather than using the bad line.
    read.setValue("", "r", text("5"));
    read.createKey("z");
    QByteArray expected = header() + "[HKEY_CURRENT_USER\\b]\n\"a\"=\"9\"\n\"c\"=\"3\"\n\n" + bad + "\n"
        + "[HKEY_CURRENT_USER\\a]\n\"x\"=\"2\"\n\"y\"=\"4\"\n\n[HKEY_CURRENT_USER]\n\"r\"=\"5\"\n\n[HKEY_CURRENT_USER\\z]\n\n";
    EXPECT_EQ(read.bytes().toStdString(), expected.toStdString());
    RegLines back = readBack(read.bytes());
    EXPECT_EQ(unreadableLines(back), QList<int>({7})) << "one value more above it";
    EXPECT_EQ(back.value("b", "c"), text("3"));
    EXPECT_EQ(back.value("", "v"), std::nullopt);
    EXPECT_EQ(back.value("", "r"), text("5"));

    // Removing the key above it takes that key's lines only.
    EXPECT_TRUE(back.removeKey("b"));
    // Cuts the key line, its two values and the blank line after them from the expected text.
    // Those four lines move the bad key line from 7 to 3.
    expected.remove(header().size(), expected.indexOf(bad) - header().size());
    EXPECT_EQ(back.bytes().toStdString(), expected.toStdString());
    const RegLines removed = readBack(back.bytes());
    EXPECT_EQ(unreadableLines(removed), QList<int>({3}));
    EXPECT_FALSE(removed.keyExists("b"));
    EXPECT_EQ(removed.value("a", "x"), text("2"));
}

// A comma after the last byte, with a key line right below, is a slip that
// reads. The lines the program writes never go between the two, so the
// value reads through saves, in this hive's keys and in others' alike.
TEST(RegLinesDamage, ACommaAfterTheLastByteStillReadsThroughSaves)
{
    const QByteArray file = header() + Key + "\"bin\"=hex:01,\\\n  02,\n"
        + "[HKEY_LOCAL_MACHINE\\m]\n\"bin\"=hex:03,\n[HKEY_CURRENT_USER\\other]\n";
    RegLines read = readLines(file);
    for (int save = 0; save < 3; ++save) {
        SCOPED_TRACE(save);
        // The message is evaluated only when the assertion fails, so unreadable(0) is not asked
        // for on an empty list.
        ASSERT_EQ(read.unreadableCount(), 0) << read.unreadable(0).reason.toStdString();
        EXPECT_EQ(read.value("k", "bin"), (RegistryValue{RegBinary, bytes({1, 2})}));
        // This key is the last one in the file, so its value and the new keys land below the
        // original bytes, which must remain an exact prefix after each save.
        read.setValue("other", "n", text(QString::number(save)));
        read.createKey(QStringLiteral("new%1").arg(save));
        const QByteArray written = read.bytes();
        EXPECT_TRUE(written.startsWith(file)) << written.toStdString();
        read = readBack(written);
    }
}

TEST(RegLinesDamage, HexDataCutOffAtTheEndStaysUnreadableThroughSaves)
{
    // The data ends in a continuation, a bare comma, a comma with a line end, or a comma on a
    // continued line. With no key line directly below, none of these reads as a finished value.
    for (const char* cut : {"hex:01,\\", "hex:01,", "hex:01,\n", "hex:01,\\\r\n  02,"}) {
        SCOPED_TRACE(cut);
        const QByteArray kept = "\"b\"=" + QByteArray(cut);
        RegLines read = readLines(header() + Key + "\"a\"=\"1\"\n" + kept);
        for (int save = 0; save < 3; ++save) {
            SCOPED_TRACE(save);
            EXPECT_EQ(read.value("k", "b"), std::nullopt);
            ASSERT_EQ(read.unreadableCount(), 1);
            read.setValue("k", "c", text(QString::number(save)));
            const QByteArray written = read.bytes();
            // The first save inserts "c" above the cut-off value and later saves replace it there.
            // Added below, it would follow the open comma or backslash.
            EXPECT_EQ(written.toStdString(), (header() + Key + "\"a\"=\"1\"\n\"c\"=\"" + QByteArray::number(save) + "\"\n" + kept)
                                                 .toStdString());
            read = readBack(written);
        }
        // A key made after it puts a blank line below it, which cuts it off too.
        read.createKey("new");
        const RegLines back = readBack(read.bytes());
        EXPECT_EQ(back.value("k", "b"), std::nullopt);
        EXPECT_EQ(back.unreadableCount(), 1);
        EXPECT_TRUE(back.keyExists("new"));
    }
}

struct KeyLimitCase {
    const char* label;
    // Names below the hive's top key, which is not counted itself.
    int levels;
    // Length of the last name only; the names above it have one character each.
    int nameLength;
    bool readable;
};

class RegLinesKeyLimits : public ::testing::TestWithParam<KeyLimitCase> {};

TEST_P(RegLinesKeyLimits, AKeyTheRegistryRefusesIsAnUnreadableLineKeptAsItStands)
{
    const KeyLimitCase& c = GetParam();
    QStringList names;
    // With 3 levels and a length of 255 this gives n, n and a name of 255 characters.
    for (int i = 0; i < c.levels; ++i)
        names << QString(i == c.levels - 1 ? c.nameLength : 1, u'n');
    const QString path = names.join(u'\\');
    for (const QByteArray& form : {QByteArray("["), QByteArray("[-")}) {
        SCOPED_TRACE(form.toStdString());
        const QByteArray keyLine = form + "HKEY_CURRENT_USER\\" + path.toUtf8() + "]\n";
        const QByteArray file = header() + Key + "\"a\"=\"1\"\n\n" + keyLine + "\"v\"=\"x\"\n\n";
        RegLines read = readLines(file);
        // A "[-" line deletes the key, so the value under it is not read even when the path is
        // within the limits.
        EXPECT_EQ(read.value(path, "v").has_value(), c.readable && form == "[");
        // The path check and the reader must agree on the limits, or a key could be accepted by
        // one and refused by the other.
        EXPECT_EQ(isValidKeyPath(path), c.readable);
        if (c.readable) {
            EXPECT_EQ(read.unreadableCount(), 0);
            continue;
        }
        ASSERT_EQ(read.unreadableCount(), 1);
        EXPECT_EQ(read.unreadable(0).line, 6);
        EXPECT_FALSE(read.unreadable(0).reason.isEmpty());
        read.setValue("k", "a", text("2"));
        // The refused key line and the value below it must come through byte for byte.
        EXPECT_EQ(read.bytes(), QByteArray(file).replace("\"a\"=\"1\"", "\"a\"=\"2\""));
    }
}

// The cases sit on both sides of each limit: 512 levels read and 513 do not, 255 characters read
// and 256 do not. The last case shows that the name limit holds at the first level too.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegLinesKeyLimits,
    ::testing::Values(KeyLimitCase{"deepest", 512, 1, true}, KeyLimitCase{"one_level_too_deep", 513, 1, false},
                      KeyLimitCase{"four_thousand_levels", 4000, 1, false},
                      KeyLimitCase{"longest_name", 3, 255, true}, KeyLimitCase{"name_one_too_long", 3, 256, false},
                      KeyLimitCase{"long_name_at_the_top", 1, 300, false}),
    [](const ::testing::TestParamInfo<KeyLimitCase>& info) { return std::string(info.param.label); });

} // namespace
