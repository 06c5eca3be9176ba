// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/settings_store.h"

#include "tests/support/memory_registry.h"

#include <gtest/gtest.h>

#include <functional>

// Readable failure output for texts.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace tempovane;

namespace {

// The stores below are mostly opened on KeyPath and given the section name "data", so their values
// land in the subkey DataPath. The tests use DataPath to fill or inspect the registry directly,
// without going through the store.
const QString KeyPath = QStringLiteral("Software\\Brackenlume\\Tempovane");
const QString DataPath = KeyPath + QStringLiteral("\\data");

// Runs a step that must throw an AppError and returns its message. If the step does not throw, a
// failure is recorded and the empty text returned then fails the caller's comparison too.
// Exceptions of other types are not caught here and end the test.
QString failureOf(const std::function<void()>& step)
{
    try {
        step();
        ADD_FAILURE() << "the step did not fail";
    } catch (const AppError& e) {
        return e.message();
    }
    return {};
}

// Builds a value from a type and bytes as they are, so that a test can store data whose type and
// content do not match.
RegistryValue raw(quint32 type, QByteArray data)
{
    return {type, std::move(data)};
}

// Writes each unit with its low byte first, whatever the byte order of the machine: U+20AC becomes
// AC 20. This is how registry strings are laid out.
QByteArray utf16le(std::u16string_view units)
{
    QByteArray data;
    for (char16_t u : units) {
        data.append(char(u & 0xff));
        data.append(char(u >> 8));
    }
    return data;
}

TEST(SettingsStoreOpen, CreatesTheKeyAndItsParents)
{
    MemoryRegistry registry;
    SettingsStore store(registry, KeyPath);
    EXPECT_TRUE(registry.hasKey("Software"));
    EXPECT_TRUE(registry.hasKey("Software\\Brackenlume"));
    EXPECT_TRUE(registry.hasKey(KeyPath));
}

// The path is spelled in other letter case and must still find the existing key rather than make a
// second one. The store is closed by the inner block before the changes are counted, so a write on
// closing would be noticed as well.
TEST(SettingsStoreOpen, LeavesAnExistingKeyAlone)
{
    MemoryRegistry registry;
    registry.setString(DataPath, "title", "Mine");
    {
        SettingsStore store(registry, "SOFTWARE\\brackenlume\\TEMPOVANE");
        EXPECT_EQ(store.LoadText("data", "title", "Tempovane"), "Mine");
    }
    EXPECT_EQ(registry.changeCount(), 0);
}

TEST(SettingsStoreOpen, SwallowsARefusedCreateButNotADamagedRegistry)
{
    // A registry that refuses writes must not keep the store from opening: the loads then give
    // their defaults. Other failures have to reach the caller, as the second half checks.
    MemoryRegistry refusing;
    refusing.refuseWrites();
    EXPECT_NO_THROW(SettingsStore(refusing, KeyPath));
    EXPECT_FALSE(refusing.hasKey(KeyPath));

    MemoryRegistry damaged;
    damaged.failEveryCallWith(QStringLiteral("The settings file is damaged"));
    // Handlers are tried in order. A RegistryWriteError is therefore reported as the wrong kind of
    // error before the handler for AppError could accept it.
    try {
        SettingsStore store(damaged, KeyPath);
        ADD_FAILURE() << "a damaged registry went unreported";
    } catch (const RegistryWriteError&) {
        ADD_FAILURE() << "a damaged registry was reported as a refused write";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), "The settings file is damaged");
    }
}

// Absent key (the registry would not let Open create it), absent section,
// absent value: every load gives its default and creates nothing.
TEST(SettingsStoreLoad, AbsentKeySectionOrValueGivesTheDefault)
{
    // Refusing writes is what keeps the key absent, since opening a store would otherwise create
    // it.
    MemoryRegistry noKey;
    noKey.refuseWrites();
    MemoryRegistry noSection;
    noSection.setString("Software\\Brackenlume\\Tempovane", "Flags", "0");
    MemoryRegistry noValue;
    noValue.setString(DataPath, "font", "Arial");

    // The loop goes through pointers so that the stores work on the registries themselves, which
    // are inspected afterwards for anything a load might have created.
    for (MemoryRegistry* registry : {&noKey, &noSection, &noValue}) {
        SettingsStore store(*registry, KeyPath);
        EXPECT_EQ(store.LoadText("data", "title", "Tempovane"), "Tempovane");
        EXPECT_EQ(store.LoadText("data", "formcolor", "clBtnFace"), "clBtnFace");
        EXPECT_EQ(store.LoadNumber("data", "fontsize", 12), 12);
    }
    EXPECT_FALSE(noKey.hasKey(KeyPath));
    EXPECT_FALSE(noSection.hasKey(DataPath));
    EXPECT_EQ(noSection.valueNames(KeyPath), QStringList{"Flags"});
    EXPECT_EQ(noValue.valueNames(DataPath), QStringList{"font"});
}

TEST(SettingsStoreLoad, EmptyStoredTextIsNotTheDefault)
{
    MemoryRegistry registry;
    registry.setString(DataPath, "title", "");
    SettingsStore store(registry, KeyPath);
    EXPECT_EQ(store.LoadText("data", "title", "Tempovane"), "");
    // Empty text is a valid text but not a number, so LoadNumber falls back to the default where
    // LoadText does not.
    EXPECT_EQ(store.LoadNumber("data", "title", 12), 12);
}

TEST(SettingsStoreLoad, TextEndsAtItsFirstNulOrItsLastWholeCharacter)
{
    const struct {
        const char* name;
        QByteArray data;
        QString text;
    } cases[] = {
        {"terminated", utf16le(u"Zeit f\u00fcr \u20ac\u0000"), QString::fromUtf16(u"Zeit f\u00fcr \u20ac")},
        {"stops_at_nul", utf16le(u"ab\u0000cd\u0000"), "ab"},
        {"nul_first", utf16le(u"\u0000abc"), ""},
        {"unterminated", utf16le(u"abc"), "abc"},
        // 0x41 0x00 is "A", not a terminator followed by junk.
        {"zero_high_byte_is_no_nul", QByteArray("A\0B\0", 4), "AB"},
        {"odd_trailing_byte", QByteArray("A\0B", 3), "A"},
        {"single_byte", QByteArray("A", 1), ""},
        {"surrogate_pair", utf16le(u"\U0001F600\u0000"), QString::fromUtf16(u"\U0001F600")},
    };
    // The same bytes are stored under both string types, and both must read alike. A byte left
    // over at the end is dropped, as it is only half of a UTF-16 unit: the three bytes of "A\0B"
    // give "A", and a single byte gives empty text.
    for (const auto& c : cases) {
        MemoryRegistry registry;
        registry.setValue(DataPath, "title", raw(RegString, c.data));
        registry.setValue(DataPath, "font", raw(RegExpandString, c.data));
        SettingsStore store(registry, KeyPath);
        EXPECT_EQ(store.LoadText("data", "title", "default"), c.text) << c.name;
        EXPECT_EQ(store.LoadText("data", "font", "default"), c.text) << c.name;
    }
}

struct TypeCase {
    const char* name;
    quint32 type;
};

// The last entry is a type number outside the named ones. It must be refused in the same way and
// not pass as text.
const TypeCase nonStringTypes[] = {
    {"none", RegNone},
    {"binary", RegBinary},
    {"dword", RegDword},
    {"dword_big_endian", RegDwordBigEndian},
    {"link", RegLink},
    {"multi_string", RegMultiString},
    {"qword", RegQword},
    {"unknown", 0x1234},
};

class SettingsStoreTypeTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(SettingsStoreTypeTest, OnlyStringTypesRead)
{
    MemoryRegistry registry;
    // Bytes that would read as the string "14" if the type were not checked.
    registry.setValue(DataPath, "fontsize", raw(GetParam().type, utf16le(u"14\u0000")));
    SettingsStore store(registry, KeyPath);
    EXPECT_EQ(failureOf([&] { store.LoadNumber("data", "fontsize", 12); }),
              "Invalid data type for 'fontsize'");
    // The message quotes the name as the caller spelled it, not as it is stored: the value was set
    // as "fontsize" but is asked for as "FontSize".
    EXPECT_EQ(failureOf([&] { store.LoadText("data", "FontSize", "12"); }),
              "Invalid data type for 'FontSize'");
}

// Without any bytes the type no longer matters. The value reads as empty text instead of failing,
// and as a number it gives the default.
TEST_P(SettingsStoreTypeTest, NoBytesReadAsEmptyText)
{
    MemoryRegistry registry;
    registry.setValue(DataPath, "title", raw(GetParam().type, {}));
    SettingsStore store(registry, KeyPath);
    EXPECT_EQ(store.LoadText("data", "title", "Tempovane"), "");
    EXPECT_EQ(store.LoadNumber("data", "title", 12), 12);
}

INSTANTIATE_TEST_SUITE_P(Types, SettingsStoreTypeTest, ::testing::ValuesIn(nonStringTypes),
                         [](const auto& info) { return std::string(info.param.name); });

// Numbers are kept as text, so a DWORD is an error even where a number is asked for. It is neither
// converted to 14 nor replaced by the default 12.
TEST(SettingsStoreLoad, DwordFontSizeFailsWithItsName)
{
    MemoryRegistry registry;
    registry.setDword(DataPath, "fontsize", 14);
    SettingsStore store(registry, KeyPath);
    EXPECT_EQ(failureOf([&] { store.LoadNumber("data", "fontsize", 12); }),
              "Invalid data type for 'fontsize'");
}

TEST(SettingsStoreLoad, ExpandableStringReads)
{
    MemoryRegistry registry;
    registry.setValue(DataPath, "fontsize", raw(RegExpandString, registryStringData("0x10")));
    registry.setValue(DataPath, "title", raw(RegExpandString, registryStringData("%USERNAME%")));
    SettingsStore store(registry, KeyPath);
    EXPECT_EQ(store.LoadNumber("data", "fontsize", 12), 16);
    // Read as stored: nothing is expanded.
    EXPECT_EQ(store.LoadText("data", "title", ""), "%USERNAME%");
}

struct NumberCase {
    const char* name;
    const char16_t* stored;
    std::int32_t expected; // 12 is the default
};

// LoadNumber takes the 0x form that TextToInteger refuses, but only at the very start of the text:
// "0x10" is 16, while " 0x10" and "00x10" give the default. After the prefix the rules for $
// apply, with at most eight significant digits and no sign. Text that does not convert gives the
// default without an error, whereas a stored "0" is a real value and stays 0.
const NumberCase numberCases[] = {
    {"zero_x", u"0x10", 16},
    {"zero_upper_x", u"0X10", 16},
    {"zero_x_full_width", u"0xFFFFFFFF", -1},
    {"zero_x_leading_zeros", u"0x0000000012", 0x12},
    {"dollar", u"$10", 16},
    {"decimal", u"16", 16},
    {"trailing_letters", u"12abc", 12},
    {"empty", u"", 12},
    {"leading_space", u" 14", 14},
    {"trailing_space", u"14 ", 12},
    {"plus", u"+5", 5},
    {"minus", u"-5", -5},
    {"plus_minus", u"+-5", 12},
    {"dollar_minus", u"$-5", 12},
    {"int_max", u"2147483647", 2147483647},
    {"int_max_plus_one", u"2147483648", 12},
    {"int_min", u"-2147483648", std::numeric_limits<std::int32_t>::min()},
    {"int_min_minus_one", u"-2147483649", 12},
    {"hex_all_ones", u"$FFFFFFFF", -1},
    {"hex_leading_zeros", u"$0000000012", 0x12},
    {"hex_nine_digits", u"$123456789", 12},
    {"zero_x_nine_digits", u"0x123456789", 12},
    {"zero_x_alone", u"0x", 12},
    {"zero_x_minus", u"0x-5", 12},
    {"zero_x_after_space", u" 0x10", 12},
    {"zero_alone", u"0", 0},
    {"double_zero_x", u"00x10", 12},
};

class SettingsStoreNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SettingsStoreNumberTest, LoadsStoredText)
{
    MemoryRegistry registry;
    registry.setString(DataPath, "fontsize", QString::fromUtf16(GetParam().stored));
    SettingsStore store(registry, KeyPath);
    EXPECT_EQ(store.LoadNumber("data", "fontsize", 12), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsStoreNumberTest, ::testing::ValuesIn(numberCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStoreSave, CreatesTheSectionAndWritesPlainStrings)
{
    MemoryRegistry registry;
    {
        SettingsStore store(registry, KeyPath);
        store.SaveText("data", "date", "36526");
        store.SaveText("data", "title", "Zeit f\u00fcr \"Tee\"");
        store.SaveText("data", "font", "");
        store.SaveNumber("data", "fontsize", 13);
        // The lowest 32-bit integer is written as a subtraction because 2147483648 does not fit an
        // int, and the minus would be applied only after the literal had got a wider type.
        store.SaveNumber("data", "Flags", -2147483647 - 1);
        store.SaveNumber("data", "ShowCmd", 0);
    }
    // The names come back sorted without regard to case, which is why "Flags" stands between
    // "date" and "font".
    EXPECT_EQ(registry.valueNames(DataPath),
              (QStringList{"date", "Flags", "font", "fontsize", "ShowCmd", "title"}));
    for (const QString& name : registry.valueNames(DataPath))
        EXPECT_EQ(registry.value(DataPath, name)->type, quint32(RegString)) << name.toStdString();
    EXPECT_EQ(registry.text(DataPath, "title"), QString::fromUtf8("Zeit f\u00fcr \"Tee\""));
    EXPECT_EQ(registry.text(DataPath, "font"), "");
    EXPECT_EQ(registry.text(DataPath, "fontsize"), "13");
    EXPECT_EQ(registry.text(DataPath, "Flags"), "-2147483648");
    EXPECT_EQ(registry.text(DataPath, "ShowCmd"), "0");

    // A second store on the same registry shows that the values survive the closing of the first
    // and that the lowest integer comes back unchanged from its text.
    SettingsStore store(registry, KeyPath);
    EXPECT_EQ(store.LoadNumber("data", "Flags", 12), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.LoadText("data", "font", "default"), "");
}

TEST(SettingsStoreSave, NamesCompareWithoutRegardToCase)
{
    MemoryRegistry registry;
    {
        SettingsStore store(registry, KeyPath);
        store.SaveText("data", "title", "first");
        // This replaces the text of the existing value. The value keeps the spelling it was
        // created with, so the list of names below holds just "title".
        store.SaveText("DATA", "TITLE", "second");
        EXPECT_EQ(store.LoadText("Data", "Title", ""), "second");
    }
    EXPECT_EQ(registry.valueNames(DataPath), QStringList{"title"});

    // The placement values' key and section name the settings key itself.
    SettingsStore placement(registry, "Software\\Brackenlume");
    placement.SaveText("tempovane", "NormPos", "10,20,233,130");
    EXPECT_EQ(registry.text(KeyPath, "normpos"), "10,20,233,130");
    // Writing a value into the parent key must leave its subkeys in place.
    EXPECT_TRUE(registry.hasKey(DataPath));
}

TEST(SettingsStoreSave, RefusedWriteFailsAndKeepsEarlierValues)
{
    MemoryRegistry registry;
    registry.setString(DataPath, "font", "Arial");
    SettingsStore store(registry, KeyPath);
    // This goes in before the registry starts to refuse writes. It creates nothing that a later
    // failure may undo, and the "data" section exists already, so the failures below concern the
    // value and not the section.
    store.SaveText("data", "title", "Written");
    registry.refuseWrites();

    EXPECT_EQ(failureOf([&] { store.SaveText("data", "font", "Courier"); }), "Failed to set data for 'font'");
    EXPECT_EQ(failureOf([&] { store.SaveNumber("data", "fontsize", 14); }), "Failed to set data for 'fontsize'");
    EXPECT_EQ(registry.text(DataPath, "title"), "Written");
    EXPECT_EQ(registry.text(DataPath, "font"), "Arial");
    // A refused write must not leave a new, empty value behind.
    EXPECT_FALSE(registry.value(DataPath, "fontsize"));
    EXPECT_EQ(store.LoadText("data", "title", ""), "Written");
}

// Here the section does not exist and cannot be created, so the save fails before it gets to the
// value. The message therefore names the section and not the value, unlike the refused write
// above.
TEST(SettingsStoreSave, RefusedSectionFailsWithTheSectionName)
{
    MemoryRegistry registry;
    registry.refuseWrites();
    SettingsStore store(registry, KeyPath);
    EXPECT_EQ(failureOf([&] { store.SaveText("data", "title", "x"); }), "Failed to create key data");
    EXPECT_EQ(failureOf([&] { store.SaveNumber("data", "fontsize", 12); }), "Failed to create key data");
    EXPECT_FALSE(registry.hasKey(KeyPath));
}

TEST(SettingsStoreSave, DamagedRegistryPassesItsOwnMessage)
{
    MemoryRegistry registry;
    SettingsStore store(registry, KeyPath);
    registry.failEveryCallWith(QStringLiteral("The settings file is damaged"));
    // The message must arrive unchanged. Wrapped as "Failed to set data", it would hide that the
    // whole registry is unreadable and not one value.
    EXPECT_EQ(failureOf([&] { store.SaveText("data", "title", "x"); }), "The settings file is damaged");
    EXPECT_EQ(failureOf([&] { store.LoadText("data", "title", ""); }), "The settings file is damaged");
}

// Names may contain characters that look like placeholders. They have to be put into the message
// in one go, since a second substitution, or using the name as a format, would replace the %1
// inside it.
TEST(SettingsStoreMessages, NamesStayLiteral)
{
    MemoryRegistry registry;
    registry.setDword(DataPath, "%1 %s", 1);
    SettingsStore store(registry, KeyPath);
    EXPECT_EQ(failureOf([&] { store.LoadText("data", "%1 %s", ""); }), "Invalid data type for '%1 %s'");

    registry.refuseWrites();
    EXPECT_EQ(failureOf([&] { store.SaveText("data", "%1%2", "x"); }), "Failed to set data for '%1%2'");
    // The "data" section exists already, so a section that does not is needed to reach the message
    // about creating a key.
    EXPECT_EQ(failureOf([&] { store.SaveText("%s %1", "title", "x"); }), "Failed to create key %s %1");
}

} // namespace
