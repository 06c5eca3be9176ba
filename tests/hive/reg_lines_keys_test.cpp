// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

// The settings file held as its lines: keys, their deletions and removal,
// the root, and the keys of other hives.

#include "support/reg_lines_files.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace tempovane;
using namespace tempovane::reg_lines_files;

namespace {

TEST(RegLinesKeys, RemovingAKeyRemovesItsLinesDownToTheNextKeyLine)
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
TEST(RegLinesKeys, AKeyOnlyADeletedSubkeysLineStatesIsRemoved)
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
TEST(RegLinesKeys, ALineAboveARemovedKeyReadsAsItWillInTheFileWritten)
{
    RegLines read = readLines(header() + Key + "\"bin\"=hex:01,02,\n[HKEY_CURRENT_USER\\other]\n\"x\"=\"1\"\n"
                              + "[HKEY_CURRENT_USER\\third]\n");
    ASSERT_TRUE(read.removeKey("other"));
    EXPECT_EQ(read.value("k", "bin"), (RegistryValue{RegBinary, bytes({1, 2})}));
    EXPECT_EQ(readBack(read.bytes()).value("k", "bin"), (RegistryValue{RegBinary, bytes({1, 2})}));
}

// Registry semantics: making a\b makes a too, and removing a\b leaves a.
// A comma after the last byte of hex data reads while a line follows it:
// a removal that could leave such a value last, or above a blank line,
// takes the comma away with the key, so that it reads the same next time.
TEST(RegLinesKeys, AValueEndingInACommaAboveARemovedKeyReadsOnceWritten)
{
    struct Case {
        const char* label;
        QByteArray after;  // below the removed key
    };
    for (const Case& c : {Case{"at_the_end", ""}, Case{"above_a_key_line", "[HKEY_CURRENT_USER\\other]\n"}}) {
        SCOPED_TRACE(c.label);
        const QByteArray above = header() + Key + "\"bin\"=hex:01,\\\n  02,\n";
        RegLines read = readLines(above + "[HKEY_CURRENT_USER\\gone]\n\"g\"=\"1\"\n" + c.after);
        ASSERT_EQ(read.value("k", "bin"), (RegistryValue{RegBinary, bytes({1, 2})}));
        EXPECT_TRUE(read.removeKey("gone"));
        EXPECT_EQ(read.value("k", "bin"), (RegistryValue{RegBinary, bytes({1, 2})}));
        const QByteArray written = read.bytes();
        EXPECT_EQ(written.toStdString(), (header() + Key + "\"bin\"=hex:01,\\\n  02\n" + c.after).toStdString());
        const RegLines back = readBack(written);
        EXPECT_EQ(back.unreadableCount(), 0);
        EXPECT_EQ(back.value("k", "bin"), (RegistryValue{RegBinary, bytes({1, 2})}));
    }
}

TEST(RegLinesKeys, RemovingAKeyLeavesTheKeysAboveIt)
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

TEST(RegLinesKeys, DeletionsApplyInTheOrderTheyCome)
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

TEST(RegLinesKeys, ADeletedKeyNamedAgainStartsEmpty)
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

TEST(RegLinesKeys, TheRootKeyKeepsItsLinesAndWhatItHolds)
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

TEST(RegLinesKeys, KeysAKeyLineOnlyImpliesStayKeys)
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

TEST(RegLinesKeys, KeysOfOtherHivesAreKeptAsTheyWereWritten)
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

} // namespace
