// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

// The program's changes to a file held as its lines: each edits the lines in
// place, and keeps the index of them up to date.
#include "hive/format/reg_lines.h"

#include "hive/format/key_paths.h"

#include <algorithm>

namespace tempovane {

qsizetype RegLines::lastLine() const
{
    for (qsizetype i = qsizetype(m_slots.size()) - 1; i >= 0; --i) {
        if (!isRemoved(i))
            return i;
    }
    return -1;
}

qsizetype RegLines::endOfValues(qsizetype keyLine) const
{
    qsizetype end = keyLine + 1;
    for (qsizetype i = keyLine + 1; i < qsizetype(m_slots.size()); ++i) {
        if (isRemoved(i))
            continue;
        if (startsWith(i, u'['))
            break;
        if (!isValueLine(i))
            continue;
        const ValueLine entry = readValueLine(text(i), linesAfter(i));
        i += entry.continuationLines;
        if (entry.problem.isEmpty())
            end = i + 1;
    }
    return end;
}

void RegLines::insertLine(qsizetype at, const QString& line)
{
    // A line before it without a line break (the file's last) gets one; and
    // an empty line ending in LF after a lone CR would join it into one CRLF
    // break, and a line would be lost: it ends in CR too.
    QString written = line;
    for (qsizetype before = at - 1; before >= 0; --before) {
        if (isRemoved(before))
            continue;
        const QByteArrayView bytes = slotBytes(before);
        const qsizetype breakSize = lineBreakSize(bytes, m_form.encoding);
        if (breakSize == 0) {
            // Its bytes as they are: decoded and encoded again, a line that
            // is not UTF-8 would lose its stray bytes.
            m_own.push_back(bytes.toByteArray() + encodeRegText(lineEndText(m_form.lineEnd), m_form.encoding));
            m_slots[size_t(before)] = Slot{Own, quint32(m_own.size() - 1)};
        } else if (written.startsWith(u'\n') && decodeRegText(bytes.last(breakSize), m_form.encoding) == u"\r")
            written.replace(0, 1, u'\r');
        break;
    }
    // The same the other way: a line ending in a lone CR right above an
    // empty line ending in LF ends in CRLF.
    if (written.endsWith(u'\r')) {
        for (qsizetype after = at; after < qsizetype(m_slots.size()); ++after) {
            if (isRemoved(after))
                continue;
            if (slotBytes(after) == encodeRegText(u"\n", m_form.encoding))
                written += u'\n';
            break;
        }
    }
    const auto shift = [at](quint32& line) {
        if (qsizetype(line) >= at)
            ++line;
    };
    for (auto& line : m_keys)
        shift(line);
    for (auto& line : m_deletions)
        shift(line);
    for (ValueAt& value : m_values) {
        shift(value.line);
        shift(value.key);
    }
    for (quint32& line : m_keyLines)
        shift(line);
    for (auto& unreadable : m_unreadable)
        shift(unreadable.first);
    m_own.push_back(encodeRegText(written, m_form.encoding));
    m_slots.insert(m_slots.begin() + at, Slot{Own, quint32(m_own.size() - 1)});
}

void RegLines::replaceLines(qsizetype at, qsizetype count, const QStringList& lines)
{
    for (qsizetype i = 0; i < std::max(count, lines.size()); ++i) {
        if (i >= count) {
            insertLine(at + i, lines[i]);
        } else if (i >= lines.size()) {
            m_slots[size_t(at + i)] = Slot{};
        } else {
            m_own.push_back(encodeRegText(lines[i], m_form.encoding));
            m_slots[size_t(at + i)] = Slot{Own, quint32(m_own.size() - 1)};
        }
    }
}

QString RegLines::casedLike(const QString& path) const
{
    // Each key on the way keeps the case of the first line that made it.
    QString cased = path;
    qsizetype casedTo = 0;
    for (const quint32 line : m_keyLines) {
        const std::optional<QString> stated = keyPathAt(line);
        if (!stated)
            continue;
        qsizetype shared = 0;
        for (qsizetype i = 0;; ++i) {
            const bool pathEnds = i == path.size() || path[i] == u'\\';
            const bool statedEnds = i == stated->size() || (*stated)[i] == u'\\';
            if (pathEnds && statedEnds)
                shared = i;
            if (i == path.size() || i == stated->size() || pathEnds != statedEnds
                || (!pathEnds && !sameRegistryName(QStringView(path).sliced(i, 1), QStringView(*stated).sliced(i, 1))))
                break;
        }
        if (shared > casedTo) {
            cased.replace(casedTo, shared - casedTo, stated->constData() + casedTo, shared - casedTo);
            casedTo = shared;
        }
    }
    return cased;
}

quint32 RegLines::appendKeyBlock(const QString& path)
{
    const QString eol = lineEndText(m_form.lineEnd);
    const qsizetype last = lastLine();
    if (last >= 0 && !text(last).text.trimmed().isEmpty())
        insertLine(qsizetype(m_slots.size()), eol);
    const quint32 line = quint32(m_slots.size());
    insertLine(line, keyLineText(casedLike(path)) + eol);
    insertLine(qsizetype(m_slots.size()), eol);
    m_keys.insert(keyHash(path), line);
    m_keyLines.push_back(line);
    return line;
}

bool RegLines::createKey(const QString& path)
{
    if (keyExists(path))
        return false;
    appendKeyBlock(path);
    return true;
}

bool RegLines::setValue(const QString& path, const QString& name, const RegistryValue& value)
{
    if (!keyExists(path))
        return false;
    if (const std::optional<ValueAt> at = liveValue(path, name)) {
        const ValueLine entry = readValueLine(text(at->line), linesAfter(at->line));
        if (entry.problem.isEmpty() && entry.value == value)
            return false;
        // The line keeps its name as the file spells it, its comment and the
        // end its last line had.
        const qsizetype lastOfIt = at->line + entry.continuationLines;
        const QByteArrayView lastBytes = slotBytes(lastOfIt);
        QString eol = decodeRegText(lastBytes.last(lineBreakSize(lastBytes, m_form.encoding)), m_form.encoding);
        const bool ended = !eol.isEmpty();
        if (!ended)
            eol = lineEndText(m_form.lineEnd);
        QStringList lines = valueLines(entry.name, value, eol, entry.comment).split(eol);
        lines.removeLast();
        for (QString& line : lines)
            line += eol;
        if (!ended)
            lines.last().chop(eol.size());
        replaceLines(at->line, entry.continuationLines + 1, lines);
        return true;
    }
    const std::optional<quint32> stated = liveKeyLine(path);
    const quint32 key = stated ? *stated : appendKeyBlock(path);
    const QString eol = lineEndText(m_form.lineEnd);
    const qsizetype at = endOfValues(key);
    QStringList lines = valueLines(name, value, eol).split(eol);
    lines.removeLast();
    for (qsizetype i = 0; i < lines.size(); ++i)
        insertLine(at + i, lines[i] + eol);
    m_values.insert(valueHash(keyHash(path), name), {quint32(at), key});
    return true;
}

std::optional<qsizetype> RegLines::slipAbove(qsizetype keyLine) const
{
    qsizetype last = keyLine - 1;
    while (last >= 0 && isRemoved(last))
        --last;
    if (last < 0 || !QStringView(text(last).text).trimmed().endsWith(u','))
        return std::nullopt;
    qsizetype first = last;
    while (first > 0 && !isRemoved(first - 1) && QStringView(text(first - 1).text).trimmed().endsWith(u'\\'))
        --first;
    if (!startsWith(first, u'"') && !startsWith(first, u'@'))
        return std::nullopt;
    // Above the first key a value reads as nothing either way: it stays as
    // it stands, with what is wrong with it.
    qsizetype above = first - 1;
    while (above >= 0 && (isRemoved(above) || !startsWith(above, u'[')))
        --above;
    // A line that is not UTF-8 cannot be read, and its bytes stay.
    const LineText firstText = text(first);
    if (above < 0 || !firstText.valid)
        return std::nullopt;
    const ValueLine entry = readValueLine(firstText, linesAfter(first));
    if (!entry.problem.isEmpty() || !entry.writtenAsHex || first + entry.continuationLines != last)
        return std::nullopt;
    return last;
}

bool RegLines::removeKey(const QString& path)
{
    if (path.isEmpty())
        return false;
    std::optional<quint32> firstRemoved;
    std::vector<qsizetype> slips;
    // A subkey's line that a later line deletes still states the key: it
    // goes too.
    for (const quint32 line : m_keyLines) {
        const std::optional<QString> stated = keyPathAt(line);
        if (!stated || !(sameRegistryName(*stated, path) || isBelow(*stated, path)) || !isAlive(line, path))
            continue;
        if (!firstRemoved)
            firstRemoved = line;
        if (const std::optional<qsizetype> slip = slipAbove(line))
            slips.push_back(*slip);
        m_slots[line] = Slot{};
        for (qsizetype i = line + 1; i < qsizetype(m_slots.size()) && (isRemoved(i) || !startsWith(i, u'[')); ++i) {
            if (!isRemoved(i) && isValueLine(i)) {
                const qsizetype continued = readValueLine(text(i), linesAfter(i)).continuationLines;
                for (qsizetype n = 0; n < continued; ++n)
                    m_slots[size_t(i + n)] = Slot{};
                i += continued;
            }
            m_slots[size_t(i)] = Slot{};
        }
    }
    // Several removed key lines may follow one value, which loses one comma.
    std::sort(slips.begin(), slips.end());
    slips.erase(std::unique(slips.begin(), slips.end()), slips.end());
    for (const qsizetype slip : slips) {
        if (isRemoved(slip))
            continue;
        const QByteArrayView bytes = slotBytes(slip);
        const QString lineBreak = decodeRegText(bytes.last(lineBreakSize(bytes, m_form.encoding)), m_form.encoding);
        const QString lineText = text(slip).text;
        replaceLines(slip, 1, {lineText.left(lineText.lastIndexOf(u',')) + lineBreak});
    }
    // The key above stays, as the registry keeps it: where only the removed
    // lines implied it, it gets a line of its own in place of the first.
    const QString parent = path.left(std::max(path.lastIndexOf(u'\\'), qsizetype(0)));
    if (firstRemoved && !parent.isEmpty() && !keyExists(parent)) {
        replaceLines(*firstRemoved, 1, {keyLineText(parent) + lineEndText(m_form.lineEnd)});
        m_keys.insert(keyHash(parent), *firstRemoved);
    }
    return firstRemoved.has_value();
}

} // namespace tempovane
