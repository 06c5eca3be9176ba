// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

// The settings file held as its lines: encodings, line ends, and the old
// header.

#include "support/reg_lines_files.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace tempovane;
using namespace tempovane::reg_lines_files;

namespace {

// Feeds byte strings to readLines, changes the result with setValue, createKey and removeKey, and
// compares bytes() with the exact file expected, so that encodings and line breaks count as much
// as the settings. Written bytes are then mostly read once more through readBack, which shows that
// the output still means the same. unreadableLines gives the numbers of the lines that were kept
// but not understood, and a shift in them shows where a line came in or got lost. For the
// parameterized forms, stored() makes both the input and the expected output from one text with LF
// ends.
TEST(RegLinesText, ALastLineWithoutALineBreakGetsOneWhenALineIsWrittenAfterIt)
{
    struct Case {
        const char* label;
        // A leading CR is a mark for the loop and not part of the line: the loop cuts it off and
        // puts the whole file in lone CR ends instead.
        QByteArray lastLine;
    };
    for (const Case& c : {Case{"value", "\"a\"=\"1\""}, Case{"comment", "; the end"}, Case{"key", "[HKEY_CURRENT_USER\\k]"},
                          Case{"comment_not_utf8", "; caf\xe9"}, Case{"lone_cr_file", "\r; the end"}}) {
        SCOPED_TRACE(c.label);
        const bool cr = c.lastLine.startsWith('\r');
        QByteArray file = header() + Key + c.lastLine.mid(cr ? 1 : 0);
        // The file is put together with LF ends first, so one replace is enough to turn the
        // header, the key line and the rest to lone CRs.
        if (cr)
            file.replace('\n', '\r');
        RegLines read = readLines(file);
        ASSERT_TRUE(read.createKey("new"));
        const QByteArray eol = cr ? "\r" : "\n";
        // The first eol ends the line that had none, the second is the blank line above the new
        // key. The last two end the key line and add the blank line below it.
        EXPECT_EQ(read.bytes().toStdString(), (file + eol + eol + "[HKEY_CURRENT_USER\\new]" + eol + eol).toStdString());
        // In the "key" case the line without a break is the line of k itself. Had the new text
        // been joined to it, k would no longer be found.
        EXPECT_TRUE(readBack(read.bytes()).keyExists("k"));
    }

    RegLines value = readLines(header() + Key + "\"a\"=\"1\"");
    ASSERT_TRUE(value.setValue("k", "b", text("2")));
    // A value goes directly under the last one of its key, so here one break is added after "a"
    // and there is no blank line between them.
    EXPECT_EQ(value.bytes().toStdString(), (header() + Key + "\"a\"=\"1\"\n\"b\"=\"2\"\n").toStdString());
    // Set again, the last line stays without a break.
    RegLines again = readLines(header() + Key + "\"a\"=\"1\"");
    ASSERT_TRUE(again.setValue("k", "a", text("2")));
    EXPECT_EQ(again.bytes().toStdString(), (header() + Key + "\"a\"=\"2\"").toStdString());
}

// A blank line ending in LF right after a line ending in a lone CR would
// join with it into one CRLF break, and a line would be lost.
TEST(RegLinesText, ANewBlankLineAfterALoneCrLineEndsInCr)
{
    const QByteArray file = header() + "[HKEY_CURRENT_USER\\k]\r\"a\"=\"1\"\r";
    RegLines read = readLines(file);
    EXPECT_EQ(read.form().lineEnd, RegLineEnd::Lf);
    ASSERT_TRUE(read.createKey("new"));
    ASSERT_TRUE(read.setValue("new", "b", text("2")));
    // Only the blank line departs from the file's LF form. The file ends in CR, so a blank line
    // written as LF would give "\r\n", a single break. The key line after it can end in LF,
    // because a CR followed by "[" cannot be taken for half of a CRLF.
    EXPECT_EQ(read.bytes().toStdString(), (file + "\r[HKEY_CURRENT_USER\\new]\n\"b\"=\"2\"\n\n").toStdString());
    const RegLines back = readBack(read.bytes());
    EXPECT_EQ(back.value("k", "a"), text("1"));
    EXPECT_EQ(back.value("new", "b"), text("2"));
}

// The same the other way: a line the program writes in a lone CR, right
// above an empty line ending in LF, ends in CRLF, and the empty line stays.
TEST(RegLinesText, ANewLineInCrAboveABlankLfLineEndsInCrLf)
{
    // The lines count as header 1, blank 2, key 3 and "a" 4. The header's lone CR sets the form,
    // although the key and the value end in LF.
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

// A file as regedit or another tool stores it: text with "\n" line ends put
// in the given form.
QByteArray stored(const QString& text, RegFileEncoding encoding, RegLineEnd lineEnd)
{
    QString lines = text;
    // The breaks are replaced while this is still text, so that in UTF-16 a CR or LF becomes two
    // bytes like the other characters.
    lines.replace("\n", lineEndText(lineEnd));
    switch (encoding) {
    case RegFileEncoding::Utf16LE: {
        QByteArray out("\xFF\xFE");
        // Goes by UTF-16 code units, low byte first: ä is U+00E4 and gives e4 00. A character
        // outside the basic plane, such as 🎉, is two units in a QString and gives four bytes.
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
    // Becomes part of the gtest name, so it has to be unique within its suite and made of letters,
    // digits and underscores.
    const char* label;
    RegFileEncoding encoding;
    RegLineEnd lineEnd;
};

class RegLinesForms : public ::testing::TestWithParam<FormCase> {};

// The same changes are made twice, once through RegLines and once by hand in the LF text. stored()
// then puts the hand-made text in the form under test, so one description of the result serves all
// the encodings and line ends.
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
    // Checked before the first change: reading alone must not alter a byte, the mark at the start
    // and the line ends included.
    EXPECT_EQ(read.bytes(), file);

    read.setValue(TestKey, "title", text(QString::fromUtf8("Ärger ⏱")));
    read.setValue(TestKey, "new", {RegBinary, QByteArray(40, '\x5a')});
    read.createKey(QString::fromUtf8("Software\\Zähler"));
    QString changed = content;
    // The 40 bytes are wrapped as the writer is expected to do it. 23 groups of "5a," take 69
    // characters, and with the 10 of "new"=hex: and the backslash the first line has 80. The other
    // 17 bytes follow on a line indented by two blanks.
    changed.replace(QString::fromUtf8("\"title\"=\"Zähler ⏱ 🎉\"\n"),
                    QString::fromUtf8("\"title\"=\"Ärger ⏱\"\n\"new\"=hex:") + QStringList(40, "5a").join(u',').insert(3 * 23, QStringLiteral("\\\n  "))
                        + u'\n');
    // The new key goes to the end of the file, below the other hive's key. The text ends in a
    // blank line already, so no second one is put above the new key.
    changed += QString::fromUtf8("[HKEY_CURRENT_USER\\Software\\Zähler]\n\n");
    // Compared as hex, so that a failure shows a wrong line end or byte order that would not be
    // visible in printed text.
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
    // The end of the header line alone decides this: "each_its_own" has CRLF there and LF on the
    // blank line, and CrLf is expected.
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
    // The three bodies are laid out alike: header 1, blank 2, key 3, note 4, "a" 5, stray 6. A
    // CRLF counted as two breaks, or a lone CR not counted, would give another number.
    EXPECT_EQ(unreadableLines(read), QList<int>({6}));

    read.setValue("k", "new", text("n"));
    const QByteArray changed = read.bytes();
    const QByteArray eol = lineEndText(c.firstLines).toUtf8();
    const qsizetype valueEnd = file.indexOf("\"a\"=\"1\"") + 7;
    // "a"="1" is 7 characters long, and its own break of one or two bytes follows. The new line
    // has to come after that break, so the old value keeps its end while the new one takes the
    // form of the first line. In "lf_first_then_crlf" that puts an LF line between two CRLF lines.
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
TEST(RegLinesText, ACrFileWithALineThatIsNotUtf8KeepsEveryOtherLine)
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
    // "NormPos" is replaced where it stands, and "Flags" is put right below it as the key's new
    // last value, above the blank line that closes the key.
    ASSERT_TRUE(read.setValue(tempovane, "Flags", text("1")));
    ASSERT_TRUE(read.createKey(tempovane + "\\data"));
    const QByteArray written = read.bytes();
    EXPECT_EQ(written.toStdString(), QByteArray(file)
                                         .replace("\"NormPos\"=\"1,2,3,4\"\r", "\"NormPos\"=\"5,6,7,8\"\r\"Flags\"=\"1\"\r")
                                         .append("[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane\\data]\r\r")
                                         .toStdString());

    // Written twice without a change in between: the same bytes.
    RegLines back = readBack(written);
    // false means that nothing had to change: the value and the key are already there from the
    // first round, so the bytes must stay the same too.
    EXPECT_FALSE(back.setValue(tempovane, "NormPos", text("5,6,7,8")));
    EXPECT_FALSE(back.createKey(tempovane + "\\data"));
    EXPECT_EQ(back.bytes(), written);
    EXPECT_EQ(readBack(back.bytes()).bytes(), written);
    EXPECT_EQ(unreadableLines(back), QList<int>({4}));
    EXPECT_EQ(back.value(tempovane, "NormPos"), text("5,6,7,8"));
    EXPECT_EQ(back.value(tempovane, "Flags"), text("1"));
    EXPECT_EQ(back.value(tempovane, "title"), text("Tempovane"));
}

TEST(RegLinesText, TheOldHeaderReadsInTheCodePageAndIsTakenInTheCurrentForm)
{
    // Text is one byte to a character here, with 0xe9 for é and 0x80 for €, as in Windows-1252.
    // String data in hex is in the same code page, while the plain hex of "bin" is binary.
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
    // Each code page byte becomes one UTF-16 unit: 25,e9,00 turns into 25,00,e9,00,00,00. "bin"
    // below has no text in it and stays the single byte e9.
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
    // The current form is already there before the first change. The header and the string data
    // have to change together, since under the new header the old hex(2) bytes would be read as
    // UTF-16.
    EXPECT_EQ(read.bytes().toStdString(), currentForm.toStdString());
    read.setValue(TestKey, "bin", {RegBinary, bytes({1})});
    const RegLines back = readBack(read.bytes());
    EXPECT_EQ(back.value(TestKey, "title"), text(title));
    // Still six bytes after being written and read: data that was widened once must not be widened
    // again.
    EXPECT_EQ(back.value(TestKey, "exp"), (RegistryValue{RegExpandString, bytes({0x25, 0, 0xe9, 0, 0, 0})}));
    EXPECT_EQ(back.value(TestKey, "bin"), (RegistryValue{RegBinary, bytes({1})}));
}

// With the mark such an editor may put before it too; taken in the current
// form, it is UTF-8 without a mark.
TEST(RegLinesText, TheOldHeaderTypedInAUtf8EditorReadsAsUtf8)
{
    for (const QByteArray& mark : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        SCOPED_TRACE(mark.size());
        const QByteArray file = mark + "\nREGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Test]\n\"title\"=\"Z\xc3\xa4hler\"\n"
            + "\"exp\"=hex(2):25,e9,00\n";
        const RegLines read = readLines(file);
        EXPECT_EQ(read.form(), RegFileForm{});
        EXPECT_EQ(read.value(TestKey, "title"), text(QString::fromUtf8("Zähler")));
        // The quoted title is read as UTF-8, but the hex data is still code page bytes. A lone e9
        // is not valid UTF-8, and it is expected to give é here as well.
        EXPECT_EQ(read.value(TestKey, "exp"), (RegistryValue{RegExpandString, bytes({0x25, 0, 0xe9, 0, 0, 0})}));
        EXPECT_EQ(read.bytes().toStdString(), "\nWindows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Test]\n"
                                              "\"title\"=\"Z\xc3\xa4hler\"\n\"exp\"=hex(2):25,00,e9,00,00,00\n");
    }
}

// Regedit never writes it so, but an editor may save the old header in
// UTF-16: it reads as it does in UTF-8.
TEST(RegLinesText, TheOldHeaderInUtf16ReadsAsInUtf8)
{
    const QString content = QString::fromUtf8("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Test]\r\n"
                                              "\"title\"=\"Zähler\"\r\n\"exp\"=hex(2):25,e9,00\r\n");
    QByteArray file("\xFF\xFE");
    for (QChar c : content)
        file.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    const RegLines read = readLines(file);
    // Neither the UTF-16 encoding nor its mark is kept, since a file with the old header is taken
    // over as plain UTF-8. Its CRLF line ends do stay.
    EXPECT_EQ(read.form(), (RegFileForm{RegFileEncoding::Utf8, RegLineEnd::CrLf}));
    EXPECT_EQ(read.value(TestKey, "title"), text(QString::fromUtf8("Zähler")));
    EXPECT_EQ(read.value(TestKey, "exp"), (RegistryValue{RegExpandString, bytes({0x25, 0, 0xe9, 0, 0, 0})}));
}

TEST(RegLinesText, WritingAgainShowsEveryChangeSinceInEveryForm)
{
    for (const RegFileForm form : {RegFileForm{}, RegFileForm{RegFileEncoding::Utf16LE, RegLineEnd::CrLf}}) {
        SCOPED_TRACE(int(form.encoding));
        RegLines file = readLines(stored(QString(RegFileHeader) + "\n\n", form.encoding, form.lineEnd));
        file.createKey(TestKey);
        file.createKey("Software\\Other");
        file.setValue(TestKey, "a", text("1"));
        file.setValue("Software\\Other", "b", text("2"));
        // From here on the first round's lines have come from a file. The second round therefore
        // changes, adds to and removes lines that were read, not lines the same object has just
        // made.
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

} // namespace
