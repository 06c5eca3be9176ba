// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/reg_file_reader.h"
#include "hive/reg_file_writer.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QtEndian>
#include <map>
#include <random>
#include <set>

using namespace tempovane;

namespace {

// Generated registry exports: keys of the current user's and of other
// hives, nested and repeated in any case, deletions of keys and values,
// values of every type (continued hex lines among them), comments, blank
// lines and lines that cannot be read, in every encoding and with every line
// end, mixed too. Whatever a file holds, reading what was written gives the
// same hive, with the same lines kept as they stood, and writing that again
// gives the same bytes.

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

    QString valueName()
    {
        static const std::vector<QString> names{"", "v", "V", "title", "q\"uote", "back\\slash", "ä", ";x", "@"};
        const QString name = pick(names);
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

private:
    std::mt19937 m_random;
};

// The comment and unreadable lines, byte for byte with their line ends.
// Blank lines are the file's layout: the writer puts one between keys and
// leaves none at the end of a key.
QString shownLines(const QStringList& lines)
{
    QStringList shown;
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty())
            shown << line;
    }
    return shown.join(u'|');
}

// The hive as a reader sees it: every key, the values of each and what
// stood around them.
std::string model(const HiveData& data)
{
    std::map<QString, QStringList> keys;
    for (const HiveData::StatedKey& stated : data.keys()) {
        QStringList entries = QStringList{QStringLiteral("before: ") + shownLines(stated.key->linesBefore)};
        for (const NamedValue& value : stated.key->values) {
            entries << QStringLiteral("%1 = %2:%3%4 | %5")
                           .arg(value.name.toCaseFolded(), QString::number(value.value.type),
                                QString::fromLatin1(value.value.data.toHex()), value.comment,
                                shownLines(value.linesAfter));
        }
        std::sort(entries.begin() + 1, entries.end());
        keys[stated.path.toCaseFolded()] = entries;
        // A key that only its subkeys imply is there all the same.
        for (qsizetype at = stated.path.lastIndexOf(u'\\'); at > 0; at = stated.path.lastIndexOf(u'\\', at - 1))
            keys.try_emplace(stated.path.left(at).toCaseFolded(), QStringList{QStringLiteral("before: ")});
    }
    QString shown;
    for (const auto& [path, entries] : keys)
        shown += u'[' + path + QStringLiteral("]\n  ") + entries.join(QStringLiteral("\n  ")) + u'\n';
    return shown.replace(u'\r', QStringLiteral("<CR>")).toStdString();
}

// In the order they are written: the lines above the first key, a key line
// that cannot be read with its lines below the current user's key it
// followed, and the kept keys.
std::string keptLines(const RegFile& file)
{
    QStringList lines{shownLines(file.preamble)};
    for (const HiveData::StatedKey& stated : file.data.keys())
        lines << shownLines(stated.key->linesBelowValues);
    for (const QStringList& key : file.keptKeys)
        lines << shownLines(key);
    lines.removeAll(QString());
    return lines.join(u'|').replace(u'\r', QStringLiteral("<CR>")).toStdString();
}

// Kept keys are written after the current user's, so the lines found
// unreadable come in another order; and those under a key deleted later in
// the file go with it.
QStringList unreadableLines(const RegFile& file)
{
    QStringList lines;
    for (const RegFileError& error : file.unreadable)
        lines << error.reason + u':' + error.text;
    lines.sort();
    return lines;
}

RegFile parsedOrFail(const QByteArray& bytes)
{
    auto parsed = parseRegFile(bytes);
    if (const auto* error = std::get_if<RegFileError>(&parsed)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->reason.toStdString();
        return {};
    }
    return std::get<RegFile>(std::move(parsed));
}

TEST(RegFileProperty, WhatIsWrittenReadsBackAsTheSameHiveAndWritesTheSameBytes)
{
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        const auto [shown, text] = Generator(seed).file();
        SCOPED_TRACE(testing::Message() << "seed " << seed << ":\n" << shown.toStdString());
        const RegFile first = parsedOrFail(text);
        const QByteArray written = serialiseRegFile(first);
        EXPECT_EQ(serialiseRegFile(first), written) << "the same file written twice";
        const RegFile second = parsedOrFail(written);

        EXPECT_EQ(second.form, first.form);
        EXPECT_EQ(model(second.data), model(first.data));
        EXPECT_EQ(keptLines(second), keptLines(first));
        const QStringList unreadable = unreadableLines(first);
        for (const QString& line : unreadableLines(second))
            EXPECT_TRUE(unreadable.contains(line)) << line.toStdString();
        EXPECT_EQ(serialiseRegFile(second), written) << "written again: " << QString::fromUtf8(written).replace(u'\r', QStringLiteral("<CR>")).toStdString();
        if (HasFailure())
            break;
    }
}

} // namespace
