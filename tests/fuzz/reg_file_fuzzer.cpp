// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

// Any bytes as a settings file: reading never crashes, and what the writer
// makes of a file that reads is itself a file that reads, and written again
// gives the same bytes. Then the program's own kind of changes, chosen by the
// last bytes (setting a value, creating a key, deleting a value or a key):
// written and read back, the file holds what they made, and every line of a
// key they did not touch is there byte for byte, in its order.

#include "hive/reg_file_reader.h"
#include "hive/reg_file_writer.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <variant>

namespace {

using namespace tempovane;

const RegFile* parsed(const std::variant<RegFile, RegFileError>& result)
{
    return std::get_if<RegFile>(&result);
}

// The key of the current user's that a key line names, as the reader reads
// it, or nothing for any other line.
std::optional<QString> ownKeyOf(QStringView line)
{
    if (!line.trimmed().startsWith(u'['))
        return std::nullopt;
    const auto alone = parseRegFile(QByteArray(RegFileHeader) + "\n\n" + line.trimmed().toUtf8() + '\n');
    const RegFile* file = parsed(alone);
    if (!file || !file->unreadable.isEmpty() || !file->keptKeys.isEmpty() || file->data.keys().empty())
        return std::nullopt;
    return file->data.keys().back().path;
}

// The non-blank lines of a written file (blank lines are the writer's
// layout), each with its own line end and the key it stands under: the
// empty string above the first key, "[" after a line that is no key of the
// current user's.
struct Line {
    QString text;
    std::optional<QString> key;
};

const QRegularExpression HexValue(QStringLiteral(R"(^(@|"([^"\\]|\\.)*")[ \t]*=[ \t]*hex)"),
                                  QRegularExpression::CaseInsensitiveOption);

std::vector<Line> linesOf(const QByteArray& bytes)
{
    RegFileTextError error;
    const std::optional<DecodedRegFile> decoded = decodeRegFile(bytes, error);
    std::vector<Line> lines;
    std::optional<QString> key;
    bool goesOn = false;
    const QString& text = decoded->text;
    for (qsizetype start = 0; start < text.size();) {
        const LineBreak end = nextLineBreak(QStringView(text), start);
        const QStringView line = QStringView(text).sliced(start, end.at + end.length - start);
        start = end.at + end.length;
        // A line after one that ends in a backslash may continue its value.
        // Hex data that ends in a backslash goes on on the next line.
        const QStringView trimmed = line.trimmed();
        const bool continued = goesOn;
        goesOn = false;
        if (const QRegularExpressionMatch hex = HexValue.match(trimmed); continued || hex.hasMatch()) {
            // Its data, before a comment.
            QStringView data = trimmed.sliced(continued ? 0 : hex.capturedEnd());
            data = data.first(data.indexOf(u';') < 0 ? data.size() : data.indexOf(u';')).trimmed();
            goesOn = data.endsWith(u'\\');
        }
        if (trimmed.startsWith(u'[') && !continued)
            key = ownKeyOf(line);
        if (!line.trimmed().isEmpty())
            lines.push_back({line.toString(), key});
    }
    return lines;
}

bool isWithin(const QString& path, const QString& key)
{
    return sameRegistryName(path, key)
        || (path.size() > key.size() && path[key.size()] == u'\\' && sameRegistryName(QStringView(path).first(key.size()), key));
}

// The keys whose lines the changes may change.
struct Changes {
    QList<QString> touched;
    QList<QString> removed;  // with their subkeys

    bool touches(const QString& key) const
    {
        return std::any_of(touched.begin(), touched.end(), [&](const QString& t) { return sameRegistryName(t, key); })
            || std::any_of(removed.begin(), removed.end(), [&](const QString& r) { return isWithin(key, r); });
    }
};

// Whether a key or one below it has a key line that cannot be read below its
// values: deleting it deletes those lines too.
bool holdsUnreadableKeyLines(const HiveData& data, const QString& key)
{
    for (const HiveData::StatedKey& stated : data.keys()) {
        if (isWithin(stated.path, key) && !stated.key->linesBelowValues.isEmpty())
            return true;
    }
    return false;
}

Changes change(HiveData& data, const std::uint8_t* choices, std::size_t count)
{
    Changes changes;
    for (std::size_t i = 0; i + 1 < count; i += 2) {
        const std::vector<HiveData::StatedKey> keys = data.keys();
        const HiveKey* chosen = keys.empty() ? nullptr : keys[choices[i + 1] % keys.size()].key;
        const QString key = keys.empty() ? QString() : keys[choices[i + 1] % keys.size()].path;
        const QString first = chosen && !chosen->values.isEmpty() ? chosen->values.begin()->name : QString();
        const RegistryValue text{RegString, registryStringData(QStringLiteral("fuzz %1").arg(i))};
        switch (choices[i] % 4) {
        case 0:  // a value of the key: one it has, or a new one
            data.addKey(key);
            data.setValue(key, chosen && !chosen->values.isEmpty() ? first : QStringLiteral("fuzz"), text);
            changes.touched << key;
            break;
        case 1: {  // a new key under it, holding a value
            const QString added = key.isEmpty() ? QStringLiteral("Fuzz") : key + QStringLiteral("\\Fuzz");
            if (isValidKeyPath(added)) {
                data.addKey(added);
                data.setValue(added, QString(), text);
                changes.touched << key << added;
            }
            break;
        }
        case 2:
            if (!key.isEmpty() && !holdsUnreadableKeyLines(data, key)) {
                data.removeKey(key);
                changes.removed << key;
            }
            break;
        default:
            if (chosen && !chosen->values.isEmpty()) {
                data.removeValue(key, first);
                changes.touched << key;
            }
            break;
        }
    }
    return changes;
}

// The same keys, each with the same values.
bool sameValues(const HiveData& a, const HiveData& b)
{
    const auto covered = [](const HiveData& one, const HiveData& other) {
        for (const HiveData::StatedKey& stated : one.keys()) {
            if (!other.hasKey(stated.path))
                return false;
            for (const NamedValue& value : stated.key->values) {
                const RegistryValue* there = other.findValue(stated.path, value.name);
                if (!there || *there != value.value)
                    return false;
            }
        }
        return true;
    };
    return covered(a, b) && covered(b, a);
}

void checkChanges(const RegFile& file, const QByteArray& written, const std::uint8_t* choices, std::size_t count)
{
    RegFile changed = file;
    const Changes changes = change(changed.data, choices, count);
    const QByteArray rewritten = serialiseRegFile(changed);
    const auto again = parseRegFile(rewritten);
    const RegFile* back = parsed(again);
    if (!back || !sameValues(back->data, changed.data))
        std::abort();
    // The untouched lines, in their order, among the lines written now.
    const std::vector<Line> after = linesOf(rewritten);
    std::size_t at = 0;
    for (const Line& line : linesOf(written)) {
        if (line.key && changes.touches(*line.key))
            continue;
        while (at < after.size() && after[at].text != line.text)
            ++at;
        if (at == after.size())
            std::abort();
        ++at;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto first = parseRegFile(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const RegFile* file = parsed(first);
    if (!file)
        return 0;
    const QByteArray written = serialiseRegFile(*file);
    auto again = parseRegFile(written);
    const RegFile* back = parsed(again);
    if (!back || serialiseRegFile(*back) != written)
        std::abort();
    constexpr std::size_t Choices = 6;
    checkChanges(*back, written, data + size - std::min(size, Choices), std::min(size, Choices));
    return 0;
}
