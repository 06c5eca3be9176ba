// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/format/reg_lines.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <algorithm>

namespace tempovane {

namespace {

const QString RootKeyName = QStringLiteral("HKEY_CURRENT_USER");

// A value's hash goes on from its key's, past a unit no name holds.
quint64 valueHash(quint64 keyHash, const QString& name)
{
    return foldedHash(name, (keyHash ^ 0x9e3779b97f4a7c15ull) * 0x100000001b3ull);
}

quint64 keyHash(const QString& path)
{
    return foldedHash(path);
}

// Below path (a subkey at any depth), not path itself.
bool isBelow(QStringView candidate, QStringView path)
{
    if (path.isEmpty())
        return !candidate.isEmpty();
    return candidate.size() > path.size() && candidate[path.size()] == u'\\'
        && sameRegistryName(candidate.first(path.size()), path);
}

QString keyLineText(const QString& path)
{
    return u'[' + RootKeyName + (path.isEmpty() ? QString() : u'\\' + path) + u']';
}

RegLineEnd firstLineEnd(QStringView text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u'\n')
            return RegLineEnd::Lf;
        if (text[at] == u'\r')
            return at + 1 < text.size() && text[at + 1] == u'\n' ? RegLineEnd::CrLf : RegLineEnd::Cr;
    }
    return RegLineEnd::Lf;
}

// Under the old header the text is UTF-8 or the Windows-1252 code page, and
// string data written as hex holds code page bytes: taken in the current
// form, in UTF-8, with that data written as the current form writes it.
QByteArray currentFormOf(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) {
        text.resize(bytes.size());
        for (qsizetype i = 0; i < bytes.size(); ++i)
            text[i] = windows1252Char(uchar(bytes[i]));
    }
    const QByteArray asUtf8 = text.toUtf8();
    const std::vector<LineSpan> spans = splitLines(asUtf8, 0, RegFileEncoding::Utf8);
    QStringList lines;
    for (const LineSpan& span : spans)
        lines << QString::fromUtf8(asUtf8.sliced(span.start, span.end - span.start));
    bool headerSeen = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = QStringView(lines[i]).trimmed();
        if (!headerSeen && !line.isEmpty()) {
            headerSeen = true;
            lines[i].replace(lines[i].indexOf(QLatin1StringView(CodePageRegFileHeader)), qsizetype(sizeof(CodePageRegFileHeader) - 1),
                             QLatin1StringView(RegFileHeader));
            continue;
        }
        if (!line.startsWith(u'"') && !line.startsWith(u'@'))
            continue;
        const ValueLine entry = readValueLine({lines[i], true}, [&](qsizetype n) -> std::optional<LineText> {
            if (i + n >= lines.size())
                return std::nullopt;
            return LineText{lines[i + n], true};
        }, true);
        if (!entry.problem.isEmpty() || !entry.value || !entry.writtenAsHex
            || !(entry.value->type == RegString || entry.value->type == RegExpandString || entry.value->type == RegMultiString))
            continue;
        QString& last = lines[i + entry.continuationLines];
        const qsizetype breakAt = last.size() - (last.endsWith(u"\r\n") ? 2 : last.endsWith(u'\n') || last.endsWith(u'\r') ? 1 : 0);
        const QString eol = last.mid(breakAt);
        const QString written = valueLines(entry.name, *entry.value, eol.isEmpty() ? QStringLiteral("\n") : eol, entry.comment);
        lines[i] = eol.isEmpty() ? written.chopped(1) : written;
        for (qsizetype n = 1; n <= entry.continuationLines; ++n)
            lines[i + n].clear();
        i += entry.continuationLines;
    }
    return lines.join(QString()).toUtf8();
}

} // namespace

RegLines::RegLines()
{
    m_bytes = QByteArray(RegFileHeader) + "\n\n";
    m_slots = {{0, quint32(m_bytes.size() - 1)}, {quint32(m_bytes.size() - 1), quint32(m_bytes.size())}};
}

std::variant<RegLines, RegFileError> RegLines::read(QByteArray bytes)
{
    RegLines file;
    file.m_bytes = std::move(bytes);
    const QByteArray& all = file.m_bytes;
    if (all.startsWith(byteOrderMark(RegFileEncoding::Utf16LE)))
        file.m_form.encoding = RegFileEncoding::Utf16LE;
    else if (all.startsWith(byteOrderMark(RegFileEncoding::Utf8WithBom)))
        file.m_form.encoding = RegFileEncoding::Utf8WithBom;
    // An editor that writes UTF-8 may mark it before the old header too: the
    // current form it is taken in has no mark.
    const qsizetype mark = byteOrderMark(file.m_form.encoding).size();
    if (file.m_form.encoding != RegFileEncoding::Utf16LE
        && QByteArrayView(all).sliced(mark).trimmed().startsWith(CodePageRegFileHeader)) {
        file.m_bytes = currentFormOf(all.sliced(mark));
        file.m_form.encoding = RegFileEncoding::Utf8;
    }
    file.m_bodyStart = byteOrderMark(file.m_form.encoding).size();
    const RegFileEncoding encoding = file.m_form.encoding;
    const qsizetype halfUnit = encoding == RegFileEncoding::Utf16LE ? (file.m_bytes.size() - file.m_bodyStart) % 2 : 0;
    std::vector<LineSpan> spans = splitLines(QByteArrayView(file.m_bytes).chopped(halfUnit), file.m_bodyStart, encoding);
    if (halfUnit != 0) {
        const bool onANewLine = spans.empty()
            || lineBreakSize(QByteArrayView(file.m_bytes).sliced(spans.back().start, spans.back().end - spans.back().start), encoding) > 0;
        return RegFileError{int(spans.size()) + (onANewLine ? 1 : 0),
                            QCoreApplication::translate("RegistryHive", "UTF-16 text that ends in half a character"),
                            {}};
    }
    file.m_slots = std::move(spans);

    qsizetype first = 0;
    while (first < qsizetype(file.m_slots.size()) && file.text(first).text.trimmed().isEmpty())
        ++first;
    if (first == qsizetype(file.m_slots.size())) {
        // A file emptied by hand holds nothing to keep: it reads as an empty
        // hive, in its form.
        RegLines empty;
        empty.m_form.encoding = encoding;
        empty.m_form.lineEnd = firstLineEnd(decodeRegText(QByteArrayView(file.m_bytes).sliced(file.m_bodyStart), encoding));
        const QString eol = lineEndText(empty.m_form.lineEnd);
        empty.m_bytes = byteOrderMark(encoding) + encodeRegText(QLatin1StringView(RegFileHeader) + eol + eol, encoding);
        empty.m_bodyStart = byteOrderMark(encoding).size();
        empty.m_slots = splitLines(empty.m_bytes, empty.m_bodyStart, encoding);
        return empty;
    }
    if (file.text(first).text.trimmed() != QLatin1StringView(RegFileHeader))
        return RegFileError{int(first + 1),
                            //: %1 is the first line a registry export starts with
                            QCoreApplication::translate("RegistryHive", "the first line is not \"%1\"").arg(QLatin1StringView(RegFileHeader)),
                            {}};
    const QByteArrayView firstLine = file.slotBytes(0);
    const qsizetype breakSize = lineBreakSize(firstLine, encoding);
    const QString firstBreak = decodeRegText(firstLine.last(breakSize), encoding);
    file.m_form.lineEnd = firstBreak == u"\r\n" ? RegLineEnd::CrLf : firstBreak == u"\r" ? RegLineEnd::Cr : RegLineEnd::Lf;
    file.indexLines(first);
    file.m_unreadable.shrink_to_fit();
    file.m_keyLines.shrink_to_fit();
    return file;
}

void RegLines::indexLines(qsizetype headerLine)
{
    enum class Under { Nothing, OwnKey, DeletedKey, OtherKey };
    Under under = Under::Nothing;
    quint32 key = 0;
    quint64 hash = 0;
    const qsizetype count = qsizetype(m_slots.size());
    for (qsizetype i = headerLine + 1; i < count; ++i) {
        const LineText line = text(i);
        const QStringView trimmed = QStringView(line.text).trimmed();
        const bool listed = under == Under::Nothing || under == Under::OwnKey;
        if (trimmed.isEmpty())
            continue;
        if (!trimmed.startsWith(u'[') && !line.valid) {
            if (listed)
                listUnreadable(quint32(i), notUtf8Reason());
        } else if (trimmed.startsWith(u';') || trimmed.startsWith(u'#')) {
            continue;
        } else if (trimmed.startsWith(u'[')) {
            const KeyLine keyLine = readKeyLine(trimmed, line.valid);
            // The lines below a key line that cannot be read belong to no
            // key this program knows: kept, unused, where they stand.
            if (!keyLine.problem.isEmpty()) {
                listUnreadable(quint32(i), keyLine.problem);
                under = Under::OtherKey;
            } else if (keyLine.otherHive) {
                under = Under::OtherKey;
            } else if (keyLine.deletion) {
                // The root stays: deleting it deletes nothing.
                if (!keyLine.path.isEmpty())
                    m_deletions.insert(keyHash(keyLine.path), quint32(i));
                under = Under::DeletedKey;
            } else {
                key = quint32(i);
                hash = keyHash(keyLine.path);
                m_keys.insert(hash, key);
                m_keyLines.push_back(key);
                under = Under::OwnKey;
            }
        } else if (trimmed.startsWith(u'"') || trimmed.startsWith(u'@')) {
            ValueLine entry = readValueLine(line, linesAfter(i));
            // Cut off or not: what it is reported as must not change once a
            // line is written below it.
            if (under == Under::Nothing && (entry.problem.isEmpty() || entry.unfinished))
                entry.problem = valueBeforeFirstKeyReason();
            if (!entry.problem.isEmpty()) {
                if (listed)
                    listUnreadable(quint32(i), entry.problem);
            } else if (under == Under::OwnKey) {
                m_values.insert(valueHash(hash, entry.name), {quint32(i), key});
            }
            i += entry.continuationLines;
        } else if (listed) {
            listUnreadable(quint32(i), strayLineReason());
        }
    }
}

void RegLines::listUnreadable(quint32 line, const QString& reason)
{
    qsizetype at = m_reasons.indexOf(reason);
    if (at < 0) {
        at = m_reasons.size();
        m_reasons << reason;
    }
    m_unreadable.emplace_back(line, quint16(at));
}

RegFileError RegLines::unreadable(qsizetype index) const
{
    const auto& [line, reason] = m_unreadable[size_t(index)];
    return RegFileError{int(line + 1), m_reasons[reason], text(line).text.trimmed()};
}

QByteArrayView RegLines::slotBytes(qsizetype line) const
{
    const Slot& slot = m_slots[size_t(line)];
    if (slot.start == Own)
        return m_own[slot.end];
    return QByteArrayView(m_bytes).sliced(slot.start, slot.end - slot.start);
}

LineText RegLines::text(qsizetype line) const
{
    const QByteArrayView bytes = slotBytes(line);
    LineText result;
    result.text = decodeRegText(bytes.first(bytes.size() - lineBreakSize(bytes, m_form.encoding)), m_form.encoding, &result.valid);
    return result;
}

bool RegLines::startsWith(qsizetype line, QChar c) const
{
    return QStringView(text(line).text).trimmed().startsWith(c);
}

bool RegLines::isValueLine(qsizetype line) const
{
    const LineText lineText = text(line);
    const QStringView trimmed = QStringView(lineText.text).trimmed();
    return lineText.valid && (trimmed.startsWith(u'"') || trimmed.startsWith(u'@'));
}

LinesAfter RegLines::linesAfter(qsizetype line) const
{
    // A removed line is not there: the next one follows, as in the bytes
    // written. The lines are asked for in order, so the walk goes on from
    // the last one given.
    return [this, line, given = qsizetype(0), at = line](qsizetype n) mutable -> std::optional<LineText> {
        if (n < given) {
            given = 0;
            at = line;
        }
        while (given < n) {
            if (++at >= qsizetype(m_slots.size()))
                return std::nullopt;
            if (!isRemoved(at))
                ++given;
        }
        return text(at);
    };
}

std::optional<QString> RegLines::keyPathAt(qsizetype line) const
{
    if (isRemoved(line))
        return std::nullopt;
    const LineText lineText = text(line);
    const KeyLine key = readKeyLine(QStringView(lineText.text).trimmed(), lineText.valid);
    if (!key.problem.isEmpty() || key.otherHive || key.deletion)
        return std::nullopt;
    return key.path;
}

bool RegLines::isAlive(qsizetype line, const QString& path) const
{
    for (qsizetype at = 0; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != u'\\')
            continue;
        const auto deletion = m_deletions.constFind(foldedHash(QStringView(path).first(at)));
        if (deletion != m_deletions.cend() && qsizetype(*deletion) > line)
            return false;
    }
    return true;
}

std::optional<quint32> RegLines::liveKeyLine(const QString& path) const
{
    const auto found = m_keys.constFind(keyHash(path));
    if (found == m_keys.cend())
        return std::nullopt;
    const std::optional<QString> stated = keyPathAt(*found);
    if (!stated || !sameRegistryName(*stated, path) || !isAlive(*found, path))
        return std::nullopt;
    return *found;
}

std::optional<RegLines::ValueAt> RegLines::liveValue(const QString& path, const QString& name) const
{
    const auto found = m_values.constFind(valueHash(keyHash(path), name));
    if (found == m_values.cend() || isRemoved(found->line) || !isAlive(found->line, path))
        return std::nullopt;
    const std::optional<QString> key = keyPathAt(found->key);
    if (!key || !sameRegistryName(*key, path))
        return std::nullopt;
    return *found;
}

bool RegLines::keyExists(const QString& path) const
{
    if (path.isEmpty() || liveKeyLine(path))
        return true;
    // Only implied by a key line below it.
    for (const quint32 line : m_keyLines) {
        const std::optional<QString> stated = keyPathAt(line);
        if (stated && isBelow(*stated, path) && isAlive(line, path))
            return true;
    }
    return false;
}

std::optional<RegistryValue> RegLines::value(const QString& path, const QString& name) const
{
    const std::optional<ValueAt> at = liveValue(path, name);
    if (!at)
        return std::nullopt;
    const ValueLine entry = readValueLine(text(at->line), linesAfter(at->line));
    if (!entry.problem.isEmpty() || !sameRegistryName(entry.name, name))
        return std::nullopt;
    return entry.value;
}

QStringList RegLines::subkeyNames(const QString& path) const
{
    QStringList names;
    for (const quint32 line : m_keyLines) {
        const std::optional<QString> stated = keyPathAt(line);
        if (!stated || !isBelow(*stated, path))
            continue;
        const qsizetype from = path.isEmpty() ? 0 : path.size() + 1;
        const qsizetype end = stated->indexOf(u'\\', from);
        const QString child = stated->left(end < 0 ? stated->size() : end);
        if (!isAlive(line, child))
            continue;
        const QString name = child.mid(from);
        if (std::none_of(names.cbegin(), names.cend(), [&](const QString& known) { return sameRegistryName(known, name); }))
            names << name;
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return keyPathLess(a, b); });
    return names;
}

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

std::vector<QByteArrayView> RegLines::pieces() const
{
    std::vector<QByteArrayView> out;
    if (m_bodyStart > 0)
        out.push_back(QByteArrayView(m_bytes).first(m_bodyStart));
    qsizetype runStart = -1;
    qsizetype runEnd = -1;
    const auto endRun = [&] {
        if (runStart >= 0 && runEnd > runStart)
            out.push_back(QByteArrayView(m_bytes).sliced(runStart, runEnd - runStart));
        runStart = runEnd = -1;
    };
    for (const Slot& slot : m_slots) {
        if (slot.start == Own) {
            endRun();
            out.push_back(m_own[slot.end]);
        } else if (slot.end > slot.start) {
            if (qsizetype(slot.start) != runEnd) {
                endRun();
                runStart = slot.start;
            }
            runEnd = slot.end;
        }
    }
    endRun();
    return out;
}

QByteArray RegLines::bytes() const
{
    QByteArray out;
    for (const QByteArrayView piece : pieces())
        out += piece;
    return out;
}

} // namespace tempovane
