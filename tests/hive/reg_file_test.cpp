// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/reg_file_reader.h"
#include "hive/reg_file_writer.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace tempovane;

namespace {

// Runs .reg text through the parser and the writer and compares what comes out, both as values
// found in the hive and as bytes written. A test builds a HiveData or parses a literal, may change
// it, serialises it, and often parses the result again, so that reader and writer check one
// another. Most parsing goes through parsedFile() or parsed(), which turn a refused file into a
// test failure. The parameterised suites share one layout: a case struct, an empty fixture naming
// that struct as the parameter, a test body and a table. Several tests expect exact bytes, so a
// change in the writer's spacing, order or line ends shows in many of them.
const QString TestKey = QStringLiteral("Software\\Test");

// Takes ints so that a value such as 0xff can stand in the braces without a narrowing error; the
// cast to char then keeps the low eight bits. Registry numbers are spelt low byte first:
// bytes({0x0c, 0, 0, 0}) is the dword 12.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}

// Gives a string value with its terminating nul in the data, as the tables show: U+0085 becomes
// 85,00,00,00. So text("") is not the same value as a RegString with no data, and the two are
// written differently.
RegistryValue text(const QString& s)
{
    return {RegString, registryStringData(s)};
}

// The failure is recorded with ADD_FAILURE because the ASSERT macros can only be used in functions
// that return void. The caller therefore goes on with an empty RegFile and must check a found
// value for null before it reads through it.
RegFile parsedFile(const QByteArray& file)
{
    auto result = parseRegFile(file);
    if (const auto* error = std::get_if<RegFileError>(&result)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->reason.toStdString();
        return {};
    }
    // The move lets std::get hand over the parsed file itself instead of a copy; result is not
    // used again after this.
    return std::get<RegFile>(std::move(result));
}

// Drops the form and the list of unreadable lines along with the rest of the RegFile. A test that
// cares about either must call parsedFile(), since a line the parser could not read raises no
// failure here.
HiveData parsed(const QByteArray& file)
{
    return parsedFile(file).data;
}

QByteArray header()
{
    return QByteArray(RegFileHeader) + "\n\n";
}

// One value and the text it must be written as. The label becomes part of the test's name, so it
// has to be unique in its table and made of letters, digits and underscores; an empty name stands
// for the key's default value.
struct RoundTripCase {
    const char* label;
    QString name;
    RegistryValue value;
    QByteArray expectedLine;  // how the value is written, up to the first line break
};

class RegFileRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Writes a hive with a single value, finds the expected text in it, reads the file back and writes
// it once more. The last step shows that the written form is stable: reading it and saving again
// changes nothing.
TEST_P(RegFileRoundTrip, ValueIsWrittenInItsFormAndReadBackByteForByte)
{
    const RoundTripCase& c = GetParam();
    HiveData data;
    data.addKey(TestKey);
    data.setValue(TestKey, c.name, c.value);

    const QByteArray file = serialiseRegFile(data);
    // The "]\n" in front ties the value to the line right below the key line, and the '\n' behind
    // shows that nothing follows it on its line, such as a stray comma.
    EXPECT_TRUE(file.contains("]\n" + c.expectedLine + '\n')) << file.toStdString();

    const HiveData back = parsed(file);
    const RegistryValue* value = back.findValue(TestKey, c.name);
    // Has to be an ASSERT, which leaves the test at once: the lines below read through the
    // pointer.
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->type, c.value.type);
    // Compared as spaced hex so that a mismatch prints as readable byte pairs, nuls and odd
    // lengths included.
    EXPECT_EQ(value->data.toHex(' '), c.value.data.toHex(' '));
    EXPECT_EQ(serialiseRegFile(back), file);
}

// The rows show when each form is chosen. A RegString is quoted if its data is whole UTF-16 with
// exactly one nul, at the end, and no control characters; otherwise it falls back to hex(1). A
// RegDword gets the dword form with exactly four bytes, low byte first in the data, so 78 56 34 12
// is written 12345678; with three bytes or none it becomes hex(4). Binary data has plain "hex:",
// and the other types carry their number in hexadecimal, as in hex(b) for a qword.
INSTANTIATE_TEST_SUITE_P(
    EveryType, RegFileRoundTrip,
    ::testing::Values(
        RoundTripCase{"quotes_and_backslashes", "v", text(R"(say "hi" to C:\dir\)"),
                      R"("v"="say \"hi\" to C:\\dir\\")"},
        RoundTripCase{"non_ascii", "v", text(QString::fromUtf8("Zähler ⏱ 🎉")),
                      QByteArray("\"v\"=\"Zähler ⏱ 🎉\"")},
        RoundTripCase{"empty_text", "v", text(""), R"("v"="")"},
        RoundTripCase{"noncharacters", "v", text(QString(QChar(0xfffe)) + QChar(0xffff)),
                      QByteArray("\"v\"=\"\xef\xbf\xbe\xef\xbf\xbf\"")},
        RoundTripCase{"string_without_data", "v", {RegString, {}}, R"("v"=hex(1):)"},
        RoundTripCase{"embedded_nul", "v", text(QString::fromUtf8("a\0b", 3)), R"("v"=hex(1):61,00,00,00,62,00,00,00)"},
        RoundTripCase{"control_characters", "v", text("a\tb\n"),
                      R"("v"=hex(1):61,00,09,00,62,00,0a,00,00,00)"},
        RoundTripCase{"c1_control_character", "v", text(QString(QChar(0x85))), R"("v"=hex(1):85,00,00,00)"},
        RoundTripCase{"no_terminating_nul", "v", {RegString, bytes({0x61, 0})}, R"("v"=hex(1):61,00)"},
        RoundTripCase{"odd_length", "v", {RegString, bytes({0x61, 0, 0})}, R"("v"=hex(1):61,00,00)"},
        RoundTripCase{"two_terminating_nuls", "v", {RegString, bytes({0x61, 0, 0, 0, 0, 0})},
                      R"("v"=hex(1):61,00,00,00,00,00)"},
        RoundTripCase{"unpaired_surrogate", "v", text(QString(QChar(0xd800))), R"("v"=hex(1):00,d8,00,00)"},
        RoundTripCase{"expand_string", "v", {RegExpandString, registryStringData("%A%")},
                      R"("v"=hex(2):25,00,41,00,25,00,00,00)"},
        RoundTripCase{"binary", "v", {RegBinary, bytes({0x00, 0xff, 0x10})}, R"("v"=hex:00,ff,10)"},
        RoundTripCase{"empty_binary", "v", {RegBinary, {}}, R"("v"=hex:)"},
        RoundTripCase{"dword", "v", {RegDword, bytes({0x0c, 0, 0, 0})}, R"("v"=dword:0000000c)"},
        RoundTripCase{"dword_all_bits", "v", {RegDword, bytes({0xff, 0xff, 0xff, 0xff})}, R"("v"=dword:ffffffff)"},
        RoundTripCase{"dword_byte_order", "v", {RegDword, bytes({0x78, 0x56, 0x34, 0x12})},
                      R"("v"=dword:12345678)"},
        RoundTripCase{"dword_of_three_bytes", "v", {RegDword, bytes({1, 2, 3})}, R"("v"=hex(4):01,02,03)"},
        RoundTripCase{"dword_of_no_bytes", "v", {RegDword, {}}, R"("v"=hex(4):)"},
        RoundTripCase{"multi_string", "v", {RegMultiString, bytes({0x61, 0, 0, 0, 0x62, 0, 0, 0, 0, 0})},
                      R"("v"=hex(7):61,00,00,00,62,00,00,00,00,00)"},
        RoundTripCase{"qword", "v", {RegQword, bytes({1, 0, 0, 0, 0, 0, 0, 0x80})},
                      R"("v"=hex(b):01,00,00,00,00,00,00,80)"},
        RoundTripCase{"none", "v", {RegNone, {}}, R"("v"=hex(0):)"},
        RoundTripCase{"big_endian_dword", "v", {RegDwordBigEndian, bytes({0, 0, 0, 1})},
                      R"("v"=hex(5):00,00,00,01)"},
        RoundTripCase{"unnamed_type", "v", {0xffff0010u, bytes({7})}, R"("v"=hex(ffff0010):07)"},
        RoundTripCase{"default_value", "", text("x"), R"(@="x")"},
        RoundTripCase{"name_with_quote_and_backslash", R"(a"b\c)", text("x"), R"("a\"b\\c"="x")"},
        RoundTripCase{"name_at_sign_is_not_default", "@", text("x"), R"("@"="x")"}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.label); });

// Checks the wrapping of long data from both sides: the width and indent of the written lines,
// then that the reader joins them into the same bytes.
TEST(RegFileFormat, LongHexValuesWrapWithContinuationLinesAndReadBack)
{
    QByteArray data;
    // Since 7 and 256 share no factor, the low bytes of i * 7 run through all 256 values before
    // they repeat, so 300 steps cover each byte value at least once.
    for (int i = 0; i < 300; ++i)
        data.append(char(i * 7));
    HiveData hive;
    hive.addKey(TestKey);
    hive.setValue(TestKey, "long", {RegBinary, data});
    // A name of 90 characters is longer than the 80 columns by itself. Its first line can then
    // hold no bytes and has to end in ":\", which is the exception the width check below allows.
    hive.setValue(TestKey, QString(90, u'n'), {RegExpandString, data});

    const QByteArray file = serialiseRegFile(hive);
    const QList<QByteArray> lines = file.split('\n');
    int continued = 0;
    // Reading lines[i + 1] relies on the file ending in a line break: split() then leaves an empty
    // last element, so a line that ends in a backslash has one after it.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].endsWith('\\'))
            continue;
        ++continued;
        // Only a name too long for the width may overrun it, with its bytes all on later lines.
        EXPECT_TRUE(lines[i].size() <= 80 || lines[i].endsWith(":\\")) << lines[i].toStdString();
        EXPECT_TRUE(lines[i + 1].startsWith("  ")) << lines[i + 1].toStdString();
    }
    // A byte takes three characters with its comma, so 300 bytes need 900, and 900 / 80 gives 11
    // full lines. Two such values make at least 22 continued lines; the indents can only add to
    // that.
    EXPECT_GE(continued, 2 * (300 * 3 / 80));

    const HiveData back = parsed(file);
    ASSERT_NE(back.findValue(TestKey, "long"), nullptr);
    EXPECT_EQ(*back.findValue(TestKey, "long"), (RegistryValue{RegBinary, data}));
    ASSERT_NE(back.findValue(TestKey, QString(90, u'n')), nullptr);
    EXPECT_EQ(*back.findValue(TestKey, QString(90, u'n')), (RegistryValue{RegExpandString, data}));
}

// The keys are made out of order on purpose. The one ending in " b" comes first but is written
// last: a plain sort of the paths would put it between its sibling and that sibling's subkeys, as
// a space sorts before a backslash. Within a key the default value goes first, though it was set
// last, and the others keep the order they were set in.
TEST(RegFileFormat, WritesHeaderKeysInTreeOrderWithParentsAndBlankLinesBetween)
{
    HiveData hive;
    // A hive without keys still gives the header and its blank line.
    EXPECT_EQ(serialiseRegFile(hive), header());

    hive.addKey("Software\\Brackenlume b");
    hive.addKey("Software\\Brackenlume\\Tempovane\\data");
    hive.setValue("Software\\Brackenlume\\Tempovane", "NormPos", text("1,2,3,4"));
    hive.setValue("Software\\Brackenlume\\Tempovane", "Flags", text("0"));
    hive.setValue("Software\\Brackenlume\\Tempovane", "", text("default"));
    // The path differs in case from the one the key was made with. It finds the same key, and the
    // expected text below has "data", not "DATA".
    hive.setValue("software\\brackenlume\\tempovane\\DATA", "title", text("Tempovane"));

    EXPECT_EQ(serialiseRegFile(hive).toStdString(),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software]\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Brackenlume]\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane]\n"
              "@=\"default\"\n"
              "\"NormPos\"=\"1,2,3,4\"\n"
              "\"Flags\"=\"0\"\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane\\data]\n"
              "\"title\"=\"Tempovane\"\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Brackenlume b]\n"
              "\n");
}

// Case is ignored for letters outside ASCII too, hence the umlauts. addKey() returns true when it
// makes a key and false when the key is there already, while setValue() makes no key and returns
// false if the path is missing.
TEST(RegFileFormat, KeyAndValueNamesIgnoreCaseAndKeepTheCaseTheyWereMadeWith)
{
    HiveData hive;
    EXPECT_TRUE(hive.addKey("Software\\Ärger"));
    EXPECT_FALSE(hive.addKey("SOFTWARE\\äRGER"));
    EXPECT_TRUE(hive.hasKey("software\\ärger"));
    EXPECT_TRUE(hive.addKey("SOFTWARE\\ÄRGER\\New"));

    ASSERT_TRUE(hive.setValue("software\\ärger", "Title", text("one")));
    // Replaces the data set under "Title" instead of adding a second value; the checks at the end
    // expect one value, still named as it was first.
    ASSERT_TRUE(hive.setValue("SOFTWARE\\ÄRGER", "TITLE", text("two")));
    EXPECT_FALSE(hive.setValue("Software\\Missing", "Title", text("x")));

    ASSERT_NE(hive.findValue("Software\\Ärger", "title"), nullptr);
    EXPECT_EQ(*hive.findValue("Software\\Ärger", "title"), text("two"));

    QStringList paths;
    for (const HiveData::StatedKey& key : hive.keys())
        paths << key.path;
    EXPECT_EQ(paths, QStringList({"Software", "Software\\Ärger", "Software\\Ärger\\New"}));
    // Index 1 is the key with the umlaut: keys() lists a parent before its subkeys and leaves out
    // the root, as the paths compared above show.
    const HiveKey* key = hive.keys()[1].key;
    ASSERT_EQ(key->values.size(), 1);
    EXPECT_EQ(key->values.begin()->name, "Title");
}

// One hand-written file with many liberties at once: a byte order mark, CRLF ends, indented
// comments, spaces around the equals sign, an upper-case DWORD with two digits, and keys and
// values repeated in other case.
TEST(RegFileFormat, ReadsCommentsContinuationsCrLfBomAndRepeatedKeys)
{
    const QByteArray file = "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n"
                            "\r\n"
                            "; written by hand\r\n"
                            "   ; indented comment\r\n"
                            "[hkey_current_user\\Software\\Brackenlume]\r\n"
                            "\"Binary\"=hex:01\r\n"
                            "\"Continued\"=hex:01,02,\\\r\n"
                            "  03,\\\r\n"
                            "\t04\r\n"
                            "@=\"root text\"\r\n"
                            "\"Count\" = DWORD:1F\r\n"
                            "\r\n"
                            "[HKEY_CURRENT_USER\\SOFTWARE\\brackenlume\\Tempovane]\r\n"
                            "\"title\"=\"x\"   \r\n"
                            "[HKEY_CURRENT_USER\\Software\\Brackenlume]\r\n"
                            "\"BINARY\"=hex:ff\r\n"
                            "[HKEY_CURRENT_USER]\r\n"
                            "\"AtRoot\"=\"r\"\r\n";
    // parsed() lets go of the file's form, so the writing further down uses the default one: no
    // mark, and "\n" for the lines it writes afresh.
    const HiveData hive = parsed(file);

    EXPECT_TRUE(hive.hasKey("Software"));
    EXPECT_TRUE(hive.hasKey("Software\\Brackenlume\\Tempovane"));
    ASSERT_NE(hive.findValue("Software\\Brackenlume", "binary"), nullptr);
    // The key line comes a second time, and "BINARY" under it replaces the 01 read earlier under
    // "Binary". The key's other values stay, as the checks below show.
    EXPECT_EQ(*hive.findValue("Software\\Brackenlume", "binary"), (RegistryValue{RegBinary, bytes({0xff})}));
    ASSERT_NE(hive.findValue("Software\\Brackenlume", "continued"), nullptr);
    EXPECT_EQ(*hive.findValue("Software\\Brackenlume", "continued"), (RegistryValue{RegBinary, bytes({1, 2, 3, 4})}));
    ASSERT_NE(hive.findValue("Software\\Brackenlume", ""), nullptr);
    EXPECT_EQ(*hive.findValue("Software\\Brackenlume", ""), text("root text"));
    ASSERT_NE(hive.findValue("Software\\Brackenlume", "count"), nullptr);
    // Two digits are enough for a dword: 1F is read as 0000001f and stored as 1f 00 00 00.
    EXPECT_EQ(*hive.findValue("Software\\Brackenlume", "count"), (RegistryValue{RegDword, bytes({0x1f, 0, 0, 0})}));
    ASSERT_NE(hive.findValue("Software\\Brackenlume\\Tempovane", "Title"), nullptr);
    EXPECT_EQ(*hive.findValue("Software\\Brackenlume\\Tempovane", "Title"), text("x"));
    // The empty path is the root, HKEY_CURRENT_USER itself.
    ASSERT_NE(hive.findValue("", "atroot"), nullptr);

    // The key keeps the case it first had; the repeated value its first name.
    const QByteArray rewritten = serialiseRegFile(hive);
    // This key changed while it was read, as its repeated value took new data, so it is written
    // afresh: the default value moves to the top and "Binary" stands with its latest bytes.
    EXPECT_TRUE(rewritten.contains("[HKEY_CURRENT_USER\\Software\\Brackenlume]\n@=\"root text\"\n\"Binary\"=hex:ff\n"))
        << rewritten.toStdString();
    // The root's lines stand as they were read, with their own ends.
    EXPECT_TRUE(rewritten.startsWith(header() + "[HKEY_CURRENT_USER]\r\n\"AtRoot\"=\"r\"\r\n\n"));
}

TEST(RegFileFormat, ContinuedBinaryReadsTheSameAsOneLine)
{
    const QByteArray oneLine = header() + "[HKEY_CURRENT_USER\\k]\n\"v\"=hex:01,02,03\n";
    const QByteArray continued = header() + "[HKEY_CURRENT_USER\\k]\n\"v\"=hex:01,\\\n  02,\\\n  03\n";
    // The file is parsed anew in each statement because findValue() points into the hive, and the
    // temporary that parsed() returns is gone at the end of the statement.
    ASSERT_NE(parsed(oneLine).findValue("k", "v"), nullptr);
    ASSERT_NE(parsed(continued).findValue("k", "v"), nullptr);
    EXPECT_EQ(*parsed(continued).findValue("k", "v"), *parsed(oneLine).findValue("k", "v"));
}

// Nothing but white space is accepted although the header is missing. Any other text in the
// header's place is refused, as the next suite shows.
TEST(RegFileFormat, AFileWithNothingInItIsAnEmptyHive)
{
    for (const QByteArray& file : {QByteArray(), QByteArray("\n"), QByteArray(" \r\n\n")}) {
        // Calls the parser directly, as the next suite does too, to look at which alternative the
        // result holds.
        const auto result = parseRegFile(file);
        const auto* hive = std::get_if<RegFile>(&result);
        ASSERT_NE(hive, nullptr);
        EXPECT_FALSE(hive->data.hasKey("Software"));
    }
}

// A file to be refused as a whole, with the line the error has to name, counted from 1.
struct NotAnExportCase {
    const char* label;
    QByteArray file;
    int line;
};

class RegFileNotAnExport : public ::testing::TestWithParam<NotAnExportCase> {};

// Here the result must be the error itself, not a file with unreadable lines listed. The parser is
// called directly, as parsedFile() would count the refusal as a failure.
TEST_P(RegFileNotAnExport, IsRefusedWithTheLineAtFault)
{
    const auto result = parseRegFile(GetParam().file);
    const auto* error = std::get_if<RegFileError>(&result);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, GetParam().line);
    EXPECT_FALSE(error->reason.isEmpty());
}

const QByteArray Key = "[HKEY_CURRENT_USER\\k]\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, RegFileNotAnExport,
    ::testing::Values(NotAnExportCase{"other_header", "REGEDIT5\n\n" + Key, 1},
                      NotAnExportCase{"header_after_other_text", "\n\n[HKEY_CURRENT_USER\\k]\n" + header(), 3},
                      NotAnExportCase{"binary", QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10), 1},
                      NotAnExportCase{"half_a_utf16_character", QByteArray("\xFF\xFEW\0\n\0\n", 7), 2}),
    [](const ::testing::TestParamInfo<NotAnExportCase>& info) { return std::string(info.param.label); });

// The text may run over several physical lines if data is continued. It still counts as one
// unreadable entry, listed under the number of its first line.
struct UnreadableLineCase {
    const char* label;
    QByteArray lines;
    int line;
};

class RegFileUnreadableLine : public ::testing::TestWithParam<UnreadableLineCase> {};

// Sets the bad text between two good values to show three things: the neighbours are read, an
// untouched file is written back byte for byte, and after a change the bad text still has its
// place.
TEST_P(RegFileUnreadableLine, IsKeptWhereItStandsListedOnceAndTheRestIsRead)
{
    const UnreadableLineCase& c = GetParam();
    const QByteArray body = "\"before\"=\"1\"\n" + c.lines + "\"after\"=\"2\"\n";
    // Ends in a blank line because the writer closes a key with one; without it the byte-for-byte
    // comparison below could not hold.
    const QByteArray file = header() + Key + body + "\n";
    RegFile read = parsedFile(file);

    ASSERT_EQ(read.unreadable.size(), 1);
    EXPECT_EQ(read.unreadable[0].line, c.line);
    EXPECT_FALSE(read.unreadable[0].reason.isEmpty());
    ASSERT_NE(read.data.findValue("k", "before"), nullptr);
    EXPECT_EQ(*read.data.findValue("k", "before"), text("1"));
    ASSERT_NE(read.data.findValue("k", "after"), nullptr);
    EXPECT_EQ(*read.data.findValue("k", "after"), text("2"));
    EXPECT_EQ(serialiseRegFile(read), file);

    // Up to here the key could be written back just as it stood. Changing a value in it makes the
    // writer put old and new lines together, and the unread text must come through that as well.
    read.data.setValue("k", "before", text("changed"));
    const QByteArray rewritten = serialiseRegFile(read);
    EXPECT_TRUE(rewritten.contains("\"before\"=\"changed\"\n" + c.lines + "\"after\"=\"2\"\n"))
        << rewritten.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegFileUnreadableLine,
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

// A key line that cannot be read takes the lines under it out of use, and they must not fall to
// the key above. The file also has a value before the first key, a key of another hive, and a last
// line cut off in the middle of its data.
TEST(RegFileFormat, KeyLinesThatCannotBeReadAreKeptWithTheirLinesAndUnused)
{
    const QByteArray file = header() + "; before\n\n" + "\"early\"=\"x\"\n\n" + Key + "\"a\"=\"1\"\n\n"
        + "[HKEY_CURRENT_USER\\a\\\\b]\n\"v\"=\"lost\"\n\n[\\Software]\n\n[HKEY_CURRENT_USER\\open\n\n"
        + "[HKEY_LOCAL_MACHINE\\k]\n\"v\"=bogus\n\n" + "[HKEY_CURRENT_USER\\k]\n\"b\"=hex:01,\\";
    RegFile read = parsedFile(file);

    QList<int> lines;
    for (const RegFileError& error : read.unreadable)
        lines << error.line;
    EXPECT_EQ(lines, QList<int>({5, 10, 13, 15, 21}));
    EXPECT_EQ(read.data.findValue("a\\b", "v"), nullptr);
    ASSERT_NE(read.data.findValue("k", "a"), nullptr);
    EXPECT_EQ(read.data.findValue("k", "b"), nullptr);

    read.data.setValue("k", "c", text("3"));
    // The two blocks for the same key are joined under the first, so the cut-off "b" moves up
    // below "a". The blank line after it keeps it cut off; without one, its backslash would pull
    // the new "c" into its data.
    EXPECT_EQ(serialiseRegFile(read).toStdString(),
              (header() + "; before\n\n\"early\"=\"x\"\n\n" + Key + "\"a\"=\"1\"\n\"b\"=hex:01,\\\n\n\"c\"=\"3\"\n\n"
               + "[HKEY_CURRENT_USER\\a\\\\b]\n\"v\"=\"lost\"\n\n[\\Software]\n\n[HKEY_CURRENT_USER\\open\n\n"
               + "[HKEY_LOCAL_MACHINE\\k]\n\"v\"=bogus\n\n")
                  .toStdString());
}

// Between two of the current user's keys, a key line that cannot be read
// stays below the first, its own lines with it, through the first's changes
// (the keys themselves are written in tree order).
TEST(RegFileFormat, AKeyLineThatCannotBeReadStaysWhereItStands)
{
    // The key name after the backslash is empty, which makes the line unreadable rather than
    // another way to write the root.
    const QByteArray bad = "[HKEY_CURRENT_USER\\]\n\"v\"=\"under it\"\n";
    const QByteArray file = header() + "[HKEY_CURRENT_USER\\b]\n\"a\"=\"1\"\n\n" + bad + "\n"
        + "[HKEY_CURRENT_USER\\a]\n\"x\"=\"2\"\n";
    RegFile read = parsedFile(file);
    ASSERT_EQ(read.unreadable.size(), 1);
    EXPECT_EQ(read.unreadable[0].line, 6);
    read.data.setValue("b", "c", text("3"));
    const QByteArray changed = serialiseRegFile(read);
    // "a" is written before "b" although it came second in the file. The bad block goes with "b",
    // the key it stood below, so it is no longer between the two.
    EXPECT_EQ(changed.toStdString(), (header() + "[HKEY_CURRENT_USER\\a]\n\"x\"=\"2\"\n\n"
                                      + "[HKEY_CURRENT_USER\\b]\n\"a\"=\"1\"\n\"c\"=\"3\"\n\n" + bad + "\n")
                                         .toStdString());
    const RegFile back = parsedFile(changed);
    ASSERT_NE(back.data.findValue("b", "c"), nullptr);
    // The value under the bad line must not end up in the root either, which is what the path
    // would give with its empty name dropped.
    EXPECT_EQ(back.data.findValue(QString(), "v"), nullptr);
    EXPECT_EQ(serialiseRegFile(back), changed);
}

struct ForgivingCase {
    const char* label;
    QByteArray file;
};

class RegFileForgiving : public ::testing::TestWithParam<ForgivingCase> {};

// The rows spell the same three values in different ways, so one set of checks serves them all.
// Nothing may be listed as unreadable, since these liberties are to be read and not merely kept.
TEST_P(RegFileForgiving, ReadsWhatRegeditReads)
{
    const RegFile read = parsedFile(GetParam().file);
    EXPECT_TRUE(read.unreadable.isEmpty()) << read.unreadable.value(0).reason.toStdString();
    ASSERT_NE(read.data.findValue("k", "title"), nullptr);
    // The semicolon is inside the quotes and so is part of the text; the table has the same value
    // with a real comment behind it.
    EXPECT_EQ(*read.data.findValue("k", "title"), text("x;y"));
    ASSERT_NE(read.data.findValue("k", "bin"), nullptr);
    EXPECT_EQ(*read.data.findValue("k", "bin"), (RegistryValue{RegBinary, bytes({1, 2, 3})}));
    ASSERT_NE(read.data.findValue("k", "n"), nullptr);
    EXPECT_EQ(*read.data.findValue("k", "n"), (RegistryValue{RegDword, bytes({0x0c, 0, 0, 0})}));
}

const QByteArray Values = "\"title\"=\"x;y\"\n\"bin\"=hex:01,02,03\n\"n\"=dword:0000000c\n";

// The rows with a trailing comma have another value line right below the data, and there the comma
// is dropped. The same comma above a blank line makes the value unreadable, as the earlier suite
// shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegFileForgiving,
    ::testing::Values(
        ForgivingCase{"plain", header() + Key + Values},
        ForgivingCase{"comments_after_values",
                      header() + Key + "\"title\"=\"x;y\" ; the title\n\"bin\"=hex:01,02,03 ;three\n\"n\"=dword:0000000c\t; twelve\n"},
        ForgivingCase{"comment_lines", header() + "# mine\n" + Key + "; values\n# more\n" + Values},
        ForgivingCase{"blank_first_lines", "\n \n" + header() + Key + Values},
        ForgivingCase{"blank_lines_between", header() + "\n\n" + Key + "\n\"title\"=\"x;y\"\n\n\n\"bin\"=hex:01,02,03\n\n\"n\"=dword:0000000c\n"},
        ForgivingCase{"lone_cr_line_ends", QByteArray(header() + Key + Values).replace('\n', '\r')},
        ForgivingCase{"trailing_comma", header() + Key + "\"title\"=\"x;y\"\n\"bin\"=hex:01,02,03,\n\"n\"=dword:0000000c\n"},
        ForgivingCase{"continued_with_trailing_comma",
                      header() + Key + "\"title\"=\"x;y\"\n\"bin\"=hex:01,02,\\\n  03,\n\"n\"=dword:0000000c\n"}),
    [](const ::testing::TestParamInfo<ForgivingCase>& info) { return std::string(info.param.label); });

// A comma after the last byte, with a key line right below, is a slip that
// reads. A save puts a blank line there, below which a comma would read as
// a write cut off; so the comma is left out, in this hive's keys and in the
// kept keys of others alike, and the value lives on through saves.
TEST(RegFileFormat, ACommaAfterTheLastByteIsLeftOutWhenTheKeyIsWritten)
{
    // Both commas stand right above a key line, with no blank line between. That is what makes
    // them readable here, and what a save changes by adding the blank line.
    RegFile read = parsedFile(header() + Key + "\"bin\"=hex:01,\\\n  02,\n"
                              + "[HKEY_LOCAL_MACHINE\\m]\n\"bin\"=hex:03,\n[HKEY_CURRENT_USER\\other]\n");
    // Each round reads what the last one wrote. One save would not do: a comma left in place would
    // turn the value unreadable only when the written file is read again.
    for (int save = 0; save < 3; ++save) {
        SCOPED_TRACE(save);
        ASSERT_TRUE(read.unreadable.isEmpty()) << read.unreadable.value(0).reason.toStdString();
        ASSERT_NE(read.data.findValue("k", "bin"), nullptr);
        EXPECT_EQ(*read.data.findValue("k", "bin"), (RegistryValue{RegBinary, bytes({1, 2})}));
        const QByteArray written = serialiseRegFile(read);
        EXPECT_TRUE(written.contains(Key + "\"bin\"=hex:01,\\\n  02\n\n")) << written.toStdString();
        EXPECT_TRUE(written.contains("[HKEY_LOCAL_MACHINE\\m]\n\"bin\"=hex:03\n\n")) << written.toStdString();
        read = parsedFile(written);
    }
}

// An untouched file is written back whole first; then one value is changed and one is added, and
// the comments and the blank line inside the key must stay around the values they stood by.
TEST(RegFileFormat, CommentsAndBlankLinesStayWhereTheyStandThroughAChange)
{
    const QByteArray top = header() + "; about this file\n\n";
    const QByteArray file = top + "[HKEY_CURRENT_USER\\k]\n; first\n\"a\"=\"1\" ; one\n\n# between\n\"b\"=\"2\"\n\n";
    RegFile read = parsedFile(file);
    EXPECT_EQ(serialiseRegFile(read), file);

    read.data.setValue("k", "a", text("9"));
    read.data.setValue("k", "c", text("3"));
    // The changed "a" keeps the comment at the end of its line. The new "c" goes below the last
    // value but above the blank line that closes the key.
    EXPECT_EQ(serialiseRegFile(read).toStdString(),
              (top + "[HKEY_CURRENT_USER\\k]\n; first\n\"a\"=\"9\" ; one\n\n# between\n\"b\"=\"2\"\n\"c\"=\"3\"\n\n")
                  .toStdString());
}

// The key has odd spacing, a short lower-case root name and the default value in second place.
// Another key is added, and this one must still come out as typed. Its parent is now written too,
// since addKey() was called on a path through it, and the two blank lines at the end become one.
TEST(RegFileFormat, AnUnchangedKeyIsWrittenAsItStood)
{
    const QByteArray key = "[hkcu\\Software\\k]\n\"a\" = \"1\"   \n@=\"d\"\n\"bin\"=hex:01,\\\n 02\n";
    RegFile read = parsedFile(header() + key + "\n\n");
    read.data.addKey("Software\\other");
    read.data.setValue("Software\\other", "x", text("y"));
    EXPECT_EQ(serialiseRegFile(read).toStdString(),
              (header() + "[HKEY_CURRENT_USER\\Software]\n\n" + key + "\n[HKEY_CURRENT_USER\\Software\\other]\n\"x\"=\"y\"\n\n")
                  .toStdString());
}

// A file as regedit or another tool stores it: text with "\n" line ends put
// in the given form.
QByteArray stored(const QString& text, RegFileEncoding encoding, RegLineEnd lineEnd)
{
    QString lines = text;
    // Done before the encoding, so that in UTF-16 the line ends become two bytes a character like
    // the rest of the text.
    lines.replace("\n", lineEndText(lineEnd));
    switch (encoding) {
    case RegFileEncoding::Utf16LE: {
        QByteArray out("\xFF\xFE");
        // Goes by UTF-16 units, low byte first. A character outside the first plane is two units
        // and so four bytes. The bytes are put together here by hand so that the check does not
        // lean on the writer's own encoder.
        for (QChar c : lines)
            out.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
        return out;
    }
    case RegFileEncoding::Utf8WithBom:
        return "\xEF\xBB\xBF" + lines.toUtf8();
    case RegFileEncoding::Utf8:
        break;
    }
    return lines.toUtf8();
}

struct FormCase {
    const char* label;
    RegFileEncoding encoding;
    RegLineEnd lineEnd;
};

class RegFileForms : public ::testing::TestWithParam<FormCase> {};

// The same text goes through different encodings and line ends. The form has to be recognised from
// the bytes, and the file written back must match them, including the key of another hive.
TEST_P(RegFileForms, AreReadAndWrittenBackByteForByte)
{
    const FormCase& c = GetParam();
    const QString content = QString::fromUtf8("Windows Registry Editor Version 5.00\n"
                                           "\n"
                                           "[HKEY_CURRENT_USER\\Software]\n"
                                           "\n"
                                           "[HKEY_CURRENT_USER\\Software\\Test]\n"
                                           "\"exp\"=hex(2):25,00,e4,00,25,00,00,00\n"
                                           "\"multi\"=hex(7):61,00,00,00,00,00\n"
                                           "\"title\"=\"Zähler ⏱ 🎉\"\n"
                                           "\n"
                                           "[HKEY_LOCAL_MACHINE\\Software\\Vendor]\n"
                                           "\"name\"=\"Ärger\"\n"
                                           "\n");
    const QByteArray file = stored(content, c.encoding, c.lineEnd);
    const RegFile read = parsedFile(file);

    EXPECT_EQ(read.form, (RegFileForm{c.encoding, c.lineEnd}));
    ASSERT_NE(read.data.findValue(TestKey, "title"), nullptr);
    EXPECT_EQ(*read.data.findValue(TestKey, "title"), text(QString::fromUtf8("Zähler ⏱ 🎉")));
    ASSERT_NE(read.data.findValue(TestKey, "exp"), nullptr);
    EXPECT_EQ(*read.data.findValue(TestKey, "exp"), (RegistryValue{RegExpandString, registryStringData("%ä%")}));
    // String data in hex is the registry's own UTF-16LE in every form, never
    // widened again.
    EXPECT_EQ(serialiseRegFile(read), file);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegFileForms,
    ::testing::Values(FormCase{"utf8_lf", RegFileEncoding::Utf8, RegLineEnd::Lf},
                      FormCase{"utf8_crlf", RegFileEncoding::Utf8, RegLineEnd::CrLf},
                      FormCase{"utf8_cr", RegFileEncoding::Utf8, RegLineEnd::Cr},
                      FormCase{"utf8_with_mark_lf", RegFileEncoding::Utf8WithBom, RegLineEnd::Lf},
                      FormCase{"utf8_with_mark_crlf", RegFileEncoding::Utf8WithBom, RegLineEnd::CrLf},
                      FormCase{"utf16_crlf_as_regedit_writes", RegFileEncoding::Utf16LE, RegLineEnd::CrLf},
                      FormCase{"utf16_lf", RegFileEncoding::Utf16LE, RegLineEnd::Lf},
                      FormCase{"utf16_cr", RegFileEncoding::Utf16LE, RegLineEnd::Cr}),
    [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.label); });

struct MixedEndsCase {
    const char* label;
    QByteArray headerEnds;  // of the header line and the blank line below it
    QByteArray body;
    // The end of the header line alone decides this, and lines written anew take it.
    RegLineEnd firstLines;
};

class RegFileMixedLineEnds : public ::testing::TestWithParam<MixedEndsCase> {};

// The lines of a file may end in different ways. Lines already there keep their own ends through
// reading, a change and another reading, while the added value is given the end of the header
// line.
TEST_P(RegFileMixedLineEnds, EachLineKeepsItsOwnEndAndNewLinesTakeTheFirstLines)
{
    const MixedEndsCase& c = GetParam();
    RegFile read = parsedFile(RegFileHeader + c.headerEnds + c.body);
    EXPECT_EQ(read.form.lineEnd, c.firstLines);
    // The header is written afresh, in its own end.
    const QByteArray eol = lineEndText(c.firstLines).toUtf8();
    // The blank line under the header also takes the header's end: in "each_its_own" the "\r\n\n"
    // of the input is written as "\r\n\r\n".
    EXPECT_EQ(serialiseRegFile(read), RegFileHeader + eol + eol + c.body);

    read.data.setValue("k", "new", text("n"));
    const QByteArray changed = serialiseRegFile(read);
    EXPECT_TRUE(changed.contains("\"new\"=\"n\"" + eol)) << changed.toStdString();
    for (const QByteArray& keptLine : {QByteArray("; note"), QByteArray("stray")}) {
        const qsizetype at = c.body.indexOf(keptLine) + keptLine.size();
        // Takes the end the line had in the input, two bytes for CRLF and otherwise one, so that
        // "; note" in the last row is looked for with its lone "\n".
        const QByteArray ownEnd = c.body.mid(at, c.body.mid(at, 2) == "\r\n" ? 2 : 1);
        EXPECT_TRUE(changed.contains(keptLine + ownEnd)) << keptLine.toStdString() << " in " << changed.toStdString();
    }
    EXPECT_EQ(serialiseRegFile(parsedFile(changed)), changed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegFileMixedLineEnds,
    ::testing::Values(MixedEndsCase{"lone_cr", "\r\r", "[HKEY_CURRENT_USER\\k]\r; note\r\"a\"=\"1\"\rstray\r\r", RegLineEnd::Cr},
                      MixedEndsCase{"lf_first_then_crlf", "\n\n",
                                    "[HKEY_CURRENT_USER\\k]\r\n; note\r\n\"a\"=\"1\"\r\nstray\r\n\n", RegLineEnd::Lf},
                      MixedEndsCase{"each_its_own", "\r\n\n", "[HKEY_CURRENT_USER\\k]\r; note\n\"a\"=\"1\"\r\nstray\r\n\r\n",
                                    RegLineEnd::CrLf}),
    [](const ::testing::TestParamInfo<MixedEndsCase>& info) { return std::string(info.param.label); });

// Under the old header, text and string data are single bytes in a code page, where \xe9 is é and
// \x80 is the euro sign. As the file is written with the current header, whose string data in hex
// is UTF-16, both have to be converted, for the kept key of another hive as well.
TEST(RegFileFormat, TheOldHeaderReadsInTheCodePageAndIsWrittenInTheCurrentForm)
{
    const QByteArray file = "REGEDIT4\r\n"
                            "\r\n"
                            "[HKEY_CURRENT_USER\\Software\\Test]\r\n"
                            "\"title\"=\"Caf\xe9 \x80\"\r\n"
                            "\"exp\"=hex(2):25,e9,00\r\n"
                            "\"multi\"=hex(7):61,00,00\r\n"
                            "\"bin\"=hex:e9\r\n"
                            "\r\n"
                            "[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n"
                            "\"title\"=\"\xe9\"\r\n"
                            "\"exp\"=hex(2):e9,00\r\n";
    const RegFile read = parsedFile(file);
    const QString title = QString::fromUtf8("Café €");
    ASSERT_NE(read.data.findValue(TestKey, "title"), nullptr);
    EXPECT_EQ(*read.data.findValue(TestKey, "title"), text(title));
    ASSERT_NE(read.data.findValue(TestKey, "exp"), nullptr);
    // Three bytes become six: 25 e9 00 is widened to 25 00 e9 00 00 00. The multi-string below is
    // widened in the same way, but the binary value keeps its single e9, as its bytes are not
    // text.
    EXPECT_EQ(*read.data.findValue(TestKey, "exp"), (RegistryValue{RegExpandString, bytes({0x25, 0, 0xe9, 0, 0, 0})}));
    ASSERT_NE(read.data.findValue(TestKey, "multi"), nullptr);
    EXPECT_EQ(*read.data.findValue(TestKey, "multi"), (RegistryValue{RegMultiString, bytes({0x61, 0, 0, 0, 0, 0})}));
    ASSERT_NE(read.data.findValue(TestKey, "bin"), nullptr);
    EXPECT_EQ(*read.data.findValue(TestKey, "bin"), (RegistryValue{RegBinary, bytes({0xe9})}));

    EXPECT_EQ(serialiseRegFile(read).toStdString(),
              "Windows Registry Editor Version 5.00\r\n"
              "\r\n"
              "[HKEY_CURRENT_USER\\Software\\Test]\r\n"
              "\"title\"=\"Café €\"\r\n"
              "\"exp\"=hex(2):25,00,e9,00,00,00\r\n"
              "\"multi\"=hex(7):61,00,00,00,00,00\r\n"
              "\"bin\"=hex:e9\r\n"
              "\r\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n"
              "\"title\"=\"é\"\r\n"
              "\"exp\"=hex(2):e9,00,00,00\r\n"
              "\r\n");
}

// The bytes c3 a4 make one ä in UTF-8 but two characters in the code page. The old header alone
// therefore does not settle the encoding: this text is valid UTF-8 and is read as such, while the
// lone \xe9 of the test above is not.
TEST(RegFileFormat, TheOldHeaderTypedInAUtf8EditorReadsAsUtf8)
{
    const QByteArray file = "\nREGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Test]\n\"title\"=\"Z\xc3\xa4hler\"\n";
    const RegFile read = parsedFile(file);
    ASSERT_NE(read.data.findValue(TestKey, "title"), nullptr);
    EXPECT_EQ(*read.data.findValue(TestKey, "title"), text(QString::fromUtf8("Zähler")));
    EXPECT_TRUE(serialiseRegFile(read).contains("\"title\"=\"Z\xc3\xa4hler\"\n"));
}

// Deletion lines act on what has been read up to them, and later lines can make things again.
// Deleting a value or key that is not there does nothing, and neither does the line that names the
// root, or the checks below would find an empty hive.
TEST(RegFileFormat, DeletionsApplyInTheOrderTheyCome)
{
    const HiveData hive = parsed(header()
                                 + "[HKCU\\Software\\A]\n"
                                   "\"keep\"=\"1\"\n"
                                   "\"gone\"=\"2\"\n"
                                   "\"after\"=\"3\"\n"
                                   "@=\"d\"\n"
                                   "[HKEY_CURRENT_USER\\Software\\A\\Sub]\n"
                                   "\"x\"=\"1\"\n"
                                   "[HKEY_CURRENT_USER\\Software\\B\\Sub]\n"
                                   "\"y\"=\"1\"\n"
                                   "[hkcu\\Software\\A]\n"
                                   "\"GONE\"=-\n"
                                   "@=-\n"
                                   "\"never there\"=-\n"
                                   "[-HKEY_CURRENT_USER\\Software\\B]\n"
                                   "\"ignored\"=\"under a deleted key\"\n"
                                   "[HKEY_CURRENT_USER\\Software\\B\\Again]\n"
                                   "\"z\"=\"1\"\n"
                                   "[-HKEY_CURRENT_USER\\Software\\Nothing]\n"
                                   "[-HKEY_CURRENT_USER]\n");
    const QString a = "Software\\A";
    EXPECT_NE(hive.findValue(a, "keep"), nullptr);
    EXPECT_EQ(hive.findValue(a, "gone"), nullptr);
    EXPECT_EQ(hive.findValue(a, ""), nullptr);
    ASSERT_NE(hive.findValue(a, "after"), nullptr);
    EXPECT_EQ(*hive.findValue(a, "after"), text("3"));
    EXPECT_TRUE(hive.hasKey(a + "\\Sub"));
    // "B" was deleted, then came back as the parent of "Again". Its earlier subkey stays gone, and
    // the value written under the deletion line belongs to nothing.
    EXPECT_TRUE(hive.hasKey("Software\\B"));
    EXPECT_FALSE(hive.hasKey("Software\\B\\Sub"));
    EXPECT_EQ(hive.findValue("Software\\B", "ignored"), nullptr);
    EXPECT_NE(hive.findValue("Software\\B\\Again", "z"), nullptr);
    EXPECT_FALSE(hive.hasKey("Software\\Nothing"));
}

// A file cut off while hex data was being written must not turn into a shorter value that looks
// whole. The ways to be cut are after a backslash, after a comma with or without a line break, and
// on a continued line.
TEST(RegFileFormat, HexDataCutOffAtTheEndStaysUnreadableThroughSaves)
{
    for (const char* cut : {"hex:01,\\", "hex:01,", "hex:01,\n", "hex:01,\\\r\n  02,"}) {
        SCOPED_TRACE(cut);
        RegFile read = parsedFile(header() + Key + "\"a\"=\"1\"\n\"b\"=" + cut);
        // trimmed() takes off the line break at the end of the third text and leaves the one
        // inside the fourth, which the writer has to keep as it was.
        const QByteArray kept = "\"b\"=" + QByteArray(cut).trimmed();
        for (int save = 0; save < 3; ++save) {
            SCOPED_TRACE(save);
            EXPECT_EQ(read.data.findValue("k", "b"), nullptr);
            ASSERT_EQ(read.unreadable.size(), 1);
            // A new value in each round makes the writer put the key's lines together again
            // instead of copying them, which is where the cut-off line could be joined to the next
            // one.
            read.data.setValue("k", "c", text(QString::number(save)));
            const QByteArray written = serialiseRegFile(read);
            // The blank line between the two is needed: with "c" right below, a trailing backslash
            // would run on into it, and a trailing comma would read as a harmless slip.
            EXPECT_TRUE(written.contains(kept + "\n\n\"c\"=")) << written.toStdString();
            read = parsedFile(written);
        }
    }
}

// Deleting a key has to drop its kept lines and comments along with its values. If they were
// written again, the next reading would bring "old" back.
TEST(RegFileFormat, ADeletedKeyNamedAgainStartsEmpty)
{
    const QByteArray file = header()
        + "[HKEY_CURRENT_USER\\A]\n\"old\"=\"1\"\n; about old\n\n"
          "[HKEY_CURRENT_USER\\A\\B]\n\"sub\"=\"2\"\n\n"
          "[-HKEY_CURRENT_USER\\A]\n\n"
          "[HKEY_CURRENT_USER\\A\\B]\n\"new\"=\"3\"\n\n";
    const RegFile read = parsedFile(file);
    EXPECT_EQ(read.data.findValue("A", "old"), nullptr);
    EXPECT_EQ(read.data.findValue("A\\B", "sub"), nullptr);
    EXPECT_NE(read.data.findValue("A\\B", "new"), nullptr);

    const QByteArray written = serialiseRegFile(read);
    // The deletion line is gone as well, having done its work. "A" has no line of its own, since
    // the key line of "A\B" implies it, and reading the result makes it again.
    EXPECT_EQ(written.toStdString(), (header() + "[HKEY_CURRENT_USER\\A\\B]\n\"new\"=\"3\"\n\n").toStdString());
    const RegFile again = parsedFile(written);
    EXPECT_EQ(again.data.findValue("A", "old"), nullptr);
    EXPECT_TRUE(again.data.hasKey("A"));
}

// The three roots have a comment and no value, nothing at all, and a value among comments and an
// unreadable line. Each must stand before the other keys and stay as it was when another key
// changes.
TEST(RegFileFormat, TheRootKeyKeepsItsLinesAndWhatItHolds)
{
    for (const QByteArray& root : {QByteArray("[HKEY_CURRENT_USER]\n; note\n\n"),
                                   QByteArray("[HKEY_CURRENT_USER]\n\n"),
                                   QByteArray("[HKCU]\n# before\n\"r\"=\"1\" ; after\nstray\n\n")}) {
        RegFile read = parsedFile(header() + root + "[HKEY_CURRENT_USER\\k]\n\"a\"=\"1\"\n");
        EXPECT_EQ(serialiseRegFile(read).toStdString(), (header() + root + "[HKEY_CURRENT_USER\\k]\n\"a\"=\"1\"\n\n").toStdString());
        read.data.setValue("k", "a", text("2"));
        EXPECT_TRUE(serialiseRegFile(read).startsWith(header() + root)) << serialiseRegFile(read).toStdString();
        // The empty path puts the value in the root itself. Its lines may now be put together
        // anew, so only the new line is looked for.
        read.data.setValue("", "x", text("3"));
        EXPECT_TRUE(serialiseRegFile(read).contains("\"x\"=\"3\"\n")) << serialiseRegFile(read).toStdString();
    }
}

TEST(RegFileFormat, ParentsAKeyLineOnlyImpliesAreNotWrittenButStayKeys)
{
    const QByteArray deep = "[HKEY_CURRENT_USER\\a\\b\\c]\n\"v\"=\"1\"\n\n";
    // "x" is named by no line of its own: it exists because of "x\y", which the last line deletes
    // again.
    RegFile read = parsedFile(header() + deep + "[HKEY_CURRENT_USER\\x\\y]\n\n[-HKEY_CURRENT_USER\\x\\y]\n");
    EXPECT_TRUE(read.data.hasKey("a"));
    EXPECT_TRUE(read.data.hasKey("a\\b"));
    EXPECT_TRUE(read.data.hasKey("x"));
    // "x" lost the subkey that implied it: it is written, so that it stays.
    EXPECT_EQ(serialiseRegFile(read).toStdString(), (header() + deep + "[HKEY_CURRENT_USER\\x]\n\n").toStdString());

    // Keys the program makes are written whole, parents and all.
    read.data.addKey("a\\b\\c");
    // The addKey() above named a key that was there already, yet from then on its parents count as
    // made by the program. So the empty "a\b" is written too, while the deepest key keeps the line
    // it had.
    read.data.setValue("a", "p", text("2"));
    EXPECT_EQ(serialiseRegFile(read).toStdString(),
              (header() + "[HKEY_CURRENT_USER\\a]\n\"p\"=\"2\"\n\n[HKEY_CURRENT_USER\\a\\b]\n\n" + deep
               + "[HKEY_CURRENT_USER\\x]\n\n").toStdString());
}

// The path has the given number of names below the root. Each is one character long except the
// last, which has nameLength, so depth and name length can be tried one at a time.
struct KeyLimitCase {
    const char* label;
    int levels;
    int nameLength;
    bool readable;
};

class RegFileKeyLimits : public ::testing::TestWithParam<KeyLimitCase> {};

// A path past the limits must be refused as a single line and kept with what is under it, in the
// plain form and in the deletion form. isValidKeyPath() has to agree with the parser on each path.
TEST_P(RegFileKeyLimits, AKeyTheRegistryRefusesIsAnUnreadableLineKeptAsItStands)
{
    const KeyLimitCase& c = GetParam();
    QStringList names;
    for (int i = 0; i < c.levels; ++i)
        names << QString(i == c.levels - 1 ? c.nameLength : 1, u'n');
    const QString path = names.join(u'\\');
    for (const QByteArray& form : {QByteArray("["), QByteArray("[-")}) {
        const QByteArray keyLine = form + "HKEY_CURRENT_USER\\" + path.toUtf8() + "]\n";
        const QByteArray file = header() + Key + "\"a\"=\"1\"\n\n" + keyLine + "\"v\"=\"x\"\n\n";
        RegFile read = parsedFile(file);
        // The value can be found only if the path is within the limits and the line is no
        // deletion: what stands under a deletion line is not used.
        EXPECT_EQ(read.data.findValue(path, "v") != nullptr, c.readable && form == "[");
        EXPECT_EQ(isValidKeyPath(path), c.readable);
        if (c.readable) {
            EXPECT_TRUE(read.unreadable.isEmpty());
            continue;
        }
        ASSERT_EQ(read.unreadable.size(), 1);
        EXPECT_EQ(read.unreadable[0].line, 6);
        EXPECT_FALSE(read.unreadable[0].reason.isEmpty());
        read.data.setValue("k", "a", text("2"));
        const QByteArray written = serialiseRegFile(read);
        EXPECT_TRUE(written.contains("\n" + keyLine + "\"v\"=\"x\"\n")) << c.label;
        // The change from "1" to "2" adds no length, so the file may hardly grow. With 4000
        // levels, writing a key line for each parent would add megabytes.
        EXPECT_LT(written.size(), file.size() + 16);
    }
}

// Pairs on either side of each limit: 512 levels are read and 513 are not; a name of 255
// characters is read and one of 256 is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegFileKeyLimits,
    ::testing::Values(KeyLimitCase{"deepest", 512, 1, true}, KeyLimitCase{"one_level_too_deep", 513, 1, false},
                      KeyLimitCase{"four_thousand_levels", 4000, 1, false},
                      KeyLimitCase{"longest_name", 3, 255, true}, KeyLimitCase{"name_one_too_long", 3, 256, false},
                      KeyLimitCase{"long_name_at_the_top", 1, 300, false}),
    [](const ::testing::TestParamInfo<KeyLimitCase>& info) { return std::string(info.param.label); });

// The literals are raw, so the backslashes reach the parser as they stand. It reads \n, \r and \0
// as characters as well as the escaped quote and backslash; the writer then has to put the text in
// hex, as it has control characters in it.
TEST(RegFileFormat, EscapesInQuotedTextsGiveTheirCharacters)
{
    const HiveData hive = parsed(header() + "[HKEY_CURRENT_USER\\Software\\Test]\n"
                                            R"("v"="a\\b\"c\nd\re\0f")" "\n"
                                            R"("na\"me\\"="x")" "\n");
    // The length is given because the text has a nul in it and would end there otherwise. It
    // counts 11: five letters or signs up to c, then line feed, d, carriage return, e, nul and f.
    const RegistryValue expected = text(QString::fromUtf8("a\\b\"c\nd\re\0f", 11));
    ASSERT_NE(hive.findValue(TestKey, "v"), nullptr);
    EXPECT_EQ(*hive.findValue(TestKey, "v"), expected);
    EXPECT_NE(hive.findValue(TestKey, R"(na"me\)"), nullptr);

    const HiveData again = parsed(serialiseRegFile(hive));
    ASSERT_NE(again.findValue(TestKey, "v"), nullptr);
    EXPECT_EQ(*again.findValue(TestKey, "v"), expected);
}

// Keys under other roots stay out of the hive but go back into the file with their comments,
// continued data, deletion lines and short root names untouched.
TEST(RegFileFormat, KeysOfOtherHivesAreKeptAsTheyWereWritten)
{
    const QByteArray others = "[HKEY_LOCAL_MACHINE\\Software\\Vendor]\n"
                              "; their comment\n"
                              "\"Path\"=\"C:\\\\Program Files\\\\Vendor\"\n"
                              "\"Data\"=hex:01,02,\\\n"
                              "  03\n"
                              "\n"
                              "[-HKEY_CLASSES_ROOT\\.foo]\n"
                              "\n"
                              "[HKLM\\Software\\Short]\n"
                              "\"v\"=-\n"
                              "\n";
    // Splits the other keys around the test key, with the vendor's key before it and the rest
    // after. The expected text has them together behind this hive's keys, still in their own
    // order.
    RegFile file = parsedFile(header() + others.left(others.indexOf("[-")) + "[HKEY_CURRENT_USER\\Software\\Test]\n"
                              + "\"title\"=\"x\"\n" + others.mid(others.indexOf("[-")));
    EXPECT_FALSE(file.data.hasKey("Software\\Vendor"));
    file.data.setValue(TestKey, "title", text("y"));

    const QByteArray written = serialiseRegFile(file);
    EXPECT_EQ(written.toStdString(), (header() + "[HKEY_CURRENT_USER\\Software\\Test]\n\"title\"=\"y\"\n\n" + others)
                                         .toStdString());
    EXPECT_EQ(serialiseRegFile(parsedFile(written)), written);
}

// Writing must leave nothing behind that hides a later change. The hive is written once, then
// changed by a new value, a replaced one, a removal and a new key, and each has to show in the
// next file.
TEST(RegFileFormat, WritingAgainShowsEveryChangeSinceInEveryForm)
{
    RegFile file;
    file.data.addKey(TestKey);
    file.data.addKey("Software\\Other");
    file.data.setValue(TestKey, "a", text("1"));
    file.data.setValue("Software\\Other", "b", text("2"));
    // The result is dropped on purpose; this call is here so that the changes below come after a
    // first write.
    serialiseRegFile(file);

    file.data.setValue(TestKey, "a", text("changed"));
    file.data.setValue(TestKey, "c", text("3"));
    file.data.removeValue("Software\\Other", "b");
    file.data.addKey("Software\\New");
    // The second form differs in both encoding and line end, so text made ready for one form
    // cannot pass for the other.
    for (const RegFileForm form : {RegFileForm{}, RegFileForm{RegFileEncoding::Utf16LE, RegLineEnd::CrLf}}) {
        file.form = form;
        const HiveData back = parsedFile(serialiseRegFile(file)).data;
        ASSERT_NE(back.findValue(TestKey, "a"), nullptr);
        EXPECT_EQ(*back.findValue(TestKey, "a"), text("changed"));
        EXPECT_NE(back.findValue(TestKey, "c"), nullptr);
        EXPECT_EQ(back.findValue("Software\\Other", "b"), nullptr);
        EXPECT_TRUE(back.hasKey("Software\\New"));
    }
}

// These checks tell a caller beforehand what can be written and read back. The empty path is the
// root and the empty value name the default value, so both are valid.
TEST(RegFileFormat, KeyPathsAndValueNamesTheFileCanCarry)
{
    for (const QString& path : {QString(), QString("a"), QString("a\\b c\\d]"), QString("Ärger")})
        EXPECT_TRUE(isValidKeyPath(path)) << path.toStdString();
    // An empty name between, before or after backslashes is refused, and so are line breaks, nuls
    // and half a surrogate pair. A closing bracket is fine, as the list above shows.
    for (const QString& path : {QString("\\a"), QString("a\\"), QString("a\\\\b"), QString("a\nb"), QString("a\rb"),
                                QString::fromUtf8("a\0b", 3), QString(QChar(0xdc00))})
        EXPECT_FALSE(isValidKeyPath(path)) << path.toStdString();

    for (const QString& name : {QString(), QString("@"), QString("a\\\"b"), QString("tab\there")})
        EXPECT_TRUE(isValidValueName(name)) << name.toStdString();
    // A tab is allowed in a name but a line break, nul or unpaired surrogate is not. Value data
    // with such characters can go into hex, while a name has just its quoted form.
    for (const QString& name : {QString("a\nb"), QString("a\rb"), QString::fromUtf8("a\0b", 3), QString(QChar(0xd800))})
        EXPECT_FALSE(isValidValueName(name)) << name.toStdString();
}

} // namespace
