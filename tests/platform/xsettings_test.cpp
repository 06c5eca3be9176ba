// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/xsettings.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace tempovane;

namespace {

// An _XSETTINGS_SETTINGS value as a settings manager writes it.
class Value {
public:
    // Starts the 12-byte header: the byte order, three bytes of padding, the serial and the count.
    // The order is stored first because card32() encodes by it. The first setting therefore begins
    // at byte 12.
    explicit Value(bool bigEndian) : m_bigEndian(bigEndian)
    {
        m_bytes.append(char(bigEndian ? 1 : 0)).append(3, '\0');
        card32(7);  // the serial
        card32(0);  // the count, set by done()
    }
    // A negative number is written as its 32-bit two's complement, so -1 goes out as four 0xff
    // bytes and has to read back as -1.
    Value& integer(const char* name, qint32 number)
    {
        head(0, name);
        card32(quint32(number));
        ++m_count;
        return *this;
    }
    // The length written is that of the text alone, without the padding after it.
    Value& string(const char* name, const char* text)
    {
        head(1, name);
        card32(quint32(qstrlen(text)));
        padded(text);
        ++m_count;
        return *this;
    }
    // The value is four 16-bit channels, eight bytes, all filled alike since the tests only need
    // it to be stepped over.
    Value& color(const char* name)
    {
        head(2, name);
        m_bytes.append(8, '\x7f');
        ++m_count;
        return *this;
    }
    // Sets the count at byte 8, after the order, padding and serial, in a copy; m_bytes keeps its
    // 0.
    QByteArray done()
    {
        QByteArray bytes = m_bytes;
        const QByteArray count = encoded(m_count);
        bytes.replace(8, 4, count);
        return bytes;
    }

private:
    // What each setting starts with: type, one unused byte, 16-bit name length, padded name and
    // serial. The value has to be appended right after it.
    void head(char type, const char* name)
    {
        m_bytes.append(type).append('\0');
        const quint16 length = quint16(qstrlen(name));
        char two[2];
        m_bigEndian ? qToBigEndian(length, two) : qToLittleEndian(length, two);
        m_bytes.append(two, 2);
        padded(name);
        card32(1);  // the serial of its last change
    }
    void padded(const char* text)
    {
        const qsizetype length = qstrlen(text);
        // Fills up to a multiple of four: "freedesktop", 11 bytes, gets one more. The outer
        // remainder turns 4 into 0, so "Yaru" gets none.
        m_bytes.append(text, length).append((4 - length % 4) % 4, '\0');
    }
    QByteArray encoded(quint32 number) const
    {
        char four[4];
        m_bigEndian ? qToBigEndian(number, four) : qToLittleEndian(number, four);
        return QByteArray(four, 4);
    }
    void card32(quint32 number) { m_bytes.append(encoded(number)); }

    bool m_bigEndian;
    QByteArray m_bytes;
    quint32 m_count = 0;
};

TEST(XSettings, ReadsIntegersAndStringsInEitherByteOrder)
{
    for (bool bigEndian : {false, true}) {
        // The colour stands before the integers, so they are found only if its eight bytes are
        // skipped exactly.
        const QByteArray value = Value(bigEndian)
                                     .string("Net/SoundThemeName", "Yaru")
                                     .color("Gtk/Colour")
                                     .integer("Net/EnableEventSounds", 0)
                                     .integer("Xft/DPI", -1)
                                     .done();
        const std::optional<QVariantMap> settings = parseXSettings(value);
        ASSERT_TRUE(settings) << bigEndian;
        EXPECT_EQ(settings->value("Net/SoundThemeName"), QVariant(QStringLiteral("Yaru")));
        EXPECT_EQ(settings->value("Net/EnableEventSounds"), QVariant(0));
        EXPECT_EQ(settings->value("Xft/DPI"), QVariant(-1));
        EXPECT_FALSE(settings->contains("Gtk/Colour"));
    }
}

TEST(XSettings, AValueCutShortOrInAnotherFormIsNothing)
{
    const QByteArray whole = Value(false).string("Net/SoundThemeName", "freedesktop").done();
    ASSERT_TRUE(parseXSettings(whole));
    // The longest cut drops only the padding byte after "freedesktop", and even that has to be
    // refused.
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(parseXSettings(whole.left(length))) << length;
    QByteArray badOrder = whole;
    // 'B' is neither of the two byte-order marks, 0 and 1.
    badOrder[0] = 'B';
    EXPECT_FALSE(parseXSettings(badOrder));
    QByteArray badType = whole;
    // Byte 12 is the type of the first setting, and 9 is none of the types 0, 1 and 2.
    badType[12] = 9;
    EXPECT_FALSE(parseXSettings(badType));
}

struct SoundCase {
    const char* name;
    QVariantMap settings;
    DesktopSoundSettings sound;
};

class SoundSettingsTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundSettingsTest, AreWhatTheDesktopSays)
{
    EXPECT_EQ(soundSettingsOf(GetParam().settings), GetParam().sound);
}

// An empty theme name and a switch given as text instead of a number count as not said: that case
// expects the same result as an empty map. A switch alone leaves the theme unset.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundSettingsTest,
    ::testing::Values(
        SoundCase{"nothing_said", {}, {}},
        SoundCase{"theme_and_off",
                  {{"Net/SoundThemeName", QStringLiteral("Yaru")}, {"Net/EnableEventSounds", 0}},
                  {QStringLiteral("Yaru"), false}},
        SoundCase{"on", {{"Net/EnableEventSounds", 1}}, {std::nullopt, true}},
        SoundCase{"empty_theme_and_a_wrong_type",
                  {{"Net/SoundThemeName", QString()}, {"Net/EnableEventSounds", QStringLiteral("1")}},
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
