// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

// The settings file held as its lines: where the lines the program writes
// go, and that every other line stays as it stood.

#include "support/reg_lines_files.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace tempovane;
using namespace tempovane::reg_lines_files;

namespace {

// Nothing is put in order or merged: keys the program makes go at the end in
// the order it makes them, each value after the last one of its key.
TEST(RegLinesEdits, NewKeysGoAtTheEndAndNewValuesAfterTheLastOfTheirKey)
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

TEST(RegLinesEdits, CommentsAndBlankLinesStayWhereTheyStandThroughAChange)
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
TEST(RegLinesEdits, AValueSetAgainReplacesItsOwnLinesAndKeepsItsComment)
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
TEST(RegLinesEdits, ANewValueGoesAfterTheLastValueOfItsKeysLastBlock)
{
    const QByteArray file = header() + "[HKEY_CURRENT_USER\\k]\n\"a\"=\"1\"\n\n[HKEY_CURRENT_USER\\other]\n\"o\"=\"1\"\n\n"
        + "[HKCU\\K]\n\"b\"=\"2\"\n; about b\n\"bad\"=bogus\n\n[HKEY_CURRENT_USER\\last]\n";
    RegLines read = readLines(file);
    ASSERT_TRUE(read.setValue("k", "c", text("3")));
    EXPECT_EQ(read.bytes().toStdString(), QByteArray(file).replace("\"b\"=\"2\"\n", "\"b\"=\"2\"\n\"c\"=\"3\"\n").toStdString());
}

// A key the program makes goes at the end, after a blank line, as its only
// line: the keys above it are implied by it, and no line above changes.
TEST(RegLinesEdits, ANewKeyGoesAtTheEndAfterABlankLine)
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

TEST(RegLinesEdits, ThePiecesJoinToTheBytes)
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

} // namespace
