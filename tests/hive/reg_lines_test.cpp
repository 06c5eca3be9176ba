// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/format/reg_lines.h"
#include "support/hive_files.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <ostream>

namespace tempovane {

void PrintTo(const RegistryValue& value, std::ostream* out)
{
    *out << "{type " << value.type << ", " << value.data.toHex(' ').toStdString() << '}';
}

} // namespace tempovane

using namespace tempovane;

namespace {

const QString TestKey = QStringLiteral("Software\\Test");

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}

RegLines readLines(const QByteArray& file)
{
    auto result = RegLines::read(file);
    if (const auto* error = std::get_if<RegFileError>(&result)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->reason.toStdString();
        return {};
    }
    return std::get<RegLines>(std::move(result));
}

QList<int> unreadableLines(const RegLines& file)
{
    QList<int> lines;
    for (qsizetype i = 0; i < file.unreadableCount(); ++i)
        lines << file.unreadable(i).line;
    return lines;
}

// What a file written out gives when it is read again, and that reading it
// and writing it unchanged gives the same bytes.
RegLines readBack(const QByteArray& written)
{
    RegLines again = readLines(written);
    EXPECT_EQ(again.bytes().toStdString(), written.toStdString()) << "unchanged, written again";
    return again;
}

QByteArray header()
{
    return QByteArray(RegFileHeader) + "\n\n";
}

struct RoundTripCase {
    const char* label;
    QString name;
    RegistryValue value;
    QByteArray expectedLine;  // how the value is written, up to the first line break
};

class RegLinesRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RegLinesRoundTrip, ValueIsWrittenInItsFormAndReadBackByteForByte)
{
    const RoundTripCase& c = GetParam();
    RegLines file;
    ASSERT_TRUE(file.createKey(TestKey));
    ASSERT_TRUE(file.setValue(TestKey, c.name, c.value));
    EXPECT_FALSE(file.setValue(TestKey, c.name, c.value)) << "already so";

    const QByteArray written = file.bytes();
    EXPECT_TRUE(written.contains("]\n" + c.expectedLine + '\n')) << written.toStdString();

    const std::optional<RegistryValue> value = readBack(written).value(TestKey, c.name);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->type, c.value.type);
    EXPECT_EQ(value->data.toHex(' '), c.value.data.toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(
    EveryType, RegLinesRoundTrip,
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

TEST(RegLinesFormat, LongHexValuesWrapWithContinuationLinesAndReadBack)
{
    QByteArray data;
    for (int i = 0; i < 300; ++i)
        data.append(char(i * 7));
    RegLines file;
    file.createKey(TestKey);
    file.setValue(TestKey, "long", {RegBinary, data});
    file.setValue(TestKey, QString(90, u'n'), {RegExpandString, data});

    const QByteArray written = file.bytes();
    const QList<QByteArray> lines = written.split('\n');
    int continued = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].endsWith('\\'))
            continue;
        ++continued;
        // Only a name too long for the width may overrun it, with its bytes all on later lines.
        EXPECT_TRUE(lines[i].size() <= 80 || lines[i].endsWith(":\\")) << lines[i].toStdString();
        EXPECT_TRUE(lines[i + 1].startsWith("  ")) << lines[i + 1].toStdString();
    }
    EXPECT_GE(continued, 2 * (300 * 3 / 80));

    const RegLines back = readBack(written);
    EXPECT_EQ(back.value(TestKey, "long"), (RegistryValue{RegBinary, data}));
    EXPECT_EQ(back.value(TestKey, QString(90, u'n')), (RegistryValue{RegExpandString, data}));
}

// Nothing is put in order or merged: keys the program makes go at the end in
// the order it makes them, each value after the last one of its key.
TEST(RegLinesFormat, NewKeysGoAtTheEndAndNewValuesAfterTheLastOfTheirKey)
{
    RegLines file;
    EXPECT_EQ(file.bytes(), header());
    EXPECT_EQ(file.form(), RegFileForm{});

    EXPECT_TRUE(file.createKey("Software\\Brackenlume b"));
    EXPECT_TRUE(file.createKey("Software\\Brackenlume\\Tempovane\\data"));
    // Stated only by the key line below it, the key gets its own line with its first value.
    EXPECT_TRUE(file.setValue("Software\\Brackenlume\\Tempovane", "NormPos", text("1,2,3,4")));
    EXPECT_TRUE(file.setValue("Software\\Brackenlume\\Tempovane", "Flags", text("0")));
    EXPECT_TRUE(file.setValue("Software\\Brackenlume\\Tempovane", "", text("default")));
    EXPECT_TRUE(file.setValue("software\\brackenlume\\tempovane\\DATA", "title", text("Tempovane")));

    const QByteArray written = file.bytes();
    EXPECT_EQ(written.toStdString(),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Brackenlume b]\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane\\data]\n"
              "\"title\"=\"Tempovane\"\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane]\n"
              "\"NormPos\"=\"1,2,3,4\"\n"
              "\"Flags\"=\"0\"\n"
              "@=\"default\"\n"
              "\n");
    const RegLines back = readBack(written);
    EXPECT_TRUE(back.keyExists("Software"));
    EXPECT_EQ(back.subkeyNames("Software"), QStringList({"Brackenlume", "Brackenlume b"}));
    EXPECT_EQ(back.value("Software\\Brackenlume\\Tempovane", ""), text("default"));
    EXPECT_EQ(back.value("Software\\Brackenlume\\Tempovane\\data", "title"), text("Tempovane"));
}

TEST(RegLinesFormat, KeyAndValueNamesIgnoreCaseAndKeepTheCaseTheyWereMadeWith)
{
    RegLines file;
    EXPECT_TRUE(file.createKey("Software\\Ärger"));
    EXPECT_FALSE(file.createKey("SOFTWARE\\äRGER"));
    EXPECT_TRUE(file.keyExists("software\\ärger"));
    EXPECT_TRUE(file.createKey("SOFTWARE\\ÄRGER\\New"));

    ASSERT_TRUE(file.setValue("software\\ärger", "Title", text("one")));
    ASSERT_TRUE(file.setValue("SOFTWARE\\ÄRGER", "TITLE", text("two")));
    EXPECT_FALSE(file.setValue("Software\\Missing", "Title", text("x")));
    EXPECT_FALSE(file.keyExists("Software\\Missing"));

    EXPECT_EQ(file.value("Software\\Ärger", "title"), text("two"));
    EXPECT_EQ(file.subkeyNames(""), QStringList({"Software"}));
    EXPECT_EQ(file.subkeyNames("software"), QStringList({QString::fromUtf8("Ärger")}));
    EXPECT_EQ(file.subkeyNames("SOFTWARE\\ärger"), QStringList({"New"}));
    const QByteArray written = file.bytes();
    EXPECT_TRUE(written.contains("\"Title\"=\"two\"\n")) << written.toStdString();
    EXPECT_FALSE(written.contains("TITLE")) << written.toStdString();
}

TEST(RegLinesFormat, ReadsCommentsContinuationsCrLfBomAndRepeatedKeys)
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
    RegLines read = readLines(file);

    EXPECT_EQ(read.form(), (RegFileForm{RegFileEncoding::Utf8WithBom, RegLineEnd::CrLf}));
    EXPECT_EQ(read.unreadableCount(), 0);
    EXPECT_TRUE(read.keyExists("Software"));
    EXPECT_TRUE(read.keyExists("Software\\Brackenlume\\Tempovane"));
    EXPECT_EQ(read.value("Software\\Brackenlume", "binary"), (RegistryValue{RegBinary, bytes({0xff})}));
    EXPECT_EQ(read.value("Software\\Brackenlume", "continued"), (RegistryValue{RegBinary, bytes({1, 2, 3, 4})}));
    EXPECT_EQ(read.value("Software\\Brackenlume", ""), text("root text"));
    EXPECT_EQ(read.value("Software\\Brackenlume", "count"), (RegistryValue{RegDword, bytes({0x1f, 0, 0, 0})}));
    EXPECT_EQ(read.value("Software\\Brackenlume\\Tempovane", "Title"), text("x"));
    EXPECT_EQ(read.value("", "atroot"), text("r"));
    // Each key in the case of the first line that states it.
    EXPECT_EQ(read.subkeyNames(""), QStringList({"Software"}));
    EXPECT_EQ(read.subkeyNames("software"), QStringList({"Brackenlume"}));
    EXPECT_EQ(read.subkeyNames("software\\brackenlume"), QStringList({"Tempovane"}));
    EXPECT_EQ(read.bytes(), file);

    // A value repeated in a later block is set where it last stands, in its
    // own name and line end; a new one goes into the key's last block.
    EXPECT_TRUE(read.setValue("Software\\Brackenlume", "binary", {RegBinary, bytes({2})}));
    EXPECT_TRUE(read.setValue("Software\\Brackenlume", "new", text("n")));
    QByteArray expected = file;
    expected.replace("\"BINARY\"=hex:ff\r\n", "\"BINARY\"=hex:02\r\n\"new\"=\"n\"\r\n");
    EXPECT_EQ(read.bytes().toStdString(), expected.toStdString());
    const RegLines back = readBack(read.bytes());
    EXPECT_EQ(back.value("Software\\Brackenlume", "Binary"), (RegistryValue{RegBinary, bytes({2})}));
    EXPECT_EQ(back.value("Software\\Brackenlume", "continued"), (RegistryValue{RegBinary, bytes({1, 2, 3, 4})}));
}

TEST(RegLinesFormat, ContinuedBinaryReadsTheSameAsOneLine)
{
    const QByteArray oneLine = header() + "[HKEY_CURRENT_USER\\k]\n\"v\"=hex:01,02,03\n";
    const QByteArray continued = header() + "[HKEY_CURRENT_USER\\k]\n\"v\"=hex:01,\\\n  02,\\\n  03\n";
    ASSERT_TRUE(readLines(oneLine).value("k", "v").has_value());
    EXPECT_EQ(readLines(continued).value("k", "v"), readLines(oneLine).value("k", "v"));
}

TEST(RegLinesFormat, AFileWithNothingInItIsAnEmptyHive)
{
    for (const QByteArray& file : {QByteArray(), QByteArray("\n"), QByteArray(" \r\n\n")}) {
        SCOPED_TRACE(file.toStdString());
        auto result = RegLines::read(file);
        auto* read = std::get_if<RegLines>(&result);
        ASSERT_NE(read, nullptr);
        EXPECT_FALSE(read->keyExists("Software"));
        EXPECT_TRUE(read->subkeyNames("").isEmpty());
        EXPECT_EQ(read->unreadableCount(), 0);
        ASSERT_TRUE(read->createKey("k"));
        ASSERT_TRUE(read->setValue("k", "v", text("1")));
        EXPECT_EQ(readBack(read->bytes()).value("k", "v"), text("1"));
    }
}

struct NotAnExportCase {
    const char* label;
    QByteArray file;
    int line;
};

class RegLinesNotAnExport : public ::testing::TestWithParam<NotAnExportCase> {};

TEST_P(RegLinesNotAnExport, IsRefusedWithTheLineAtFault)
{
    const auto result = RegLines::read(GetParam().file);
    const auto* error = std::get_if<RegFileError>(&result);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, GetParam().line);
    EXPECT_FALSE(error->reason.isEmpty());
}

const QByteArray Key = "[HKEY_CURRENT_USER\\k]\n";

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
    QByteArray lines;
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
    EXPECT_EQ(read.value("k", "after"), text("2"));
    EXPECT_EQ(read.bytes(), file);

    read.setValue("k", "before", text("changed"));
    const QByteArray rewritten = read.bytes();
    EXPECT_EQ(rewritten.toStdString(), QByteArray(file).replace("\"before\"=\"1\"", "\"before\"=\"changed\"").toStdString());
    const RegLines back = readBack(rewritten);
    EXPECT_EQ(unreadableLines(back), QList<int>({c.line}));
    EXPECT_EQ(back.value("k", "before"), text("changed"));
}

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

TEST(RegLinesFormat, KeyLinesThatCannotBeReadAreKeptWithTheirLinesAndUnused)
{
    const QByteArray upToLastKey = header() + "; before\n\n" + "\"early\"=\"x\"\n\n" + Key + "\"a\"=\"1\"\n\n"
        + "[HKEY_CURRENT_USER\\a\\\\b]\n\"v\"=\"lost\"\n\n[\\Software]\n\n[HKEY_CURRENT_USER\\open\n\n"
        + "[HKEY_LOCAL_MACHINE\\k]\n\"v\"=bogus\n\n" + "[HKEY_CURRENT_USER\\k]\n";
    const QByteArray cutOff = "\"b\"=hex:01,\\";
    RegLines read = readLines(upToLastKey + cutOff);

    EXPECT_EQ(unreadableLines(read), QList<int>({5, 10, 13, 15, 21}));
    EXPECT_EQ(read.unreadable(1).text, "[HKEY_CURRENT_USER\\a\\\\b]");
    EXPECT_EQ(read.value("a\\b", "v"), std::nullopt);
    EXPECT_FALSE(read.keyExists("a"));
    EXPECT_EQ(read.value("k", "a"), text("1"));
    EXPECT_EQ(read.value("k", "b"), std::nullopt);

    // The new value goes after the last value of the key's last block that
    // reads: above the cut-off one, which stays cut off by the end.
    read.setValue("k", "c", text("3"));
    const QByteArray written = read.bytes();
    EXPECT_EQ(written.toStdString(), (upToLastKey + "\"c\"=\"3\"\n" + cutOff).toStdString());
    const RegLines back = readBack(written);
    EXPECT_EQ(unreadableLines(back), QList<int>({5, 10, 13, 15, 22}));
    EXPECT_EQ(back.value("k", "c"), text("3"));
    EXPECT_EQ(back.value("k", "a"), text("1"));
}

// The lines below a key line that cannot be read belong to no key: through
// every kind of change they stay where they stand, between the same lines.
TEST(RegLinesFormat, AKeyLineThatCannotBeReadStaysWhereItStands)
{
    const QByteArray bad = "[HKEY_CURRENT_USER\\]\n\"v\"=\"under it\"\n";
    const QByteArray file = header() + "[HKEY_CURRENT_USER\\b]\n\"a\"=\"1\"\n\n" + bad + "\n"
        + "[HKEY_CURRENT_USER\\a]\n\"x\"=\"2\"\n";
    RegLines read = readLines(file);
    ASSERT_EQ(read.unreadableCount(), 1);
    EXPECT_EQ(read.unreadable(0).line, 6);
    EXPECT_EQ(read.unreadable(0).text, "[HKEY_CURRENT_USER\\]");
    EXPECT_EQ(read.value("", "v"), std::nullopt);

    read.setValue("b", "c", text("3"));
    read.setValue("b", "a", text("9"));
    read.setValue("a", "y", text("4"));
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
    expected.remove(header().size(), expected.indexOf(bad) - header().size());
    EXPECT_EQ(back.bytes().toStdString(), expected.toStdString());
    const RegLines removed = readBack(back.bytes());
    EXPECT_EQ(unreadableLines(removed), QList<int>({3}));
    EXPECT_FALSE(removed.keyExists("b"));
    EXPECT_EQ(removed.value("a", "x"), text("2"));
}

struct ForgivingCase {
    const char* label;
    QByteArray file;
};

class RegLinesForgiving : public ::testing::TestWithParam<ForgivingCase> {};

TEST_P(RegLinesForgiving, ReadsWhatRegeditReads)
{
    const RegLines read = readLines(GetParam().file);
    EXPECT_EQ(read.unreadableCount(), 0) << (read.unreadableCount() ? read.unreadable(0).reason.toStdString() : "");
    EXPECT_EQ(read.value("k", "title"), text("x;y"));
    EXPECT_EQ(read.value("k", "bin"), (RegistryValue{RegBinary, bytes({1, 2, 3})}));
    EXPECT_EQ(read.value("k", "n"), (RegistryValue{RegDword, bytes({0x0c, 0, 0, 0})}));
    EXPECT_EQ(read.bytes(), GetParam().file);
}

const QByteArray Values = "\"title\"=\"x;y\"\n\"bin\"=hex:01,02,03\n\"n\"=dword:0000000c\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, RegLinesForgiving,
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
// reads. The lines the program writes never go between the two, so the
// value reads through saves, in this hive's keys and in others' alike.
TEST(RegLinesFormat, ACommaAfterTheLastByteStillReadsThroughSaves)
{
    const QByteArray file = header() + Key + "\"bin\"=hex:01,\\\n  02,\n"
        + "[HKEY_LOCAL_MACHINE\\m]\n\"bin\"=hex:03,\n[HKEY_CURRENT_USER\\other]\n";
    RegLines read = readLines(file);
    for (int save = 0; save < 3; ++save) {
        SCOPED_TRACE(save);
        ASSERT_EQ(read.unreadableCount(), 0) << read.unreadable(0).reason.toStdString();
        EXPECT_EQ(read.value("k", "bin"), (RegistryValue{RegBinary, bytes({1, 2})}));
        read.setValue("other", "n", text(QString::number(save)));
        read.createKey(QStringLiteral("new%1").arg(save));
        const QByteArray written = read.bytes();
        EXPECT_TRUE(written.startsWith(file)) << written.toStdString();
        read = readBack(written);
    }
}

TEST(RegLinesFormat, CommentsAndBlankLinesStayWhereTheyStandThroughAChange)
{
    const QByteArray top = header() + "; about this file\n\n";
    const QByteArray file = top + "[HKEY_CURRENT_USER\\k]\n; first\n\"a\"=\"1\" ; one\n\n# between\n\"b\"=\"2\"\n\n";
    RegLines read = readLines(file);
    EXPECT_EQ(read.bytes(), file);

    read.setValue("k", "a", text("9"));
    read.setValue("k", "c", text("3"));
    EXPECT_EQ(read.bytes().toStdString(),
              (top + "[HKEY_CURRENT_USER\\k]\n; first\n\"a\"=\"9\" ; one\n\n# between\n\"b\"=\"2\"\n\"c\"=\"3\"\n\n")
                  .toStdString());
}

// A value set again takes its own lines, continued ones and all, however
// many lines the new data needs; the lines around it stay.
TEST(RegLinesFormat, AValueSetAgainReplacesItsOwnLinesAndKeepsItsComment)
{
    const QByteArray before = header() + "[HKEY_CURRENT_USER\\k]\n\"a\"=\"1\"\n";
    const QByteArray after = "\"z\"=\"2\" ; last\n\n";
    RegLines read = readLines(before + "\"bin\"=hex:01,\\\r\n  02 ; two bytes\r\n" + after);

    QByteArray longData;
    for (int i = 0; i < 60; ++i)
        longData.append(char(i));
    ASSERT_TRUE(read.setValue("k", "BIN", {RegBinary, longData}));
    QByteArray written = read.bytes();
    ASSERT_TRUE(written.startsWith(before)) << written.toStdString();
    ASSERT_TRUE(written.endsWith(" ; two bytes\r\n" + after)) << written.toStdString();
    const QByteArray replaced = written.mid(before.size(), written.size() - before.size() - after.size());
    EXPECT_GE(replaced.count("\\\r\n  "), 2) << "continued in the line end of its own last line";
    EXPECT_EQ(replaced.count('\n'), replaced.count("\r\n"));
    EXPECT_TRUE(replaced.startsWith("\"bin\"=hex:00,01,")) << "in the name it has in the file";
    EXPECT_EQ(readBack(written).value("k", "bin"), (RegistryValue{RegBinary, longData}));

    ASSERT_TRUE(read.setValue("k", "bin", text("short")));
    EXPECT_EQ(read.bytes().toStdString(), (before + "\"bin\"=\"short\" ; two bytes\r\n" + after).toStdString());
    EXPECT_EQ(readBack(read.bytes()).value("k", "bin"), text("short"));
    EXPECT_FALSE(read.setValue("k", "bin", text("short")));
}

// A key stated in several blocks takes a new value in its last one.
TEST(RegLinesFormat, ANewValueGoesAfterTheLastValueOfItsKeysLastBlock)
{
    const QByteArray file = header() + "[HKEY_CURRENT_USER\\k]\n\"a\"=\"1\"\n\n[HKEY_CURRENT_USER\\other]\n\"o\"=\"1\"\n\n"
        + "[HKCU\\K]\n\"b\"=\"2\"\n; about b\n\"bad\"=bogus\n\n[HKEY_CURRENT_USER\\last]\n";
    RegLines read = readLines(file);
    ASSERT_TRUE(read.setValue("k", "c", text("3")));
    EXPECT_EQ(read.bytes().toStdString(), QByteArray(file).replace("\"b\"=\"2\"\n", "\"b\"=\"2\"\n\"c\"=\"3\"\n").toStdString());
}

// A key the program makes goes at the end, after a blank line, as its only
// line: the keys above it are implied by it, and no line above changes.
TEST(RegLinesFormat, ANewKeyGoesAtTheEndAfterABlankLine)
{
    const QByteArray key = "[hkcu\\Software\\k]\n\"a\" = \"1\"   \n@=\"d\"\n\"bin\"=hex:01,\\\n 02\n";
    RegLines read = readLines(header() + key + "\n\n");
    read.createKey("Software\\other");
    read.setValue("Software\\other", "x", text("y"));
    EXPECT_EQ(read.bytes().toStdString(), (header() + key + "\n\n[HKEY_CURRENT_USER\\Software\\other]\n\"x\"=\"y\"\n\n").toStdString());

    RegLines noBlankAtTheEnd = readLines(header() + key);
    noBlankAtTheEnd.createKey("new\\deep\\key");
    EXPECT_EQ(noBlankAtTheEnd.bytes().toStdString(), (header() + key + "\n[HKEY_CURRENT_USER\\new\\deep\\key]\n\n").toStdString());
    const RegLines back = readBack(noBlankAtTheEnd.bytes());
    EXPECT_TRUE(back.keyExists("new\\deep"));
    EXPECT_EQ(back.subkeyNames(""), QStringList({"new", "Software"}));
}

TEST(RegLinesFormat, ALastLineWithoutALineBreakGetsOneWhenALineIsWrittenAfterIt)
{
    struct Case {
        const char* label;
        QByteArray lastLine;
    };
    for (const Case& c : {Case{"value", "\"a\"=\"1\""}, Case{"comment", "; the end"}, Case{"key", "[HKEY_CURRENT_USER\\k]"},
                          Case{"comment_not_utf8", "; caf\xe9"}, Case{"lone_cr_file", "\r; the end"}}) {
        SCOPED_TRACE(c.label);
        const bool cr = c.lastLine.startsWith('\r');
        QByteArray file = header() + Key + c.lastLine.mid(cr ? 1 : 0);
        if (cr)
            file.replace('\n', '\r');
        RegLines read = readLines(file);
        ASSERT_TRUE(read.createKey("new"));
        const QByteArray eol = cr ? "\r" : "\n";
        EXPECT_EQ(read.bytes().toStdString(), (file + eol + eol + "[HKEY_CURRENT_USER\\new]" + eol + eol).toStdString());
        EXPECT_TRUE(readBack(read.bytes()).keyExists("k"));
    }

    RegLines value = readLines(header() + Key + "\"a\"=\"1\"");
    ASSERT_TRUE(value.setValue("k", "b", text("2")));
    EXPECT_EQ(value.bytes().toStdString(), (header() + Key + "\"a\"=\"1\"\n\"b\"=\"2\"\n").toStdString());
    // Set again, the last line stays without a break.
    RegLines again = readLines(header() + Key + "\"a\"=\"1\"");
    ASSERT_TRUE(again.setValue("k", "a", text("2")));
    EXPECT_EQ(again.bytes().toStdString(), (header() + Key + "\"a\"=\"2\"").toStdString());
}

// A blank line ending in LF right after a line ending in a lone CR would
// join with it into one CRLF break, and a line would be lost.
TEST(RegLinesFormat, ANewBlankLineAfterALoneCrLineEndsInCr)
{
    const QByteArray file = header() + "[HKEY_CURRENT_USER\\k]\r\"a\"=\"1\"\r";
    RegLines read = readLines(file);
    EXPECT_EQ(read.form().lineEnd, RegLineEnd::Lf);
    ASSERT_TRUE(read.createKey("new"));
    ASSERT_TRUE(read.setValue("new", "b", text("2")));
    EXPECT_EQ(read.bytes().toStdString(), (file + "\r[HKEY_CURRENT_USER\\new]\n\"b\"=\"2\"\n\n").toStdString());
    const RegLines back = readBack(read.bytes());
    EXPECT_EQ(back.value("k", "a"), text("1"));
    EXPECT_EQ(back.value("new", "b"), text("2"));
}

// The same the other way: a line the program writes in a lone CR, right
// above an empty line ending in LF, ends in CRLF, and the empty line stays.
TEST(RegLinesFormat, ANewLineInCrAboveABlankLfLineEndsInCrLf)
{
    const QByteArray top = "Windows Registry Editor Version 5.00\r\r[HKEY_CURRENT_USER\\k]\n\"a\"=\"1\"\n";
    const QByteArray below = "\nstray\n";
    RegLines read = readLines(top + below);
    EXPECT_EQ(read.form().lineEnd, RegLineEnd::Cr);
    EXPECT_EQ(unreadableLines(read), QList<int>({6}));
    ASSERT_TRUE(read.setValue("k", "new", text("n")));
    EXPECT_EQ(read.bytes().toStdString(), (top + "\"new\"=\"n\"\r\n" + below).toStdString());
    const RegLines back = readBack(read.bytes());
    EXPECT_EQ(unreadableLines(back), QList<int>({7}));
    EXPECT_EQ(back.value("k", "new"), text("n"));
}

TEST(RegLinesFormat, RemovingAKeyRemovesItsLinesDownToTheNextKeyLine)
{
    const QByteArray top = header() + "; top\n\n[HKEY_CURRENT_USER\\keep]\n\"k\"=\"1\"\n\n";
    const QByteArray gone = "[HKEY_CURRENT_USER\\gone]\n\"a\"=hex:01,\\\n  02\n; about a\n\n";
    const QByteArray other = "[HKEY_LOCAL_MACHINE\\gone]\n\"m\"=\"1\"\n\n";
    const QByteArray sub = "[HKEY_CURRENT_USER\\Gone\\sub]\n\"s\"=\"1\"\n";
    const QByteArray bad = "[HKEY_CURRENT_USER\\gone\\\\x]\n\"under\"=\"it\"\n\n";
    const QByteArray again = "[HKEY_CURRENT_USER\\gone]\n\"b\"=\"2\"\n\n";
    const QByteArray sibling = "[HKEY_CURRENT_USER\\gone two]\n\"t\"=\"1\"\n";
    RegLines read = readLines(top + gone + other + sub + bad + again + sibling);
    ASSERT_EQ(read.unreadableCount(), 1);

    EXPECT_FALSE(read.removeKey("missing"));
    EXPECT_FALSE(read.removeKey(""));
    EXPECT_TRUE(read.removeKey("GONE"));
    EXPECT_FALSE(read.removeKey("gone"));
    EXPECT_EQ(read.bytes().toStdString(), (top + other + bad + sibling).toStdString());
    EXPECT_FALSE(read.keyExists("gone"));
    EXPECT_FALSE(read.keyExists("gone\\sub"));
    EXPECT_EQ(read.value("gone", "b"), std::nullopt);
    EXPECT_EQ(read.subkeyNames(""), QStringList({"gone two", "keep"}));
    EXPECT_FALSE(read.setValue("gone", "b", text("3")));

    // Made again, it starts empty, at the end.
    ASSERT_TRUE(read.createKey("gone"));
    ASSERT_TRUE(read.setValue("gone", "n", text("new")));
    EXPECT_EQ(read.bytes().toStdString(),
              (top + other + bad + sibling + "\n[HKEY_CURRENT_USER\\gone]\n\"n\"=\"new\"\n\n").toStdString());
    const RegLines back = readBack(read.bytes());
    EXPECT_EQ(back.value("gone", "n"), text("new"));
    EXPECT_EQ(back.value("gone", "a"), std::nullopt);
    EXPECT_EQ(back.value("gone two", "t"), text("1"));
}

// A key stated only by the line of a subkey that a later line deletes is a
// key, and removing it removes it.
TEST(RegLinesFormat, AKeyOnlyADeletedSubkeysLineStatesIsRemoved)
{
    const QByteArray kept = header() + "[HKEY_CURRENT_USER\\k]\n\"a\"=\"1\"\n\n";
    const QByteArray deletion = "[-HKEY_CURRENT_USER\\x\\y]\n";
    RegLines read = readLines(kept + "[HKEY_CURRENT_USER\\x\\y]\n\"v\"=\"1\"\n\n" + deletion);
    ASSERT_TRUE(read.keyExists("x"));
    EXPECT_TRUE(read.removeKey("x"));
    EXPECT_FALSE(read.keyExists("x"));
    EXPECT_EQ(read.bytes().toStdString(), (kept + deletion).toStdString());
    EXPECT_FALSE(readBack(read.bytes()).keyExists("x"));
}

// A removed line is not there for the lines above it either: a comma after
// the last byte, which reads before a key line, still reads when the key
// line right below it is removed and the next one follows, before the file
// is written as after.
TEST(RegLinesFormat, ALineAboveARemovedKeyReadsAsItWillInTheFileWritten)
{
    RegLines read = readLines(header() + Key + "\"bin\"=hex:01,02,\n[HKEY_CURRENT_USER\\other]\n\"x\"=\"1\"\n"
                              + "[HKEY_CURRENT_USER\\third]\n");
    ASSERT_TRUE(read.removeKey("other"));
    EXPECT_EQ(read.value("k", "bin"), (RegistryValue{RegBinary, bytes({1, 2})}));
    EXPECT_EQ(readBack(read.bytes()).value("k", "bin"), (RegistryValue{RegBinary, bytes({1, 2})}));
}

// Registry semantics: making a\b makes a too, and removing a\b leaves a.
TEST(RegLinesFormat, RemovingAKeyLeavesTheKeysAboveIt)
{
    RegLines file;
    ASSERT_TRUE(file.createKey("a\\b\\c"));
    ASSERT_TRUE(file.removeKey("a\\b"));
    EXPECT_TRUE(file.keyExists("a"));
    EXPECT_FALSE(file.keyExists("a\\b"));
    EXPECT_EQ(file.bytes().toStdString(), (header() + "[HKEY_CURRENT_USER\\a]\n").toStdString());
    const RegLines back = readBack(file.bytes());
    EXPECT_TRUE(back.keyExists("a"));
    EXPECT_EQ(back.subkeyNames(""), QStringList({"a"}));
    EXPECT_TRUE(back.subkeyNames("a").isEmpty());

    // A key with a line of its own needs nothing more.
    const QByteArray stated = header() + "[HKEY_CURRENT_USER\\a]\n\"v\"=\"1\"\n\n";
    RegLines withParent = readLines(stated + "[HKEY_CURRENT_USER\\a\\b]\n\n");
    ASSERT_TRUE(withParent.removeKey("A\\B"));
    EXPECT_EQ(withParent.bytes(), stated);
}

// A file as regedit or another tool stores it: text with "\n" line ends put
// in the given form.
QByteArray stored(const QString& text, RegFileEncoding encoding, RegLineEnd lineEnd)
{
    QString lines = text;
    lines.replace("\n", lineEndText(lineEnd));
    switch (encoding) {
    case RegFileEncoding::Utf16LE: {
        QByteArray out("\xFF\xFE");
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

class RegLinesForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(RegLinesForms, AreReadAndWrittenBackByteForByteAndChangesTakeTheForm)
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
    RegLines read = readLines(file);

    EXPECT_EQ(read.form(), (RegFileForm{c.encoding, c.lineEnd}));
    EXPECT_EQ(read.value(TestKey, "title"), text(QString::fromUtf8("Zähler ⏱ 🎉")));
    // String data in hex is the registry's own UTF-16LE in every form, never
    // widened again.
    EXPECT_EQ(read.value(TestKey, "exp"), (RegistryValue{RegExpandString, registryStringData("%ä%")}));
    EXPECT_EQ(read.bytes(), file);

    read.setValue(TestKey, "title", text(QString::fromUtf8("Ärger ⏱")));
    read.setValue(TestKey, "new", {RegBinary, QByteArray(40, '\x5a')});
    read.createKey(QString::fromUtf8("Software\\Zähler"));
    QString changed = content;
    changed.replace(QString::fromUtf8("\"title\"=\"Zähler ⏱ 🎉\"\n"),
                    QString::fromUtf8("\"title\"=\"Ärger ⏱\"\n\"new\"=hex:") + QStringList(40, "5a").join(u',').insert(3 * 23, QStringLiteral("\\\n  "))
                        + u'\n');
    changed += QString::fromUtf8("[HKEY_CURRENT_USER\\Software\\Zähler]\n\n");
    EXPECT_EQ(read.bytes().toHex(' ').toStdString(), stored(changed, c.encoding, c.lineEnd).toHex(' ').toStdString())
        << changed.toStdString();
    const RegLines back = readBack(read.bytes());
    EXPECT_EQ(back.form(), read.form());
    EXPECT_EQ(back.value(TestKey, "new"), (RegistryValue{RegBinary, QByteArray(40, '\x5a')}));
    EXPECT_TRUE(back.keyExists(QString::fromUtf8("software\\zähler")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegLinesForms,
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
    RegLineEnd firstLines;
};

class RegLinesMixedLineEnds : public ::testing::TestWithParam<MixedEndsCase> {};

TEST_P(RegLinesMixedLineEnds, EachLineKeepsItsOwnEndAndNewLinesTakeTheFirstLines)
{
    const MixedEndsCase& c = GetParam();
    const QByteArray file = RegFileHeader + c.headerEnds + c.body;
    RegLines read = readLines(file);
    EXPECT_EQ(read.form().lineEnd, c.firstLines);
    EXPECT_EQ(read.bytes(), file);
    EXPECT_EQ(read.value("k", "a"), text("1"));
    EXPECT_EQ(unreadableLines(read), QList<int>({6}));

    read.setValue("k", "new", text("n"));
    const QByteArray changed = read.bytes();
    const QByteArray eol = lineEndText(c.firstLines).toUtf8();
    const qsizetype valueEnd = file.indexOf("\"a\"=\"1\"") + 7;
    const qsizetype valueBreak = file.mid(valueEnd, 2) == "\r\n" ? 2 : 1;
    EXPECT_EQ(changed.toStdString(), (file.left(valueEnd + valueBreak) + "\"new\"=\"n\"" + eol + file.mid(valueEnd + valueBreak))
                                         .toStdString());
    const RegLines back = readBack(changed);
    EXPECT_EQ(back.value("k", "new"), text("n"));
    EXPECT_EQ(unreadableLines(back), QList<int>({7}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegLinesMixedLineEnds,
    ::testing::Values(MixedEndsCase{"lone_cr", "\r\r", "[HKEY_CURRENT_USER\\k]\r; note\r\"a\"=\"1\"\rstray\r\r", RegLineEnd::Cr},
                      MixedEndsCase{"lf_first_then_crlf", "\n\n",
                                    "[HKEY_CURRENT_USER\\k]\r\n; note\r\n\"a\"=\"1\"\r\nstray\r\n\n", RegLineEnd::Lf},
                      MixedEndsCase{"each_its_own", "\r\n\n", "[HKEY_CURRENT_USER\\k]\r; note\n\"a\"=\"1\"\r\nstray\r\n\r\n",
                                    RegLineEnd::CrLf}),
    [](const ::testing::TestParamInfo<MixedEndsCase>& info) { return std::string(info.param.label); });

// Lone CR line ends and a line in Latin-1: the line split that decoding uses
// is the reader's, so only that line cannot be read, and it is counted at CRs.
TEST(RegLinesFormat, ACrFileWithALineThatIsNotUtf8KeepsEveryOtherLine)
{
    const QString tempovane = QStringLiteral("Software\\Brackenlume\\Tempovane");
    const QByteArray file = "Windows Registry Editor Version 5.00\r\r"
                            "[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane]\r"
                            "; caf\xe9 au lait\r"
                            "\"title\"=\"Tempovane\"\r"
                            "\"NormPos\"=\"1,2,3,4\"\r"
                            "\r";
    RegLines read = readLines(file);
    EXPECT_EQ(read.form(), (RegFileForm{RegFileEncoding::Utf8, RegLineEnd::Cr}));
    ASSERT_EQ(read.unreadableCount(), 1);
    EXPECT_EQ(read.unreadable(0).line, 4);
    EXPECT_EQ(read.unreadable(0).reason, notUtf8Reason());
    EXPECT_EQ(read.value(tempovane, "title"), text("Tempovane"));
    EXPECT_EQ(read.value(tempovane, "NormPos"), text("1,2,3,4"));
    EXPECT_EQ(read.bytes(), file);

    ASSERT_TRUE(read.setValue(tempovane, "NormPos", text("5,6,7,8")));
    ASSERT_TRUE(read.setValue(tempovane, "Flags", text("1")));
    ASSERT_TRUE(read.createKey(tempovane + "\\data"));
    const QByteArray written = read.bytes();
    EXPECT_EQ(written.toStdString(), QByteArray(file)
                                         .replace("\"NormPos\"=\"1,2,3,4\"\r", "\"NormPos\"=\"5,6,7,8\"\r\"Flags\"=\"1\"\r")
                                         .append("[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane\\data]\r\r")
                                         .toStdString());

    // Written twice without a change in between: the same bytes.
    RegLines back = readBack(written);
    EXPECT_FALSE(back.setValue(tempovane, "NormPos", text("5,6,7,8")));
    EXPECT_FALSE(back.createKey(tempovane + "\\data"));
    EXPECT_EQ(back.bytes(), written);
    EXPECT_EQ(readBack(back.bytes()).bytes(), written);
    EXPECT_EQ(unreadableLines(back), QList<int>({4}));
    EXPECT_EQ(back.value(tempovane, "NormPos"), text("5,6,7,8"));
    EXPECT_EQ(back.value(tempovane, "Flags"), text("1"));
    EXPECT_EQ(back.value(tempovane, "title"), text("Tempovane"));
}

TEST(RegLinesFormat, TheOldHeaderReadsInTheCodePageAndIsTakenInTheCurrentForm)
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
    RegLines read = readLines(file);
    const QString title = QString::fromUtf8("Café €");
    EXPECT_EQ(read.value(TestKey, "title"), text(title));
    EXPECT_EQ(read.value(TestKey, "exp"), (RegistryValue{RegExpandString, bytes({0x25, 0, 0xe9, 0, 0, 0})}));
    EXPECT_EQ(read.value(TestKey, "multi"), (RegistryValue{RegMultiString, bytes({0x61, 0, 0, 0, 0, 0})}));
    EXPECT_EQ(read.value(TestKey, "bin"), (RegistryValue{RegBinary, bytes({0xe9})}));
    EXPECT_EQ(read.form(), (RegFileForm{RegFileEncoding::Utf8, RegLineEnd::CrLf}));

    const QByteArray currentForm = "Windows Registry Editor Version 5.00\r\n"
                                   "\r\n"
                                   "[HKEY_CURRENT_USER\\Software\\Test]\r\n"
                                   "\"title\"=\"Café €\"\r\n"
                                   "\"exp\"=hex(2):25,00,e9,00,00,00\r\n"
                                   "\"multi\"=hex(7):61,00,00,00,00,00\r\n"
                                   "\"bin\"=hex:e9\r\n"
                                   "\r\n"
                                   "[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n"
                                   "\"title\"=\"é\"\r\n"
                                   "\"exp\"=hex(2):e9,00,00,00\r\n";
    EXPECT_EQ(read.bytes().toStdString(), currentForm.toStdString());
    read.setValue(TestKey, "bin", {RegBinary, bytes({1})});
    const RegLines back = readBack(read.bytes());
    EXPECT_EQ(back.value(TestKey, "title"), text(title));
    EXPECT_EQ(back.value(TestKey, "exp"), (RegistryValue{RegExpandString, bytes({0x25, 0, 0xe9, 0, 0, 0})}));
    EXPECT_EQ(back.value(TestKey, "bin"), (RegistryValue{RegBinary, bytes({1})}));
}

// With the mark such an editor may put before it too; taken in the current
// form, it is UTF-8 without a mark.
TEST(RegLinesFormat, TheOldHeaderTypedInAUtf8EditorReadsAsUtf8)
{
    for (const QByteArray& mark : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        SCOPED_TRACE(mark.size());
        const QByteArray file = mark + "\nREGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Test]\n\"title\"=\"Z\xc3\xa4hler\"\n"
            + "\"exp\"=hex(2):25,e9,00\n";
        const RegLines read = readLines(file);
        EXPECT_EQ(read.form(), RegFileForm{});
        EXPECT_EQ(read.value(TestKey, "title"), text(QString::fromUtf8("Zähler")));
        EXPECT_EQ(read.value(TestKey, "exp"), (RegistryValue{RegExpandString, bytes({0x25, 0, 0xe9, 0, 0, 0})}));
        EXPECT_EQ(read.bytes().toStdString(), "\nWindows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Test]\n"
                                              "\"title\"=\"Z\xc3\xa4hler\"\n\"exp\"=hex(2):25,00,e9,00,00,00\n");
    }
}

TEST(RegLinesFormat, DeletionsApplyInTheOrderTheyCome)
{
    const QByteArray file = header()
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
          "[-HKEY_CURRENT_USER]\n";
    RegLines read = readLines(file);
    const QString a = "Software\\A";
    EXPECT_EQ(read.value(a, "keep"), text("1"));
    EXPECT_EQ(read.value(a, "gone"), std::nullopt);
    EXPECT_EQ(read.value(a, ""), std::nullopt);
    EXPECT_EQ(read.value(a, "after"), text("3"));
    EXPECT_TRUE(read.keyExists(a + "\\Sub"));
    EXPECT_TRUE(read.keyExists("Software\\B"));
    EXPECT_FALSE(read.keyExists("Software\\B\\Sub"));
    EXPECT_EQ(read.value("Software\\B", "ignored"), std::nullopt);
    EXPECT_EQ(read.value("Software\\B\\Again", "z"), text("1"));
    EXPECT_FALSE(read.keyExists("Software\\Nothing"));
    EXPECT_EQ(read.subkeyNames("Software\\B"), QStringList({"Again"}));
    EXPECT_EQ(read.unreadableCount(), 0);
    EXPECT_EQ(read.bytes(), file);

    // A deleted value set again is set where it was deleted.
    ASSERT_TRUE(read.setValue(a, "gone", text("back")));
    const RegLines back = readBack(read.bytes());
    EXPECT_EQ(back.value(a, "gone"), text("back"));
    EXPECT_EQ(back.value(a, ""), std::nullopt);
}

TEST(RegLinesFormat, HexDataCutOffAtTheEndStaysUnreadableThroughSaves)
{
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

TEST(RegLinesFormat, ADeletedKeyNamedAgainStartsEmpty)
{
    const QByteArray file = header()
        + "[HKEY_CURRENT_USER\\A]\n\"old\"=\"1\"\n; about old\n\n"
          "[HKEY_CURRENT_USER\\A\\B]\n\"sub\"=\"2\"\n\n"
          "[-HKEY_CURRENT_USER\\A]\n\n"
          "[HKEY_CURRENT_USER\\A\\B]\n\"new\"=\"3\"\n\n";
    RegLines read = readLines(file);
    EXPECT_EQ(read.value("A", "old"), std::nullopt);
    EXPECT_EQ(read.value("A\\B", "sub"), std::nullopt);
    EXPECT_EQ(read.value("A\\B", "new"), text("3"));
    EXPECT_TRUE(read.keyExists("A"));
    EXPECT_EQ(read.bytes(), file);

    // The key A is only implied now: a value for it opens a block of its own.
    EXPECT_FALSE(read.createKey("A"));
    ASSERT_TRUE(read.setValue("A", "old", text("again")));
    EXPECT_EQ(read.bytes().toStdString(), (file + "[HKEY_CURRENT_USER\\A]\n\"old\"=\"again\"\n\n").toStdString());
    const RegLines back = readBack(read.bytes());
    EXPECT_EQ(back.value("A", "old"), text("again"));
    EXPECT_EQ(back.value("A\\B", "sub"), std::nullopt);
    EXPECT_EQ(back.value("A\\B", "new"), text("3"));
}

TEST(RegLinesFormat, TheRootKeyKeepsItsLinesAndWhatItHolds)
{
    struct Case {
        QByteArray root;
        QByteArray withX;
    };
    for (const Case& c : {Case{"[HKEY_CURRENT_USER]\n; note\n\n", "[HKEY_CURRENT_USER]\n\"x\"=\"3\"\n; note\n\n"},
                          Case{"[HKEY_CURRENT_USER]\n\n", "[HKEY_CURRENT_USER]\n\"x\"=\"3\"\n\n"},
                          Case{"[HKCU]\n# before\n\"r\"=\"1\" ; after\nstray\n\n",
                               "[HKCU]\n# before\n\"r\"=\"1\" ; after\n\"x\"=\"3\"\nstray\n\n"}}) {
        SCOPED_TRACE(c.root.toStdString());
        const QByteArray rest = "[HKEY_CURRENT_USER\\k]\n\"a\"=\"1\"\n";
        RegLines read = readLines(header() + c.root + rest);
        EXPECT_EQ(read.bytes(), header() + c.root + rest);
        EXPECT_EQ(read.subkeyNames(""), QStringList({"k"}));
        read.setValue("k", "a", text("2"));
        read.setValue("", "x", text("3"));
        EXPECT_EQ(read.bytes().toStdString(), (header() + c.withX + "[HKEY_CURRENT_USER\\k]\n\"a\"=\"2\"\n").toStdString());
        EXPECT_EQ(readBack(read.bytes()).value("", "x"), text("3"));
    }
    // Without a line of its own, the root gets one for its first value.
    RegLines read = readLines(header() + "[HKEY_CURRENT_USER\\k]\n");
    ASSERT_TRUE(read.setValue("", "x", text("3")));
    EXPECT_EQ(read.bytes().toStdString(), (header() + "[HKEY_CURRENT_USER\\k]\n\n[HKEY_CURRENT_USER]\n\"x\"=\"3\"\n\n").toStdString());
    EXPECT_FALSE(read.removeKey(""));
}

TEST(RegLinesFormat, KeysAKeyLineOnlyImpliesStayKeys)
{
    const QByteArray deep = "[HKEY_CURRENT_USER\\a\\b\\c]\n\"v\"=\"1\"\n\n";
    const QByteArray file = header() + deep + "[HKEY_CURRENT_USER\\x\\y]\n\n[-HKEY_CURRENT_USER\\x\\y]\n";
    RegLines read = readLines(file);
    EXPECT_TRUE(read.keyExists("a"));
    EXPECT_TRUE(read.keyExists("a\\b"));
    // "x" lost the subkey that implied it, and stays.
    EXPECT_TRUE(read.keyExists("x"));
    EXPECT_FALSE(read.keyExists("x\\y"));
    EXPECT_EQ(read.subkeyNames(""), QStringList({"a", "x"}));
    EXPECT_TRUE(read.subkeyNames("x").isEmpty());
    EXPECT_EQ(read.bytes(), file);
    EXPECT_TRUE(readBack(file).keyExists("x"));

    EXPECT_FALSE(read.createKey("a\\b\\c"));
    EXPECT_FALSE(read.createKey("a"));
    read.setValue("a", "p", text("2"));
    EXPECT_EQ(read.bytes().toStdString(), (file + "\n[HKEY_CURRENT_USER\\a]\n\"p\"=\"2\"\n\n").toStdString());
    const RegLines back = readBack(read.bytes());
    EXPECT_EQ(back.value("a", "p"), text("2"));
    EXPECT_EQ(back.value("a\\b\\c", "v"), text("1"));
}

struct KeyLimitCase {
    const char* label;
    int levels;
    int nameLength;
    bool readable;
};

class RegLinesKeyLimits : public ::testing::TestWithParam<KeyLimitCase> {};

TEST_P(RegLinesKeyLimits, AKeyTheRegistryRefusesIsAnUnreadableLineKeptAsItStands)
{
    const KeyLimitCase& c = GetParam();
    QStringList names;
    for (int i = 0; i < c.levels; ++i)
        names << QString(i == c.levels - 1 ? c.nameLength : 1, u'n');
    const QString path = names.join(u'\\');
    for (const QByteArray& form : {QByteArray("["), QByteArray("[-")}) {
        SCOPED_TRACE(form.toStdString());
        const QByteArray keyLine = form + "HKEY_CURRENT_USER\\" + path.toUtf8() + "]\n";
        const QByteArray file = header() + Key + "\"a\"=\"1\"\n\n" + keyLine + "\"v\"=\"x\"\n\n";
        RegLines read = readLines(file);
        EXPECT_EQ(read.value(path, "v").has_value(), c.readable && form == "[");
        EXPECT_EQ(isValidKeyPath(path), c.readable);
        if (c.readable) {
            EXPECT_EQ(read.unreadableCount(), 0);
            continue;
        }
        ASSERT_EQ(read.unreadableCount(), 1);
        EXPECT_EQ(read.unreadable(0).line, 6);
        EXPECT_FALSE(read.unreadable(0).reason.isEmpty());
        read.setValue("k", "a", text("2"));
        EXPECT_EQ(read.bytes(), QByteArray(file).replace("\"a\"=\"1\"", "\"a\"=\"2\""));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegLinesKeyLimits,
    ::testing::Values(KeyLimitCase{"deepest", 512, 1, true}, KeyLimitCase{"one_level_too_deep", 513, 1, false},
                      KeyLimitCase{"four_thousand_levels", 4000, 1, false},
                      KeyLimitCase{"longest_name", 3, 255, true}, KeyLimitCase{"name_one_too_long", 3, 256, false},
                      KeyLimitCase{"long_name_at_the_top", 1, 300, false}),
    [](const ::testing::TestParamInfo<KeyLimitCase>& info) { return std::string(info.param.label); });

TEST(RegLinesFormat, EscapesInQuotedTextsGiveTheirCharacters)
{
    const RegLines read = readLines(header() + "[HKEY_CURRENT_USER\\Software\\Test]\n"
                                               R"("v"="a\\b\"c\nd\re\0f")" "\n"
                                               R"("na\"me\\"="x")" "\n");
    const RegistryValue expected = text(QString::fromUtf8("a\\b\"c\nd\re\0f", 11));
    EXPECT_EQ(read.value(TestKey, "v"), expected);
    EXPECT_EQ(read.value(TestKey, R"(na"me\)"), text("x"));

    RegLines written;
    written.createKey(TestKey);
    written.setValue(TestKey, "v", expected);
    written.setValue(TestKey, R"(na"me\)", text("x"));
    const RegLines again = readBack(written.bytes());
    EXPECT_EQ(again.value(TestKey, "v"), expected);
    EXPECT_EQ(again.value(TestKey, R"(na"me\)"), text("x"));
}

TEST(RegLinesFormat, KeysOfOtherHivesAreKeptAsTheyWereWritten)
{
    const QByteArray vendor = "[HKEY_LOCAL_MACHINE\\Software\\Vendor]\n"
                              "; their comment\n"
                              "\"Path\"=\"C:\\\\Program Files\\\\Vendor\"\n"
                              "\"Data\"=hex:01,02,\\\n"
                              "  03\n"
                              "\n";
    const QByteArray others = "[-HKEY_CLASSES_ROOT\\.foo]\n"
                              "\n"
                              "[HKLM\\Software\\Short]\n"
                              "\"v\"=-\n"
                              "\n";
    const QByteArray file = header() + vendor + "[HKEY_CURRENT_USER\\Software\\Test]\n\"title\"=\"x\"\n" + others;
    RegLines read = readLines(file);
    EXPECT_FALSE(read.keyExists("Software\\Vendor"));
    EXPECT_EQ(read.value("Software\\Short", "v"), std::nullopt);
    read.setValue(TestKey, "title", text("y"));
    read.setValue(TestKey, "Path", text("mine"));
    read.createKey("Software\\Vendor");

    const QByteArray written = read.bytes();
    EXPECT_EQ(written.toStdString(), (header() + vendor + "[HKEY_CURRENT_USER\\Software\\Test]\n\"title\"=\"y\"\n\"Path\"=\"mine\"\n"
                                      + others + "[HKEY_CURRENT_USER\\Software\\Vendor]\n\n")
                                         .toStdString());
    readBack(written);
}

TEST(RegLinesFormat, WritingAgainShowsEveryChangeSinceInEveryForm)
{
    for (const RegFileForm form : {RegFileForm{}, RegFileForm{RegFileEncoding::Utf16LE, RegLineEnd::CrLf}}) {
        SCOPED_TRACE(int(form.encoding));
        RegLines file = readLines(stored(QString(RegFileHeader) + "\n\n", form.encoding, form.lineEnd));
        file.createKey(TestKey);
        file.createKey("Software\\Other");
        file.setValue(TestKey, "a", text("1"));
        file.setValue("Software\\Other", "b", text("2"));
        file = readBack(file.bytes());

        file.setValue(TestKey, "a", text("changed"));
        file.setValue(TestKey, "c", text("3"));
        file.removeKey("Software\\Other");
        file.createKey("Software\\New");
        const QByteArray written = file.bytes();
        const RegLines back = readBack(written);
        EXPECT_EQ(back.form(), form);
        EXPECT_EQ(back.value(TestKey, "a"), text("changed"));
        EXPECT_EQ(back.value(TestKey, "c"), text("3"));
        EXPECT_FALSE(back.keyExists("Software\\Other"));
        EXPECT_TRUE(back.keyExists("Software\\New"));
        // Every line in the file's form.
        const QString asText = QString(RegFileHeader) + "\n\n[HKEY_CURRENT_USER\\Software\\Test]\n\"a\"=\"changed\"\n\"c\"=\"3\"\n\n"
            + "[HKEY_CURRENT_USER\\Software\\New]\n\n";
        EXPECT_EQ(written.toHex(' ').toStdString(), stored(asText, form.encoding, form.lineEnd).toHex(' ').toStdString());
    }
}

TEST(RegLinesFormat, ThePiecesJoinToTheBytes)
{
    const QByteArray file = "\xEF\xBB\xBF" + header() + Key + "\"a\"=\"1\"\n\"b\"=\"2\"\n";
    RegLines read = readLines(file);
    const auto joined = [](const RegLines& lines) {
        QByteArray out;
        for (const QByteArrayView piece : lines.pieces())
            out += piece;
        return out;
    };
    EXPECT_EQ(joined(read), file);
    EXPECT_LE(read.pieces().size(), 2u) << "the mark, and the lines read in one run";
    read.setValue("k", "a", text("2"));
    read.createKey("new");
    EXPECT_EQ(joined(read), read.bytes());
    EXPECT_EQ(read.bytes().toStdString(),
              ("\xEF\xBB\xBF" + header() + Key + "\"a\"=\"2\"\n\"b\"=\"2\"\n\n[HKEY_CURRENT_USER\\new]\n\n").toStdString());
}

TEST(RegLinesFormat, KeyPathsAndValueNamesTheFileCanCarry)
{
    for (const QString& path : {QString(), QString("a"), QString("a\\b c\\d]"), QString("Ärger")})
        EXPECT_TRUE(isValidKeyPath(path)) << path.toStdString();
    for (const QString& path : {QString("\\a"), QString("a\\"), QString("a\\\\b"), QString("a\nb"), QString("a\rb"),
                                QString::fromUtf8("a\0b", 3), QString(QChar(0xdc00))})
        EXPECT_FALSE(isValidKeyPath(path)) << path.toStdString();

    for (const QString& name : {QString(), QString("@"), QString("a\\\"b"), QString("tab\there")})
        EXPECT_TRUE(isValidValueName(name)) << name.toStdString();
    for (const QString& name : {QString("a\nb"), QString("a\rb"), QString::fromUtf8("a\0b", 3), QString(QChar(0xd800))})
        EXPECT_FALSE(isValidValueName(name)) << name.toStdString();
}

} // namespace
