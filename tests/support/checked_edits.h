// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "hive/format/reg_lines.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace tempovane::checked {

// The program's own changes to a settings file held as its lines, each
// checked as it is made, for the property test and the fuzzer alike:
// - the values read as set, a created key exists, a removed key is gone with
//   its subkeys, and nothing else the file shows changed;
// - written, the file reads back as the same hive, and writes the same bytes;
// - every line the change did not touch is there byte for byte, in its
//   order: a value set again replaces its own lines only, a new value or key
//   only adds lines (and a line break to a last line without one), a removed
//   key takes away only the blocks of its key lines and those below it (the
//   key above may get a line of its own where they stood, and a value right
//   above them, whose data ends on a comma, may be written again whole);
// - no line that could be read becomes one that cannot.

struct Edit {
    enum Kind { Set, Create, Remove } kind = Set;
    QString path;
    QString name;
    RegistryValue value;
};

inline QString describe(const Edit& edit)
{
    static const char* const Kinds[] = {"set", "create", "remove"};
    QString text = QLatin1StringView(Kinds[edit.kind]) + QStringLiteral(" [") + edit.path + u']';
    if (edit.kind == Edit::Set)
        text += QStringLiteral(" \"%1\" = %2:%3").arg(edit.name).arg(edit.value.type).arg(QString::fromLatin1(edit.value.data.toHex()));
    return text;
}

// The lines of a file's bytes by the reader's one rule, each with its break.
inline std::vector<QByteArray> linesOf(const QByteArray& bytes, RegFileEncoding encoding)
{
    std::vector<QByteArray> lines;
    for (const LineSpan& span : splitLines(bytes, byteOrderMark(encoding).size(), encoding))
        lines.push_back(bytes.sliced(span.start, span.end - span.start));
    return lines;
}

inline LineText textOf(const QByteArray& line, RegFileEncoding encoding)
{
    LineText text;
    text.text = decodeRegText(QByteArrayView(line).chopped(lineBreakSize(line, encoding)), encoding, &text.valid);
    return text;
}

inline LinesAfter linesAfter(const std::vector<QByteArray>& lines, qsizetype line, RegFileEncoding encoding)
{
    return [&lines, line, encoding](qsizetype n) -> std::optional<LineText> {
        if (line + n >= qsizetype(lines.size()))
            return std::nullopt;
        return textOf(lines[size_t(line + n)], encoding);
    };
}

inline bool isValueLine(QStringView trimmed)
{
    return trimmed.startsWith(u'"') || trimmed.startsWith(u'@');
}

// The key paths the key lines name and the value names the value lines name,
// each once (as the registry compares names), for a view of the file to show.
struct Vocabulary {
    QStringList paths{QString()};
    QStringList names;

    void addPath(const QString& path)
    {
        for (qsizetype at = 0; at <= path.size(); ++at) {
            if (at < path.size() && path[at] != u'\\')
                continue;
            const QString part = path.left(at);
            if (std::none_of(paths.cbegin(), paths.cend(), [&](const QString& p) { return sameRegistryName(p, part); }))
                paths << part;
        }
    }
    void addName(const QString& name)
    {
        if (std::none_of(names.cbegin(), names.cend(), [&](const QString& n) { return sameRegistryName(n, name); }))
            names << name;
    }
};

// At most limit of each, so that a view stays cheap on a large file.
inline Vocabulary vocabularyOf(const QByteArray& bytes, RegFileEncoding encoding, qsizetype limit = 64)
{
    Vocabulary words;
    const std::vector<QByteArray> lines = linesOf(bytes, encoding);
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
        const LineText line = textOf(lines[size_t(i)], encoding);
        const QStringView trimmed = QStringView(line.text).trimmed();
        if (trimmed.startsWith(u'[') && words.paths.size() < limit) {
            const KeyLine key = readKeyLine(trimmed, line.valid);
            if (key.problem.isEmpty() && !key.otherHive)
                words.addPath(key.path);
        } else if (isValueLine(trimmed) && words.names.size() < limit) {
            const ValueLine value = readValueLine(line, linesAfter(lines, i, encoding));
            if (value.problem.isEmpty())
                words.addName(value.name);
        }
    }
    return words;
}

// What the file shows of the vocabulary's keys and values, by folded name.
struct ShownKey {
    bool exists = false;
    QStringList subkeys;
    std::map<QString, RegistryValue> values;
    bool operator==(const ShownKey&) const = default;
};
using ShownHive = std::map<QString, ShownKey>;

inline ShownHive shownHive(const RegLines& file, const Vocabulary& words)
{
    ShownHive shown;
    for (const QString& path : words.paths) {
        ShownKey& key = shown[path.toCaseFolded()];
        key.exists = file.keyExists(path);
        if (!key.exists)
            continue;
        for (const QString& name : file.subkeyNames(path))
            key.subkeys << name.toCaseFolded();
        for (const QString& name : words.names) {
            if (const std::optional<RegistryValue> value = file.value(path, name))
                key.values[name.toCaseFolded()] = *value;
        }
    }
    return shown;
}

inline QString shownKey(const QString& path, const ShownKey& key)
{
    QString text = QLatin1Char('[') + path + (key.exists ? QStringLiteral("]") : QStringLiteral("] (absent)")) + QStringLiteral(" subkeys: ") + key.subkeys.join(u',');
    for (const auto& [name, value] : key.values)
        text += QStringLiteral("\n  %1 = %2:%3").arg(name).arg(value.type).arg(QString::fromLatin1(value.data.toHex()));
    return text;
}

// The first key the two show differently, or nothing.
inline QString difference(const ShownHive& expected, const ShownHive& actual)
{
    for (const auto& [path, key] : expected) {
        const auto there = actual.find(path);
        if (there == actual.end())
            return QStringLiteral("[%1] not shown").arg(path);
        if (!(there->second == key))
            return QStringLiteral("expected\n%1\nbut\n%2").arg(shownKey(path, key), shownKey(path, there->second));
    }
    return {};
}

inline bool isWithin(const QString& path, const QString& key)
{
    if (key.isEmpty())
        return true;
    return sameRegistryName(path, key)
        || (path.size() > key.size() && path[key.size()] == u'\\' && sameRegistryName(QStringView(path).first(key.size()), key));
}

inline QString parentOf(const QString& path)
{
    const qsizetype at = path.lastIndexOf(u'\\');
    return at < 0 ? QString() : path.left(at);
}

inline QString leafOf(const QString& path)
{
    return path.mid(path.lastIndexOf(u'\\') + 1);
}

// What the edit should leave shown, from what was shown before it and, for
// a key that only a removed one implied, what the file says now.
inline ShownHive expectedAfter(ShownHive shown, const Edit& edit, const ShownHive& actual)
{
    const QString path = edit.path.toCaseFolded();
    const auto dropFromParent = [&](const QString& child) {
        if (child.isEmpty())
            return;
        const auto parent = shown.find(parentOf(child));
        if (parent != shown.end())
            parent->second.subkeys.removeAll(leafOf(child));
    };
    switch (edit.kind) {
    case Edit::Set:
        if (shown[path].exists)
            shown[path].values[edit.name.toCaseFolded()] = edit.value;
        break;
    case Edit::Create:
        for (QString at = path;; at = parentOf(at)) {
            ShownKey& key = shown[at];
            key.exists = true;
            if (at.isEmpty())
                break;
            ShownKey& parent = shown[parentOf(at)];
            if (!parent.subkeys.contains(leafOf(at))) {
                parent.subkeys << leafOf(at);
                std::sort(parent.subkeys.begin(), parent.subkeys.end(),
                          [](const QString& a, const QString& b) { return keyPathLess(a, b); });
            }
        }
        break;
    case Edit::Remove:
        if (path.isEmpty())
            break;
        for (auto& [at, key] : shown) {
            if (isWithin(at, path))
                key = ShownKey{};
        }
        dropFromParent(path);
        // A key that no line of its own states, only the removed key's line,
        // goes with it: the file holds no line to keep it by.
        for (QString at = parentOf(path); !at.isEmpty(); at = parentOf(at)) {
            const auto now = actual.find(at);
            ShownKey& key = shown[at];
            if (now == actual.end() || now->second.exists || !key.values.empty() || !key.subkeys.isEmpty())
                break;
            key = ShownKey{};
            dropFromParent(at);
        }
        break;
    }
    return shown;
}

inline QString shownLine(const QByteArray& line)
{
    return QString::fromUtf8(line).replace(u'\r', QStringLiteral("<CR>")).replace(u'\n', QStringLiteral("<LF>"));
}

// Before and after share all lines but a window: before[from, toBefore)
// became after[from, toAfter).
struct Window {
    qsizetype from = 0;
    qsizetype toBefore = 0;
    qsizetype toAfter = 0;
};
inline Window differingWindow(const std::vector<QByteArray>& before, const std::vector<QByteArray>& after)
{
    Window w;
    const qsizetype common = qsizetype(std::min(before.size(), after.size()));
    while (w.from < common && before[size_t(w.from)] == after[size_t(w.from)])
        ++w.from;
    qsizetype same = 0;
    while (same < common - w.from && before[before.size() - 1 - size_t(same)] == after[after.size() - 1 - size_t(same)])
        ++same;
    w.toBefore = qsizetype(before.size()) - same;
    w.toAfter = qsizetype(after.size()) - same;
    return w;
}

// The line after a key line's block: the next key line, past continued data.
inline qsizetype blockEnd(const std::vector<QByteArray>& lines, qsizetype keyLine, RegFileEncoding encoding)
{
    qsizetype i = keyLine + 1;
    while (i < qsizetype(lines.size())) {
        const LineText line = textOf(lines[size_t(i)], encoding);
        const QStringView trimmed = QStringView(line.text).trimmed();
        if (trimmed.startsWith(u'['))
            break;
        // A line that is not UTF-8 continues on no other, as the reader reads it.
        if (isValueLine(trimmed) && line.valid)
            i += readValueLine(line, linesAfter(lines, i, encoding)).continuationLines;
        ++i;
    }
    return i;
}

// Which lines the edit touched, against what it was allowed to touch; empty
// when they agree.
inline QString untouchedLinesFault(const Edit& edit, bool valueWasThere, const std::vector<QByteArray>& before,
                                   const std::vector<QByteArray>& after, RegFileEncoding encoding)
{
    const Window w = differingWindow(before, after);
    const auto lineFault = [&](const char* what, qsizetype line) {
        return QStringLiteral("%1 at line %2: %3").arg(QLatin1StringView(what)).arg(line + 1)
            .arg(line < qsizetype(before.size()) ? shownLine(before[size_t(line)]) : QStringLiteral("(end)"));
    };
    // A value set again, or over a line deleting it, replaces the lines of
    // that value only.
    const auto inOneValue = [&] {
        // Values found as the reader finds them: past the data continued
        // from the one before.
        for (qsizetype v = 1; v < qsizetype(before.size()) && v <= w.from; ++v) {
            const LineText line = textOf(before[size_t(v)], encoding);
            const QStringView trimmed = QStringView(line.text).trimmed();
            if ((!line.valid && !trimmed.startsWith(u'[')) || !isValueLine(trimmed))
                continue;
            const ValueLine value = readValueLine(line, linesAfter(before, v, encoding));
            const qsizetype end = v + value.continuationLines + 1;
            if (value.problem.isEmpty() && sameRegistryName(value.name, edit.name) && w.from <= end && w.toBefore <= end)
                return true;
            v += value.continuationLines;
        }
        return false;
    };
    // A new value or key adds lines only; a last line without a break may
    // have got one.
    const auto linesAdded = [&] {
        if (w.toBefore == w.from)
            return true;
        return w.toBefore == w.from + 1 && w.toBefore == qsizetype(before.size())
            && lineBreakSize(before.back(), encoding) == 0 && after[size_t(w.from)].startsWith(before.back())
            && lineBreakSize(after[size_t(w.from)], encoding) == after[size_t(w.from)].size() - before.back().size();
    };
    if (edit.kind == Edit::Set && valueWasThere)
        return inOneValue() ? QString() : lineFault("a value set again changed lines outside its own", w.from);
    if (edit.kind == Edit::Set)
        return inOneValue() || linesAdded() ? QString() : lineFault("a new value changed a line", w.from);
    if (edit.kind == Edit::Create)
        return linesAdded() ? QString() : lineFault("a new key changed a line", w.from);
    // Whole blocks of key lines at or below the removed key go; the rest
    // stays.
    const auto removable = [&](qsizetype i) {
        const LineText line = textOf(before[size_t(i)], encoding);
        const QStringView trimmed = QStringView(line.text).trimmed();
        if (!trimmed.startsWith(u'['))
            return false;
        const KeyLine key = readKeyLine(trimmed, line.valid);
        return key.problem.isEmpty() && !key.otherHive && !key.deletion && isWithin(key.path, edit.path);
    };
    // A value right above removed blocks, whose hex data ending in a comma
    // would read as cut off once nothing follows it, may be written again
    // whole: how many lines it takes now, or nothing.
    const auto valueKeptWhole = [&](qsizetype i, qsizetype j) -> qsizetype {
        const LineText line = textOf(before[size_t(i)], encoding);
        if (!isValueLine(QStringView(line.text).trimmed()) || j >= qsizetype(after.size()))
            return 0;
        const ValueLine was = readValueLine(line, linesAfter(before, i, encoding));
        const qsizetype end = i + was.continuationLines + 1;
        if (end >= qsizetype(before.size()) || !removable(end))
            return 0;
        const ValueLine written = readValueLine(textOf(after[size_t(j)], encoding), linesAfter(after, j, encoding));
        return written.problem.isEmpty() && sameRegistryName(written.name, was.name) ? written.continuationLines + 1 : 0;
    };
    // The key above, which only the removed lines made, may keep a line of
    // its own where they stood, as the registry keeps a key whose subkey goes.
    const auto keepsTheParent = [&](qsizetype j) {
        if (j >= qsizetype(after.size()))
            return false;
        const LineText line = textOf(after[size_t(j)], encoding);
        const KeyLine key = readKeyLine(QStringView(line.text).trimmed(), line.valid);
        return key.problem.isEmpty() && !key.otherHive && !key.deletion && !key.path.isEmpty()
            && isWithin(edit.path, key.path) && !sameRegistryName(edit.path, key.path);
    };
    bool parentKept = false;
    qsizetype j = 0;
    for (qsizetype i = 0; i < qsizetype(before.size());) {
        if (removable(i)) {
            const qsizetype end = blockEnd(before, i, encoding);
            const bool kept = j + (end - i) <= qsizetype(after.size())
                && std::equal(before.begin() + i, before.begin() + end, after.begin() + j);
            if (kept)
                j += end - i;
            i = end;
            continue;
        }
        // A value with the lines its data is continued on, as one.
        const LineText line = textOf(before[size_t(i)], encoding);
        const qsizetype size = isValueLine(QStringView(line.text).trimmed())
            ? readValueLine(line, linesAfter(before, i, encoding)).continuationLines + 1
            : 1;
        if (j + size <= qsizetype(after.size()) && std::equal(before.begin() + i, before.begin() + i + size, after.begin() + j)) {
            i += size;
            j += size;
        } else if (const qsizetype taken = valueKeptWhole(i, j)) {
            i += size;
            j += taken;
        } else if (!parentKept && keepsTheParent(j)) {
            parentKept = true;
            ++j;
        } else {
            return lineFault("removing a key changed or lost a line outside its blocks", i);
        }
    }
    if (j + 1 == qsizetype(after.size()) && !parentKept && keepsTheParent(j))
        ++j;
    return j == qsizetype(after.size()) ? QString() : QStringLiteral("removing a key added lines");
}

inline std::vector<QString> unreadableLines(const RegLines& file)
{
    std::vector<QString> lines;
    for (qsizetype i = 0; i < file.unreadableCount(); ++i)
        lines.push_back(file.unreadable(i).reason + u':' + file.unreadable(i).text);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Makes the edit and checks it, showing the vocabulary's keys and values:
// what went wrong, or nothing.
inline QString edited(RegLines& file, const Edit& edit, Vocabulary words)
{
    words.addPath(edit.path);
    words.addName(edit.name);
    const RegFileEncoding encoding = file.form().encoding;
    const QByteArray before = file.bytes();
    const ShownHive shownBefore = shownHive(file, words);
    const bool keyWasThere = file.keyExists(edit.path);
    const std::optional<RegistryValue> oldValue = file.value(edit.path, edit.name);
    bool changed = false;
    bool expected = false;
    switch (edit.kind) {
    case Edit::Set:
        changed = file.setValue(edit.path, edit.name, edit.value);
        expected = keyWasThere && oldValue != edit.value;
        break;
    case Edit::Create:
        changed = file.createKey(edit.path);
        expected = !keyWasThere;
        break;
    case Edit::Remove:
        changed = file.removeKey(edit.path);
        expected = keyWasThere && !edit.path.isEmpty();
        break;
    }
    if (changed != expected)
        return QStringLiteral("the edit said it changed %1, expected %2").arg(changed).arg(expected);
    const QByteArray after = file.bytes();
    const ShownHive shownAfter = shownHive(file, words);
    if (!changed) {
        if (after != before)
            return QStringLiteral("an edit that changed nothing changed the bytes");
        return difference(shownBefore, shownAfter);
    }
    if (const QString fault = difference(expectedAfter(shownBefore, edit, shownAfter), shownAfter); !fault.isEmpty())
        return QStringLiteral("after the edit: ") + fault;
    const qsizetype mark = byteOrderMark(encoding).size();
    if (after.first(std::min(mark, after.size())) != before.first(mark))
        return QStringLiteral("the byte-order mark changed");
    if (const QString fault = untouchedLinesFault(edit, oldValue.has_value(), linesOf(before, encoding), linesOf(after, encoding), encoding);
        !fault.isEmpty())
        return fault;

    auto readBack = RegLines::read(after);
    const RegLines* back = std::get_if<RegLines>(&readBack);
    if (!back)
        return QStringLiteral("the written file does not read: ") + std::get<RegFileError>(readBack).reason;
    if (back->bytes() != after)
        return QStringLiteral("the written file, read, writes other bytes");
    if (!(back->form() == file.form()))
        return QStringLiteral("the written file reads in another form");
    if (const QString fault = difference(shownAfter, shownHive(*back, words)); !fault.isEmpty())
        return QStringLiteral("read back: ") + fault;
    // Changes make no line unreadable; a removal may take some away.
    auto readBefore = RegLines::read(before);
    const std::vector<QString> was = unreadableLines(std::get<RegLines>(readBefore));
    const std::vector<QString> now = unreadableLines(*back);
    if (edit.kind == Edit::Remove ? !std::includes(was.begin(), was.end(), now.begin(), now.end()) : was != now)
        return QStringLiteral("the lines that cannot be read changed");
    return {};
}

} // namespace tempovane::checked
