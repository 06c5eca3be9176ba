// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/registry.h"
#include "hive/format/key_line.h"
#include "hive/format/registry_names.h"
#include "hive/format/value_line.h"
#include "hive/format/value_text.h"
#include "hive/format/reg_text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

namespace tempovane {

// A line of a file that could not be read: the 1-based line, what is wrong
// and the line's text.
struct RegFileError {
    int line = 0;
    QString reason;
    QString text;
    bool operator==(const RegFileError&) const = default;
};

// A registry export held as its lines, read as regedit reads it: UTF-16LE
// or UTF-8, CRLF, LF or CR line ends, the current header or "REGEDIT4",
// "HKCU" for HKEY_CURRENT_USER, comments, and key and value deletions,
// applied in the order they come.
//
// Each line stays as its bytes, with its own line end, until a change edits
// it; one pass over the file indexes the lines that state the current
// user's keys, values and deletions. A change edits the lines in place: a
// value set again replaces its line (keeping the comment after it), a new
// value goes after the last value that reads in its key's last block (a
// line below cut-off hex data would make it read), a new key goes at the
// end, and a removed key loses its lines, down to the next key line.
// Lines the program writes take the file's form and the first line's end.
// A file under the old header is taken in the current form: the header line
// and string data written as hex are what differs.
class RegLines {
public:
    // No file: an empty hive, written under the current header in UTF-8.
    RegLines();
    // A file that is no registry export at all (no header, text that is not
    // text) is an error; a line that cannot be read is kept and listed.
    static std::variant<RegLines, RegFileError> read(QByteArray bytes);

    const RegFileForm& form() const { return m_form; }
    // The lines of the current user's part that cannot be read, in order.
    qsizetype unreadableCount() const { return qsizetype(m_unreadable.size()); }
    RegFileError unreadable(qsizetype index) const;

    // Key paths are relative to HKEY_CURRENT_USER; callers pass valid paths
    // and names (see isValidKeyPath). The root always exists.
    bool keyExists(const QString& path) const;
    std::optional<RegistryValue> value(const QString& path, const QString& name) const;
    // In tree order, each in the case of the first line that makes it.
    QStringList subkeyNames(const QString& path) const;

    // Each is true when it changed a line. A value goes into an existing
    // key only; false when the key is missing or the value is already so.
    bool createKey(const QString& path);
    bool setValue(const QString& path, const QString& name, const RegistryValue& value);
    // Removes the key with all its subkeys; the root stays.
    bool removeKey(const QString& path);

    // The file's bytes, as runs of the bytes read and of lines written, in
    // order; joined by bytes().
    std::vector<QByteArrayView> pieces() const;
    QByteArray bytes() const;

private:
    // One line: a run of m_bytes, or (start == Own) the line m_own[end] holds;
    // a removed line is empty.
    using Slot = LineSpan;
    static constexpr quint32 Own = 0xffffffffu;
    struct ValueAt {
        quint32 line = 0;
        quint32 key = 0;  // the key line of its block
    };

    void indexLines(qsizetype headerLine);
    void listUnreadable(quint32 line, const QString& reason);
    QByteArrayView slotBytes(qsizetype line) const;
    bool isRemoved(qsizetype line) const { return slotBytes(line).isEmpty(); }
    LineText text(qsizetype line) const;
    bool startsWith(qsizetype line, QChar c) const;
    // A line the index takes for a value's: one that is UTF-8, for a line
    // that is not is unreadable as it stands and continues on no other.
    bool isValueLine(qsizetype line) const;
    // The lines after a value's first line, for its continued data.
    LinesAfter linesAfter(qsizetype line) const;
    // The path of a key line of the current user's that is not removed.
    std::optional<QString> keyPathAt(qsizetype line) const;
    // No deletion of the key at path, or of a key above it, comes after line.
    bool isAlive(qsizetype line, const QString& path) const;
    // The line that last sets or deletes the value, while nothing deleted it since.
    std::optional<ValueAt> liveValue(const QString& path, const QString& name) const;
    // The last line that states the key, while nothing deleted it since.
    std::optional<quint32> liveKeyLine(const QString& path) const;
    // The line after the last readable value of the block that line starts.
    qsizetype endOfValues(qsizetype keyLine) const;
    // Hex data ending on a comma reads while a line follows it; a removal
    // that leaves it last, or above a blank line, would make it read as a
    // write cut off. The last line of such a value right above the key
    // line, which loses its comma with the key.
    std::optional<qsizetype> slipAbove(qsizetype keyLine) const;
    // The last line that is not removed, or -1.
    qsizetype lastLine() const;
    // The lines from at, count of them, become the given ones (each ended).
    void replaceLines(qsizetype at, qsizetype count, const QStringList& lines);
    void insertLine(qsizetype at, const QString& line);
    // The path with the case of the keys already on its way.
    QString casedLike(const QString& path) const;
    quint32 appendKeyBlock(const QString& path);

    QByteArray m_bytes;
    qsizetype m_bodyStart = 0;  // after the byte-order mark
    RegFileForm m_form;
    std::vector<Slot> m_slots;
    std::vector<QByteArray> m_own;
    QHash<quint64, quint32> m_keys;       // by path: the last line stating the key
    QHash<quint64, ValueAt> m_values;     // by path and name: the last line setting or deleting it
    QHash<quint64, quint32> m_deletions;  // by path: the last line deleting the key
    std::vector<quint32> m_keyLines;      // every line stating a key of the current user's, in order
    // The lines that cannot be read, with their reasons, which few lines share.
    std::vector<std::pair<quint32, quint16>> m_unreadable;
    QStringList m_reasons;
};

} // namespace tempovane
