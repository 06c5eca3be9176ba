// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/format/reg_lines.h"
#include "tests/support/checked_edits.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QtEndian>
#include <random>

using namespace tempovane;

namespace {

// Generated registry exports: keys of the current user's and of other
// hives, nested and repeated in any case, deletions of keys and values,
// values of every type (continued hex lines among them), comments, blank
// lines and lines that cannot be read, in every encoding and with every line
// end, mixed too. Whatever a file holds, it writes back as the bytes it was
// read from; and after any sequence of the program's changes, every line
// they did not touch is there byte for byte, the values read as set, and the
// file written reads back as the same hive and writes the same bytes.

class Generator {
public:
    explicit Generator(unsigned seed) : m_random(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T>
    const T& pick(const std::vector<T>& items) { return items[std::size_t(below(int(items.size())))]; }

    QString lineEnd(const QString& fileEnd)
    {
        return chance(85) ? fileEnd : pick<QString>({"\n", "\r\n", "\r"});
    }

    QString keyPath()
    {
        static const std::vector<QString> names{"Software", "software", "A", "a", "B", "Ärger", "x y", "k]",
                                                QString::fromUtf8("Zähler ⏱")};
        QStringList path;
        for (int level = 0, levels = 1 + below(3); level < levels; ++level)
            path << pick(names);
        return path.join(u'\\');
    }

    QString rawValueName()
    {
        static const std::vector<QString> names{"", "v", "V", "title", "q\"uote", "back\\slash", "ä", ";x", "@"};
        return pick(names);
    }

    QString valueName()
    {
        const QString name = rawValueName();
        if (name.isEmpty())
            return QStringLiteral("@");
        QString quoted = QStringLiteral("\"");
        for (QChar c : name) {
            if (c == u'"' || c == u'\\')
                quoted += u'\\';
            quoted += c;
        }
        return quoted + u'"';
    }

    QString hexBytes(int count, const QString& eol)
    {
        QString out;
        for (int i = 0; i < count; ++i) {
            out += QStringLiteral("%1").arg(below(256), 2, 16, QChar(u'0'));
            if (i + 1 < count)
                out += u',';
            if (i + 1 < count && chance(10))
                out += u'\\' + eol + QStringLiteral("  ");
        }
        if (count > 0 && chance(10))
            out += u',';
        return out;
    }

    QString valueData(const QString& eol)
    {
        static const std::vector<QString> texts{"", "plain", "semi;colon", "say \\\"hi\\\"", "C:\\\\dir\\\\",
                                                "new\\nline", QString::fromUtf8("Zähler ⏱ 🎉")};
        switch (below(6)) {
        case 0:
            return u'"' + pick(texts) + u'"';
        case 1:
            return QStringLiteral("dword:%1").arg(uint(m_random()), 1 + below(8), 16, QChar(u'0')).left(14);
        case 2:
            return QStringLiteral("hex:") + hexBytes(below(40), eol);
        case 3: {
            static const std::vector<QString> types{"0", "1", "2", "4", "7", "b", "ffff0010"};
            return QStringLiteral("hex(%1):").arg(pick(types)) + hexBytes(2 * below(20), eol);
        }
        case 4:
            return QStringLiteral("-");
        default:
            return QStringLiteral("HEX:") + hexBytes(3, eol);
        }
    }

    QString comment() { return chance(20) ? pick<QString>({" ; note", "\t;x", ";"}) : QString(); }

    QString line(const QString& eol)
    {
        switch (below(14)) {
        case 0:
        case 1:
            return QStringLiteral("[%1\\%2]").arg(pick<QString>({"HKEY_CURRENT_USER", "HKCU", "hkey_current_user"}),
                                                  keyPath());
        case 2:
            return QStringLiteral("[-HKEY_CURRENT_USER\\%1]").arg(keyPath());
        case 3:
            return pick<QString>({"[HKEY_LOCAL_MACHINE\\Software\\Vendor]", "[-HKEY_CLASSES_ROOT\\.foo]",
                                  "[HKEY_CURRENT_USER]"});
        case 4:
            return pick<QString>({"; a comment", "# another", "   ; indented"});
        case 5:
            return pick<QString>({"", "  ", "\t"});
        case 6:
            return pick<QString>({"stray words", "\"v\"=bogus", "\"v=x", "[HKEY_CURRENT_USER\\a\\\\b]",
                                  "[HKEY_CURRENT_USER\\open", "\"v\"=hex:zz", "\"v\"=- x",
                                  "\"cut\"=hex:01,\\", "\"cut\"=hex:01,"});
        default:
            return valueName() + pick<QString>({"=", " = "}) + valueData(eol) + comment();
        }
    }

    // The file's text (line ends shown) and its bytes.
    std::pair<QString, QByteArray> file()
    {
        const QString fileEnd = pick<QString>({"\n", "\r\n", "\r"});
        QString text = QStringLiteral("Windows Registry Editor Version 5.00") + lineEnd(fileEnd) + lineEnd(fileEnd);
        for (int i = 0, lines = below(60); i < lines; ++i) {
            const QString eol = lineEnd(fileEnd);
            text += line(eol) + eol;
        }
        const QString shown = QString(text).replace(u'\r', QStringLiteral("<CR>")).replace(u'\n', QStringLiteral("<LF>\n"));
        switch (below(3)) {
        case 0:
            return {shown, text.toUtf8()};
        case 1:
            return {shown, "\xEF\xBB\xBF" + text.toUtf8()};
        default: {
            QByteArray out("\xFF\xFE");
            out.resize(2 + 2 * text.size());
            qToLittleEndian<quint16>(text.constData(), text.size(), out.data() + 2);
            return {u"UTF-16: "_qs + shown, out};
        }
        }
    }

    // A change the program could make: to a key the file names or any key of
    // the generated names, with a value of any type, long hex data among them.
    checked::Edit edit(const checked::Vocabulary& words)
    {
        checked::Edit edit;
        edit.kind = checked::Edit::Kind(below(3));
        edit.path = chance(60) ? pick(std::vector<QString>(words.paths.begin(), words.paths.end())) : keyPath();
        if (edit.kind == checked::Edit::Create && chance(50))
            edit.path += (edit.path.isEmpty() ? QString() : QStringLiteral("\\")) + keyPath();
        edit.name = chance(60) && !words.names.isEmpty() ? pick(std::vector<QString>(words.names.begin(), words.names.end()))
                                                         : rawValueName();
        switch (below(4)) {
        case 0:
            edit.value = {RegString, registryStringData(pick<QString>({"", "x", "say \"hi\"", "Zähler ⏱ 🎉", "a;b"}))};
            break;
        case 1:
            edit.value = {RegDword, QByteArray::fromHex(QByteArray::number(uint(m_random()), 16).rightJustified(8, '0'))};
            break;
        case 2: {
            QByteArray data;
            for (int i = 0, size = below(90); i < size; ++i)
                data += char(below(256));
            edit.value = {quint32(pick<int>({RegBinary, RegExpandString, RegMultiString, RegQword})), data};
            break;
        }
        default:
            edit.value = {RegString, QByteArray("\0", 1)};
            break;
        }
        return edit;
    }

private:
    std::mt19937 m_random;
};

RegLines readOrFail(const QByteArray& bytes)
{
    auto read = RegLines::read(bytes);
    if (const auto* error = std::get_if<RegFileError>(&read)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->reason.toStdString();
        return {};
    }
    return std::get<RegLines>(std::move(read));
}

// The file's lines, numbered, with their breaks shown.
std::string shown(const QByteArray& bytes, RegFileEncoding encoding)
{
    QString text;
    int number = 0;
    for (const QByteArray& line : checked::linesOf(bytes, encoding)) {
        const QString decoded = decodeRegText(line, encoding);
        text += QStringLiteral("%1: ").arg(++number, 3) + QString(decoded).replace(u'\r', QStringLiteral("<CR>")).replace(u'\n', QStringLiteral("<LF>")) + u'\n';
    }
    return text.toStdString();
}

TEST(RegLinesProperty, AFileReadIsWrittenBackAsTheSameBytes)
{
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        const auto [text, bytes] = Generator(seed).file();
        SCOPED_TRACE(testing::Message() << "seed " << seed << ":\n" << text.toStdString());
        const RegLines file = readOrFail(bytes);
        EXPECT_EQ(file.bytes(), bytes);
        if (HasFailure())
            break;
    }
}

TEST(RegLinesProperty, ChangesTouchOnlyTheirOwnLinesAndReadBackAsMade)
{
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        Generator generate(seed);
        const auto [text, bytes] = generate.file();
        SCOPED_TRACE(testing::Message() << "seed " << seed << ":\n" << text.toStdString());
        RegLines file = readOrFail(bytes);
        const checked::Vocabulary words = checked::vocabularyOf(bytes, file.form().encoding);
        QStringList steps;
        for (int step = 0; step < 8; ++step) {
            const checked::Edit edit = generate.edit(words);
            steps << checked::describe(edit);
            const QByteArray before = file.bytes();
            const QString fault = checked::edited(file, edit, words);
            EXPECT_TRUE(fault.isEmpty()) << steps.join(u'\n').toStdString() << ": " << fault.toStdString()
                                         << "\nbefore:\n" << shown(before, file.form().encoding) << "after:\n"
                                         << shown(file.bytes(), file.form().encoding);
            if (!fault.isEmpty())
                break;
        }
        if (HasFailure())
            break;
    }
}

// Faults the changes above found, each in the smallest file that shows it:
// after removing a key, it is gone and the value named reads as before,
// both in memory and in the file written.
struct RemovalCase {
    const char* label;
    const char* file;
    const char* removed;
    const char* valueKey;  // holds "v" = hex:01,02, or nothing
};

const RemovalCase RemovalCases[] = {
    // A deletion of a key in between made the key line dead, but it still
    // makes the key above it.
    {"key_made_by_a_dead_line_below_it",
     "[HKEY_CURRENT_USER\\A\\B\\C]\n[-HKEY_CURRENT_USER\\A\\B]\n", "A", nullptr},
    // Hex data ending in a comma reads as cut off where nothing follows it.
    {"value_before_removed_lines_to_the_end", "[HKEY_CURRENT_USER\\K]\n\"v\"=hex:01,02,\n[HKEY_CURRENT_USER\\K\\Sub]\n\"w\"=\"x\"\n",
     "K\\Sub", "K"},
    // Above the first key the value stays as it stands, unreadable.
    {"value_above_the_first_key_before_removed_lines_to_the_end",
     "\"early\"=hex:5,\n[HKEY_CURRENT_USER\\K]\n\"x\"=hex:zz,\n", "K", nullptr},
    // The removed lines are no lines: the key line after them follows it.
    {"value_before_removed_lines_then_a_key",
     "[HKEY_CURRENT_USER\\K]\n\"v\"=hex:01,02,\n[HKEY_CURRENT_USER\\L]\n[HKEY_CURRENT_USER\\M]\n", "L", "K"},
};

void PrintTo(const RemovalCase& c, std::ostream* out)
{
    *out << c.label;
}

class RegLinesRemoval : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RegLinesRemoval, TheKeyIsGoneAndTheValuesBesideItStay)
{
    const RemovalCase& c = GetParam();
    RegLines file = readOrFail(QByteArray(RegFileHeader) + "\n\n" + c.file);
    ASSERT_TRUE(file.removeKey(QString::fromUtf8(c.removed)));
    const RegLines back = readOrFail(file.bytes());
    EXPECT_EQ(back.bytes(), file.bytes());
    // What is above the first key and below the removed ones stays as it stood.
    EXPECT_TRUE(file.bytes().startsWith(QByteArray(RegFileHeader) + "\n\n" + QByteArray(c.file).left(QByteArray(c.file).indexOf('['))));
    for (const RegLines* lines : std::initializer_list<const RegLines*>{&file, &back}) {
        SCOPED_TRACE(lines == &file ? "in memory" : "read back");
        EXPECT_FALSE(lines->keyExists(QString::fromUtf8(c.removed)));
        EXPECT_TRUE(lines->subkeyNames(QString()).filter(QString::fromUtf8(c.removed)).isEmpty());
        if (c.valueKey) {
            EXPECT_EQ(lines->value(QString::fromUtf8(c.valueKey), QStringLiteral("v")),
                      std::optional(RegistryValue{RegBinary, QByteArray("\x01\x02", 2)}));
        }
    }
}

// Faults the fuzzer found: one change to a small file, checked as above.
struct EditCase {
    const char* label;
    QByteArray file;
    checked::Edit edit;
};

void PrintTo(const EditCase& c, std::ostream* out)
{
    *out << c.label;
}

const RegistryValue Text{RegString, registryStringData(QStringLiteral("x"))};

const EditCase EditCases[] = {
    // A last line without a break gets one after its own bytes, which are
    // not UTF-8 here: decoded and written again, they would be lost.
    {"latin1_last_line_without_a_break", "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\K]\n; caf\xe9",
     {checked::Edit::Create, QStringLiteral("New"), {}, {}}},
    // A line the program writes ends in the lone CR of the file's first
    // line: before an empty line ending in LF, the two would make one CRLF.
    {"cr_file_value_before_an_empty_lf_line",
     "Windows Registry Editor Version 5.00\r\r[HKEY_CURRENT_USER\\K]\r\"a\"=\"1\"\n\n[HKEY_CURRENT_USER\\L]\r",
     {checked::Edit::Set, QStringLiteral("K"), QStringLiteral("v"), Text}},
    // A value line that is not UTF-8 cannot be read: the comma its data
    // ends on stays, and so do its bytes.
    {"not_utf8_value_above_a_removed_key", "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\K]\n\"\xeb\"=hex:,\n[HKEY_CURRENT_USER\\K\\Sub]\n",
     {checked::Edit::Remove, QStringLiteral("K\\Sub"), {}, {}}},
    // A value line that is not UTF-8 continues on no line, as the index
    // reads it, though it ends in a backslash: a new value goes above the
    // key line that cannot be read below it, and a removal stops there.
    {"new_value_above_a_not_utf8_line_that_ends_in_a_backslash",
     "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\K]\n\"v\"=hex:\xff\\\n[\n\"w\"=-\n",
     {checked::Edit::Set, QStringLiteral("K"), QStringLiteral("new"), Text}},
    {"removal_stops_below_a_not_utf8_line_that_ends_in_a_backslash",
     "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\K]\n\"v\"=hex:\xff\\\n[HKEY_CURRENT_USER\\L]\n\"w\"=\"1\"\n",
     {checked::Edit::Remove, QStringLiteral("K"), {}, {}}},
    // Each removed key line found the value above them all: it lost a comma,
    // then its last byte.
    {"comma_above_two_removed_key_lines",
     "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\K]\n\"v\"=hex:01,02,\n[HKEY_CURRENT_USER\\K\\A]\n"
     "[HKEY_CURRENT_USER\\K\\A\\B]\n",
     {checked::Edit::Remove, QStringLiteral("K\\A"), {}, {}}},
};

class RegLinesEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(RegLinesEdit, TouchesOnlyItsOwnLines)
{
    const EditCase& c = GetParam();
    RegLines file = readOrFail(c.file);
    const QString fault = checked::edited(file, c.edit, checked::vocabularyOf(c.file, file.form().encoding));
    EXPECT_TRUE(fault.isEmpty()) << fault.toStdString() << "\n" << shown(file.bytes(), file.form().encoding);
}

INSTANTIATE_TEST_SUITE_P(Files, RegLinesEdit, ::testing::ValuesIn(EditCases),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.label); });

INSTANTIATE_TEST_SUITE_P(Files, RegLinesRemoval, ::testing::ValuesIn(RemovalCases),
                         [](const ::testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.label); });

} // namespace
