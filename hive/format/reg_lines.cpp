// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/format/reg_lines.h"

#include "hive/format/code_page_file.h"
#include "hive/format/key_paths.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <algorithm>

namespace tempovane {

namespace {

// Keeps a registry export as its bytes, cut into line slots, and finds keys and values through
// hash tables of line numbers. Reading settles the encoding, brings the old form into the current
// one and checks the header; one walk over the lines then fills the tables. A lookup takes a line
// number from a table and decodes that line again, since a hash may belong to another path and a
// key may be deleted further down. Writing gives out the slots' bytes in order, so lines left
// alone come out as they were read.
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

// Whether the text, after the blanks before it, begins with the old header:
// told from the bytes, so that a file is neither copied nor decoded for it.
bool startsWithOldHeader(QByteArrayView body, RegFileEncoding encoding)
{
    if (encoding != RegFileEncoding::Utf16LE)
        return body.trimmed().startsWith(CodePageRegFileHeader);
    // Blanks are skipped as two-byte units whose high byte is zero; a blank beyond that range ends
    // the skipping.
    qsizetype at = 0;
    while (at + 1 < body.size() && body[at + 1] == '\0' && QChar(uchar(body[at])).isSpace())
        at += 2;
    const QByteArrayView header(CodePageRegFileHeader);
    // Takes no more bytes than the header needs, and whole units of them: 16 bytes for 8
    // characters, or 6 where 7 are left.
    return decodeRegText(body.sliced(at, std::min(body.size() - at, 2 * header.size()) & ~qsizetype(1)), encoding)
        == QLatin1StringView(header);
}

} // namespace

RegLines::RegLines()
{
    m_bytes = QByteArray(RegFileHeader) + "\n\n";
    // Two lines: the header with its break, and the blank line, which is the last byte alone.
    m_slots = {{0, quint32(m_bytes.size() - 1)}, {quint32(m_bytes.size() - 1), quint32(m_bytes.size())}};
}

// The order matters: the mark gives the encoding, the old form is converted before the lines are
// cut, and the header is checked before the lines are indexed. Lines below the header that cannot
// be read do not fail the file; they are listed. Faults returned here concern the file as a whole.
std::variant<RegLines, RegFileError> RegLines::read(QByteArray bytes)
{
    RegLines file;
    file.m_bytes = std::move(bytes);
    const QByteArray& all = file.m_bytes;
    if (all.startsWith(byteOrderMark(RegFileEncoding::Utf16LE)))
        file.m_form.encoding = RegFileEncoding::Utf16LE;
    else if (all.startsWith(byteOrderMark(RegFileEncoding::Utf8WithBom)))
        file.m_form.encoding = RegFileEncoding::Utf8WithBom;
    // An editor may mark the old header too, in UTF-8 or UTF-16: the current
    // form it is taken in is UTF-8 without a mark.
    const QByteArrayView body = QByteArrayView(all).sliced(byteOrderMark(file.m_form.encoding).size());
    if (startsWithOldHeader(body, file.m_form.encoding)) {
        file.m_bytes = inCurrentForm(file.m_form.encoding == RegFileEncoding::Utf16LE
                                         ? decodeRegText(body, RegFileEncoding::Utf16LE).toUtf8()
                                         : body.toByteArray());
        file.m_form.encoding = RegFileEncoding::Utf8;
    }
    // Asked anew, because a file of the old form has lost its mark and changed its encoding by
    // now.
    file.m_bodyStart = byteOrderMark(file.m_form.encoding).size();
    const RegFileEncoding encoding = file.m_form.encoding;
    // An odd number of bytes after the mark leaves one that is no whole UTF-16 unit. It is kept
    // out of the split and reported below.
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
        // The same shape as a new hive, the header and a blank line, but with the file's own mark,
        // encoding and line break.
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
    // The file's first line decides the line break for the form, even when it is a blank one above
    // the header. A file of one line without a break counts as LF.
    const QByteArrayView firstLine = file.slotBytes(0);
    const qsizetype breakSize = lineBreakSize(firstLine, encoding);
    const QString firstBreak = decodeRegText(firstLine.last(breakSize), encoding);
    file.m_form.lineEnd = firstBreak == u"\r\n" ? RegLineEnd::CrLf : firstBreak == u"\r" ? RegLineEnd::Cr : RegLineEnd::Lf;
    file.indexLines(first);
    file.m_unreadable.shrink_to_fit();
    file.m_keyLines.shrink_to_fit();
    return file;
}

// Walks down the lines below the header and remembers which kind of key the current line stands
// under. The tables keep the last line for a hash, so a key or value stated twice is found at its
// later line. Line numbers here count from 0.
void RegLines::indexLines(qsizetype headerLine)
{
    // Values under a deleted key or a key of another hive are neither indexed nor listed as
    // unreadable, whatever their state.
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
        // Comes before the test for comments, so a comment with broken text is listed too. A key
        // line with broken text goes on to readKeyLine, because it must also end the key above it.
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
                // Set for the root as well: values below "[-HKEY_CURRENT_USER]" are left out
                // although the deletion itself is not recorded.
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
                // The key line goes in with the value, so that liveValue can compare the path
                // itself and not just its hash.
                m_values.insert(valueHash(hash, entry.name), {quint32(i), key});
            }
            // Also after a faulty value: its continuation lines would otherwise be read as lines
            // of their own and listed as stray.
            i += entry.continuationLines;
        } else if (listed) {
            listUnreadable(quint32(i), strayLineReason());
        }
    }
}

// Each reason is kept once and the lines refer to it by index: a hundred stray lines share one
// string.
void RegLines::listUnreadable(quint32 line, const QString& reason)
{
    qsizetype at = m_reasons.indexOf(reason);
    if (at < 0) {
        at = m_reasons.size();
        m_reasons << reason;
    }
    m_unreadable.emplace_back(line, quint16(at));
}

// The line number counts from 1 for the user, and the text is decoded from the line as it is now.
RegFileError RegLines::unreadable(qsizetype index) const
{
    const auto& [line, reason] = m_unreadable[size_t(index)];
    return RegFileError{int(line + 1), m_reasons[reason], text(line).text.trimmed()};
}

// A slot is a range of m_bytes or, where start is Own, an index into m_own held in end. The view
// points into that storage and must not be used once it changes.
QByteArrayView RegLines::slotBytes(qsizetype line) const
{
    const Slot& slot = m_slots[size_t(line)];
    if (slot.start == Own)
        return m_own[slot.end];
    return QByteArrayView(m_bytes).sliced(slot.start, slot.end - slot.start);
}

// Takes off the line break but keeps the blanks around the text, and notes in valid whether the
// bytes could be decoded.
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

// Counts from 1 for the line right below. The function given back refers to this object and must
// not outlive it.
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

// Gives a path just for a readable key line of the current user that states a key; an empty path
// is the root, unlike nothing.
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
    // Each key on the way in one pass: the hash goes on from one to the next.
    quint64 hash = FoldedHashStart;
    qsizetype hashed = 0;
    for (qsizetype at = 0; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != u'\\')
            continue;
        // From the second name on, the slice begins with the backslash. For "A\B" the steps are
        // "A" and "\B", which together hash like the whole path.
        hash = foldedHash(QStringView(path).sliced(hashed, at - hashed), hash);
        hashed = at;
        const auto deletion = m_deletions.constFind(hash);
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
    // Equal hashes do not prove equal paths, so the line's own path is compared before it is
    // believed.
    if (!stated || !sameRegistryName(*stated, path) || !isAlive(*found, path))
        return std::nullopt;
    return *found;
}

// Checks the key's path but not the value's name, which would mean reading the value line; value
// does that. Deletions are measured against the value's line, not its key's.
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
        // Asks about path, not the deeper key: "[HKEY_CURRENT_USER\A\B]" implies A, and deleting
        // A\B afterwards leaves A in place.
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
    // The name is compared here because two names can share a hash.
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
        // For the path "Software" and the line's "Software\App\Sub", from is 9 and end is 12, so
        // child is "Software\App" and the name "App".
        const qsizetype from = path.isEmpty() ? 0 : path.size() + 1;
        const qsizetype end = stated->indexOf(u'\\', from);
        const QString child = stated->left(end < 0 ? stated->size() : end);
        // Only a deletion of the child or of a key above it hides the child; one deeper down does
        // not.
        if (!isAlive(line, child))
            continue;
        const QString name = child.mid(from);
        // Names that differ only as the registry ignores are one subkey, shown in the spelling met
        // first.
        if (std::none_of(names.cbegin(), names.cend(), [&](const QString& known) { return sameRegistryName(known, name); }))
            names << name;
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return keyPathLess(a, b); });
    return names;
}


// Joins neighbouring slots into one run, so a file without changes needs a single view besides its
// mark. Slots 0 to 10 and 10 to 25, an own line, then 40 to 50 give three views: 0 to 25, the own
// line and 40 to 50. The views last as long as the storage behind them stays unchanged.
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
            // A gap, or an own line before this one, starts a new run. Empty slots never get here,
            // so they do not break one.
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

// Copies the pieces into one array, which stays valid when the lines change later.
QByteArray RegLines::bytes() const
{
    QByteArray out;
    for (const QByteArrayView piece : pieces())
        out += piece;
    return out;
}

} // namespace tempovane
