// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

// The settings file held as its lines: the forms values are written in and
// read back, and what regedit reads.

#include "support/reg_lines_files.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace tempovane;
using namespace tempovane::reg_lines_files;

namespace {

// One value and the line it must be written as. The label becomes the last part of the test's
// name, so it has to be unique within the suite and made of letters, digits and underscores.
struct RoundTripCase {
    const char* label;
    QString name;
    RegistryValue value;
    QByteArray expectedLine;  // how the value is written, up to the first line break
};

class RegLinesRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Takes each value through a new hive, its bytes and a second hive read from those bytes. The text
// is checked as well as the value, since a wrong form could still read back correctly.
TEST_P(RegLinesRoundTrip, ValueIsWrittenInItsFormAndReadBackByteForByte)
{
    const RoundTripCase& c = GetParam();
    RegLines file;
    // setValue does not make a missing key, so the key has to come first.
    ASSERT_TRUE(file.createKey(TestKey));
    ASSERT_TRUE(file.setValue(TestKey, c.name, c.value));
    // Setting the same type and data again reports no change, so false here means nothing was
    // altered, not that the value was refused.
    EXPECT_FALSE(file.setValue(TestKey, c.name, c.value)) << "already so";

    const QByteArray written = file.bytes();
    // The break before the value and the one after it pin the whole line: it stands directly below
    // the key line, with nothing after the expected text. Each expected line must therefore be
    // short enough not to wrap.
    EXPECT_TRUE(written.contains("]\n" + c.expectedLine + '\n')) << written.toStdString();

    const std::optional<RegistryValue> value = readBack(written).value(TestKey, c.name);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->type, c.value.type);
    // Compared as hex so that a failure shows the bytes, NULs included.
    EXPECT_EQ(value->data.toHex(' '), c.value.data.toHex(' '));
}

// Text is quoted only if the quoted form gives back the same bytes: whole UTF-16 units, one NUL at
// the end and none before it, no control characters and no unpaired surrogate. Otherwise it falls
// back to hex(1). So empty text, which is just its NUL, is written as "", while a string with no
// data at all is hex(1): with nothing after it. A dword needs exactly four bytes, stored low byte
// first: 78 56 34 12 is written as 12345678, but three bytes become hex(4):01,02,03. An empty name
// is written as a bare @, and a value really named @ is quoted.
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

TEST(RegLinesValues, LongHexValuesWrapWithContinuationLinesAndReadBack)
{
    // The cast keeps the low eight bits of each product. As 7 is odd, the first 256 products give
    // every byte value once, and the last 44 repeat the start.
    QByteArray data;
    for (int i = 0; i < 300; ++i)
        data.append(char(i * 7));
    RegLines file;
    file.createKey(TestKey);
    file.setValue(TestKey, "long", {RegBinary, data});
    // The name alone is longer than the 80 columns. Its first line has 92 characters of quoted
    // name, the equals sign, hex(2): and the backslash, 101 in all, so no byte can fit on it.
    file.setValue(TestKey, QString(90, u'n'), {RegExpandString, data});

    const QByteArray written = file.bytes();
    const QList<QByteArray> lines = written.split('\n');
    int continued = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Only lines that continue are measured. The piece that split leaves after the last line
        // break is empty and is skipped here too, which keeps the look at the next line within the
        // list.
        if (!lines[i].endsWith('\\'))
            continue;
        ++continued;
        // Only a name too long for the width may overrun it, with its bytes all on later lines.
        EXPECT_TRUE(lines[i].size() <= 80 || lines[i].endsWith(":\\")) << lines[i].toStdString();
        EXPECT_TRUE(lines[i + 1].startsWith("  ")) << lines[i + 1].toStdString();
    }
    // Keeps the loop from passing with nothing checked. A byte takes three characters with its
    // comma, so 300 bytes need 900, or 11 full lines of 80 in whole numbers, and there are two
    // values.
    EXPECT_GE(continued, 2 * (300 * 3 / 80));

    const RegLines back = readBack(written);
    EXPECT_EQ(back.value(TestKey, "long"), (RegistryValue{RegBinary, data}));
    EXPECT_EQ(back.value(TestKey, QString(90, u'n')), (RegistryValue{RegExpandString, data}));
}

// Lookups fold case beyond ASCII, as Ä and ä show, while the first spelling given to a key or
// value is the one that stays in listings and in the file.
TEST(RegLinesValues, KeyAndValueNamesIgnoreCaseAndKeepTheCaseTheyWereMadeWith)
{
    RegLines file;
    EXPECT_TRUE(file.createKey("Software\\Ärger"));
    EXPECT_FALSE(file.createKey("SOFTWARE\\äRGER"));
    EXPECT_TRUE(file.keyExists("software\\ärger"));
    // Only the last part is new here. The two keys above it are found despite the capitals, so the
    // listings below still show one Software and one Ärger.
    EXPECT_TRUE(file.createKey("SOFTWARE\\ÄRGER\\New"));

    ASSERT_TRUE(file.setValue("software\\ärger", "Title", text("one")));
    // The data differs, so this is a change and returns true, but it replaces the value named
    // Title and does not add a second one.
    ASSERT_TRUE(file.setValue("SOFTWARE\\ÄRGER", "TITLE", text("two")));
    // A value for a key that does not exist is refused, and the attempt must not leave the key
    // behind.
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

TEST(RegLinesValues, ReadsCommentsContinuationsCrLfBomAndRepeatedKeys)
{
    // The file mixes what a hand-edited export may hold: a BOM, CRLF ends, a hive name in lower
    // case, spaces around the equals sign and after a value, and one key stated in two blocks with
    // another key between them.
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
    // Both blocks of the key set this value, 01 first and ff later under a name in capitals. The
    // later line wins.
    EXPECT_EQ(read.value("Software\\Brackenlume", "binary"), (RegistryValue{RegBinary, bytes({0xff})}));
    // The continuation lines are indented by spaces and by a tab, and both join the first line's
    // data.
    EXPECT_EQ(read.value("Software\\Brackenlume", "continued"), (RegistryValue{RegBinary, bytes({1, 2, 3, 4})}));
    EXPECT_EQ(read.value("Software\\Brackenlume", ""), text("root text"));
    // Fewer than eight digits are read as a number, not as bytes from the left: 1F is 0x0000001f,
    // stored as 1f 00 00 00.
    EXPECT_EQ(read.value("Software\\Brackenlume", "count"), (RegistryValue{RegDword, bytes({0x1f, 0, 0, 0})}));
    EXPECT_EQ(read.value("Software\\Brackenlume\\Tempovane", "Title"), text("x"));
    EXPECT_EQ(read.value("", "atroot"), text("r"));
    // Each key in the case of the first line that states it.
    EXPECT_EQ(read.subkeyNames(""), QStringList({"Software"}));
    EXPECT_EQ(read.subkeyNames("software"), QStringList({"Brackenlume"}));
    EXPECT_EQ(read.subkeyNames("software\\brackenlume"), QStringList({"Tempovane"}));
    // Reading and asking must not tidy the text: spacing, case and the repeated block are all
    // still there.
    EXPECT_EQ(read.bytes(), file);

    // A value repeated in a later block is set where it last stands, in its
    // own name and line end; a new one goes into the key's last block.
    EXPECT_TRUE(read.setValue("Software\\Brackenlume", "binary", {RegBinary, bytes({2})}));
    EXPECT_TRUE(read.setValue("Software\\Brackenlume", "new", text("n")));
    QByteArray expected = file;
    // The pattern matches only the later line, so the expected text also requires the earlier
    // "Binary"=hex:01 to stay as it was. The new value goes right below the changed line, before
    // the root's block.
    expected.replace("\"BINARY\"=hex:ff\r\n", "\"BINARY\"=hex:02\r\n\"new\"=\"n\"\r\n");
    EXPECT_EQ(read.bytes().toStdString(), expected.toStdString());
    const RegLines back = readBack(read.bytes());
    EXPECT_EQ(back.value("Software\\Brackenlume", "Binary"), (RegistryValue{RegBinary, bytes({2})}));
    EXPECT_EQ(back.value("Software\\Brackenlume", "continued"), (RegistryValue{RegBinary, bytes({1, 2, 3, 4})}));
}

TEST(RegLinesValues, ContinuedBinaryReadsTheSameAsOneLine)
{
    const QByteArray oneLine = header() + "[HKEY_CURRENT_USER\\k]\n\"v\"=hex:01,02,03\n";
    const QByteArray continued = header() + "[HKEY_CURRENT_USER\\k]\n\"v\"=hex:01,\\\n  02,\\\n  03\n";
    // Without this, two files that both failed to give the value would compare equal below.
    ASSERT_TRUE(readLines(oneLine).value("k", "v").has_value());
    EXPECT_EQ(readLines(continued).value("k", "v"), readLines(oneLine).value("k", "v"));
}

TEST(RegLinesValues, AFileWithNothingInItIsAnEmptyHive)
{
    // No bytes at all, a single line break, and blank lines with mixed ends. None has the header
    // line, and each must read as an empty hive, not as an error.
    for (const QByteArray& file : {QByteArray(), QByteArray("\n"), QByteArray(" \r\n\n")}) {
        SCOPED_TRACE(file.toStdString());
        auto result = RegLines::read(file);
        // Null if the read gave an error instead of a hive. The pointer refers into result, which
        // has to live as long as it is used.
        auto* read = std::get_if<RegLines>(&result);
        ASSERT_NE(read, nullptr);
        EXPECT_FALSE(read->keyExists("Software"));
        EXPECT_TRUE(read->subkeyNames("").isEmpty());
        EXPECT_EQ(read->unreadableCount(), 0);
        // The hive must be usable as well as empty: what is added to it has to be written in a
        // form that reads back.
        ASSERT_TRUE(read->createKey("k"));
        ASSERT_TRUE(read->setValue("k", "v", text("1")));
        EXPECT_EQ(readBack(read->bytes()).value("k", "v"), text("1"));
    }
}

// A spelling of the same three values under the key k, which lets one test body check every case.
struct ForgivingCase {
    const char* label;
    QByteArray file;
};

class RegLinesForgiving : public ::testing::TestWithParam<ForgivingCase> {};

// Nothing may be counted as unreadable, the three values must come out the same, and the file must
// be written back in its own spelling.
TEST_P(RegLinesForgiving, ReadsWhatRegeditReads)
{
    const RegLines read = readLines(GetParam().file);
    EXPECT_EQ(read.unreadableCount(), 0) << (read.unreadableCount() ? read.unreadable(0).reason.toStdString() : "");
    // The semicolon is inside the quotes, so it belongs to the text and starts no comment.
    EXPECT_EQ(read.value("k", "title"), text("x;y"));
    EXPECT_EQ(read.value("k", "bin"), (RegistryValue{RegBinary, bytes({1, 2, 3})}));
    EXPECT_EQ(read.value("k", "n"), (RegistryValue{RegDword, bytes({0x0c, 0, 0, 0})}));
    EXPECT_EQ(read.bytes(), GetParam().file);
}

const QByteArray Values = "\"title\"=\"x;y\"\n\"bin\"=hex:01,02,03\n\"n\"=dword:0000000c\n";

// In both cases with a comma after the last byte, the dword line follows. That matters, because
// such a comma reads only while another line comes after it; as the last line of a file the value
// would count as cut off.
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

TEST(RegLinesValues, EscapesInQuotedTextsGiveTheirCharacters)
{
    // The raw literals put the backslashes into the file as they stand, so it is the reader that
    // turns \n, \r and \0 into characters.
    const RegLines read = readLines(header() + "[HKEY_CURRENT_USER\\Software\\Test]\n"
                                               R"("v"="a\\b\"c\nd\re\0f")" "\n"
                                               R"("na\"me\\"="x")" "\n");
    // The length is given because the text holds a NUL, at which fromUtf8 would otherwise stop.
    // The 11 characters are six letters, a backslash, a quote, LF, CR and NUL.
    const RegistryValue expected = text(QString::fromUtf8("a\\b\"c\nd\re\0f", 11));
    EXPECT_EQ(read.value(TestKey, "v"), expected);
    EXPECT_EQ(read.value(TestKey, R"(na"me\)"), text("x"));

    // The way back takes another form: control characters send the data to hex(1), while the name
    // stays quoted and needs its own escapes.
    RegLines written;
    written.createKey(TestKey);
    written.setValue(TestKey, "v", expected);
    written.setValue(TestKey, R"(na"me\)", text("x"));
    const RegLines again = readBack(written.bytes());
    EXPECT_EQ(again.value(TestKey, "v"), expected);
    EXPECT_EQ(again.value(TestKey, R"(na"me\)"), text("x"));
}

TEST(RegLinesValues, KeyPathsAndValueNamesTheFileCanCarry)
{
    // The empty path is the root. A closing bracket within a name is allowed, so a key line cannot
    // be taken to end at the first one.
    for (const QString& path : {QString(), QString("a"), QString("a\\b c\\d]"), QString("Ärger")})
        EXPECT_TRUE(isValidKeyPath(path)) << path.toStdString();
    // A backslash at either end or doubled would make an empty key name, a line break would split
    // the key line, and half a surrogate pair has no valid encoding.
    for (const QString& path : {QString("\\a"), QString("a\\"), QString("a\\\\b"), QString("a\nb"), QString("a\rb"),
                                QString::fromUtf8("a\0b", 3), QString(QChar(0xdc00))})
        EXPECT_FALSE(isValidKeyPath(path)) << path.toStdString();

    // Quotes and backslashes are escaped when written, so names may hold them. A tab is fine in a
    // name, though in a text's data it forces the hex form.
    for (const QString& name : {QString(), QString("@"), QString("a\\\"b"), QString("tab\there")})
        EXPECT_TRUE(isValidValueName(name)) << name.toStdString();
    // Data can fall back to hex for these characters, but a name has no such form, so they are
    // refused.
    for (const QString& name : {QString("a\nb"), QString("a\rb"), QString::fromUtf8("a\0b", 3), QString(QChar(0xd800))})
        EXPECT_FALSE(isValidValueName(name)) << name.toStdString();
}


} // namespace
