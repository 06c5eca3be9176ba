// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/reg_file_reader.h"

#include "hive/reg_file_writer.h"
#include "hive/reg_value_syntax.h"

#include <QCoreApplication>
#include <QStringView>
#include <optional>

namespace tempovane {

namespace {

// Lines end in CRLF, LF or a lone CR; each line's own end is kept beside it
// (none for the last).
struct Lines {
    QList<QStringView> text;
    QList<QStringView> ends;
};

Lines splitLines(QStringView text)
{
    Lines lines;
    for (qsizetype start = 0;;) {
        const LineBreak end = nextLineBreak(text, start);
        lines.text.append(text.sliced(start, end.at - start));
        lines.ends.append(text.sliced(end.at, end.length));
        if (end.length == 0)
            return lines;
        start = end.at + end.length;
    }
}

bool isCurrentUserRoot(QStringView root)
{
    return root.compare(QLatin1StringView("HKEY_CURRENT_USER"), Qt::CaseInsensitive) == 0
        || root.compare(QLatin1StringView("HKCU"), Qt::CaseInsensitive) == 0;
}

// What the registry would refuse in a key's path, or nothing.
QString keyPathFault(const QString& path, bool belowRoot)
{
    if (belowRoot && path.isEmpty())
        return QCoreApplication::translate("RegistryHive", "an invalid key name");
    if (path.isEmpty())
        return {};
    qsizetype depth = 0;
    for (QStringView name : QStringView(path).split(u'\\')) {
        if (++depth > MaxKeyDepth)
            //: What is wrong with a line of the settings file, named in brackets after the line in the message about such lines; %1 is a number
            return QCoreApplication::translate("RegistryHive", "a key more than %1 levels deep").arg(MaxKeyDepth);
        if (name.size() > MaxKeyNameLength)
            return QCoreApplication::translate("RegistryHive", "a key name longer than %1 characters").arg(MaxKeyNameLength);
    }
    return isValidKeyPath(path) ? QString() : QCoreApplication::translate("RegistryHive", "an invalid key name");
}

QString unfinishedHex()
{
    return QCoreApplication::translate("RegistryHive", "hex data cut off by a blank line or the end of the file");
}
QString notUtf8()
{
    return QCoreApplication::translate("RegistryHive", "text that is not UTF-8");
}

// A value line: what it sets, or nothing for a deletion.
struct ValueLine {
    QString name;
    std::optional<RegistryValue> value;
    QString comment;
    bool writtenAsHex = false;
    bool commaAfterLastByte = false;
    bool unfinished = false;  // its hex data ends on a comma or a backslash: kept, it keeps a blank line below it
};

class RegFileParser {
public:
    explicit RegFileParser(DecodedRegFile decoded)
        : m_text(std::move(decoded.text)), m_codePage(decoded.codePage)
    {
        Lines lines = splitLines(m_text);
        m_lines = std::move(lines.text);
        m_ends = std::move(lines.ends);
        m_file.form = decoded.form;
    }

    std::variant<RegFile, RegFileError> run()
    {
        qsizetype first = 0;
        while (first < m_lines.size() && m_lines[first].trimmed().isEmpty())
            ++first;
        const QLatin1StringView header(m_codePage ? CodePageRegFileHeader : RegFileHeader);
        if (first == m_lines.size() || m_lines[first].trimmed() != header)
            return RegFileError{int(first + 1),
                                //: %1 is the first line a registry export starts with
                                QCoreApplication::translate("RegistryHive", "the first line is not \"%1\"").arg(QLatin1StringView(RegFileHeader)),
                                {}};
        for (m_index = first + 1; m_index < m_lines.size(); ++m_index) {
            const QStringView line = m_lines[m_index].trimmed();
            if (line.isEmpty()) {
                m_blankLines.append(m_ends[m_index].toString());
                if (writesToOwnKey())
                    m_block.lines.append(m_ends[m_index].toString());
            } else if (!line.startsWith(u'[') && hasRawBytes(line)) {
                unreadable(m_index, notUtf8());
            } else if (line.startsWith(u';') || line.startsWith(u'#')) {
                keep(m_index, m_index);
            } else if (line.startsWith(u'[')) {
                readKey(line);
            } else if (line.startsWith(u'"') || line.startsWith(u'@')) {
                readValue(line);
            } else {
                unreadable(m_index, QCoreApplication::translate("RegistryHive", "a line that is neither a key, a value nor a comment"));
            }
        }
        endBlock();
        return std::move(m_file);
    }

private:
    // What the lines below the last key line go to.
    enum class Target { Nothing, OwnKey, DeletedKey, KeptKey, UnreadableKey };

    // The lines of one key of the current user's, from its key line on.
    struct Block {
        QString path;
        QStringList lines;
        bool asWritten = true;  // no deletion in it: writing the lines back gives the same key
    };

    // A line as it is kept: its text and its own line end.
    QString keptLine(qsizetype index) const { return m_lines[index].toString().append(m_ends[index]); }

    QStringList linesFrom(qsizetype first, qsizetype last) const
    {
        QStringList lines;
        for (qsizetype i = first; i <= last; ++i)
            lines.append(keptLine(i));
        return lines;
    }

    // Blank lines only count between other lines: those before a key line
    // end the key above it, which is written with one blank line after it.
    QStringList withBlanksBefore(const QStringList& lines, bool atStart)
    {
        QStringList all;
        if (!atStart)
            all = m_blankLines;
        m_blankLines.clear();
        return all + lines;
    }

    // A value's lines as they are written back. A comma after the last byte
    // is left out: below it a save may put the blank line that ends a key,
    // and hex data ending on a comma there reads as cut off.
    QStringList valueLinesFrom(qsizetype first, const ValueLine& entry) const
    {
        QStringList lines = linesFrom(first, m_index);
        if (entry.commaAfterLastByte)
            lines.last() = m_lines[m_index].left(m_lines[m_index].lastIndexOf(u',')).toString().append(m_ends[m_index]);
        return lines;
    }

    // Comment and unreadable lines stay where they stand.
    void keep(qsizetype first, qsizetype last, bool unfinished = false)
    {
        QStringList lines = linesFrom(first, last);
        // Cut-off hex data must not take in the line written after it, nor
        // read as whole once it has one: a blank line ends it, and stays.
        if (unfinished && !m_lines[last].trimmed().isEmpty())
            lines.append(QString());
        keepLines(lines);
    }

    void keepLines(const QStringList& lines)
    {
        switch (m_target) {
        case Target::Nothing:
            m_file.preamble += withBlanksBefore(lines, m_file.preamble.isEmpty());
            break;
        case Target::OwnKey:
            m_block.lines += lines;
            m_file.data.appendLines(m_currentKey, withBlanksBefore(lines, false));
            break;
        case Target::KeptKey:
            m_file.keptKeys.last() += withBlanksBefore(lines, false);
            break;
        case Target::DeletedKey:
            m_blankLines.clear();
            break;
        case Target::UnreadableKey:
            keepUnderUnreadableKey(lines);
            break;
        }
    }

    void unreadable(qsizetype first, const QString& reason, bool unfinished = false)
    {
        if (m_target == Target::Nothing || m_target == Target::OwnKey)
            m_file.unreadable.append(RegFileError{int(first + 1), reason, m_lines[first].toString()});
        keep(first, m_index, unfinished);
    }

    void endBlock()
    {
        m_blankLines.clear();
        if (!writesToOwnKey())
            return;
        while (!m_block.lines.isEmpty() && m_block.lines.last().trimmed().isEmpty())
            m_block.lines.removeLast();
        // Under the old header the text is another form's.
        std::optional<HiveKey::Source> source;
        if (m_block.asWritten && !m_codePage)
            source = HiveKey::Source{keptKeyBytes(m_block.lines, m_file.form), m_file.form};
        m_file.data.endKeyBlock(m_currentKey, std::move(source));
    }

    // What the registry would make of a key line: nothing when it cannot
    // be read, a key of another hive, or the current user's key or deletion.
    struct KeyLine {
        QString problem;
        bool otherHive = false;
        bool deletion = false;
        QString path;
    };

    static KeyLine keyLineOf(QStringView line)
    {
        KeyLine key;
        if (hasRawBytes(line)) {
            key.problem = notUtf8();
            return key;
        }
        if (!line.endsWith(u']')) {
            key.problem = QCoreApplication::translate("RegistryHive", "a key line without its closing bracket");
            return key;
        }
        QStringView inner = line.mid(1, line.size() - 2);
        key.deletion = inner.startsWith(u'-');
        if (key.deletion)
            inner = inner.mid(1);
        const qsizetype rootEnd = inner.indexOf(u'\\');
        const QStringView root = rootEnd < 0 ? inner : inner.left(rootEnd);
        if (root.trimmed().isEmpty()) {
            key.problem = QCoreApplication::translate("RegistryHive", "a key line without a hive");
            return key;
        }
        key.otherHive = !isCurrentUserRoot(root);
        if (key.otherHive)
            return key;
        key.path = rootEnd < 0 ? QString() : inner.mid(rootEnd + 1).toString();
        key.problem = keyPathFault(key.path, rootEnd >= 0);
        return key;
    }

    void readKey(QStringView line)
    {
        const KeyLine key = keyLineOf(line);
        if (!key.problem.isEmpty()) {
            // The lines below a key line that cannot be read belong to no key
            // this program knows: kept with it, unused, where they stand,
            // after the lines of the key above them.
            m_file.unreadable.append(RegFileError{int(m_index + 1), key.problem, m_lines[m_index].toString()});
            // What stood above it goes where the deleted key's lines went:
            // it is kept with the lines above the first key instead.
            if (m_target == Target::DeletedKey)
                m_unreadableKeyUnder = Target::Nothing;
            else if (m_target != Target::UnreadableKey)
                m_unreadableKeyUnder = m_target;
            m_target = Target::UnreadableKey;
            keepLines({keptLine(m_index)});
            return;
        }
        endBlock();
        if (key.otherHive) {
            startKeptKey();
        } else if (key.deletion) {
            // The root stays: deleting it deletes nothing.
            if (!key.path.isEmpty()) {
                m_file.data.removeKey(key.path);
            }
            m_target = Target::DeletedKey;
        } else {
            m_currentKey = m_file.data.addKeyLine(key.path);
            m_target = Target::OwnKey;
            m_block = Block{key.path, {keptLine(m_index)}};
        }
    }

    void keepUnderUnreadableKey(const QStringList& lines)
    {
        switch (m_unreadableKeyUnder) {
        case Target::OwnKey:
            m_block.lines += lines;
            m_file.data.appendLinesBelowValues(m_currentKey, withBlanksBefore(lines, false));
            break;
        case Target::Nothing:
            m_file.preamble += withBlanksBefore(lines, m_file.preamble.isEmpty());
            break;
        case Target::KeptKey:
        case Target::DeletedKey:
        case Target::UnreadableKey:
            m_file.keptKeys.last() += withBlanksBefore(lines, false);
            break;
        }
    }

    // Whether the lines read go into a key of the current user's block.
    bool writesToOwnKey() const
    {
        return m_target == Target::OwnKey
            || (m_target == Target::UnreadableKey && m_unreadableKeyUnder == Target::OwnKey);
    }

    void startKeptKey()
    {
        m_file.keptKeys.append(QStringList{keptLine(m_index)});
        m_target = Target::KeptKey;
    }

    void readValue(QStringView line)
    {
        const qsizetype firstLine = m_index;
        ValueLine entry;
        std::optional<QString> problem = parseValue(line, entry);
        // Cut off or not: a save that puts a blank line below a value that
        // ends on a comma must not change what it is reported as.
        if (m_target == Target::Nothing && (!problem || *problem == unfinishedHex()))
            problem = QCoreApplication::translate("RegistryHive", "a value before the first key");
        if (problem) {
            unreadable(firstLine, *problem, entry.unfinished);
            return;
        }
        switch (m_target) {
        case Target::OwnKey:
            m_block.lines += valueLinesFrom(firstLine, entry);
            // Blank lines before a deletion or a value set again wait for the
            // next line: none may end up last in the key, where they would
            // read as its end.
            if (entry.value) {
                if (!m_file.data.hasValue(m_currentKey, entry.name))
                    m_file.data.appendLines(m_currentKey, withBlanksBefore({}, false));
                m_file.data.setValue(m_currentKey, entry.name, *entry.value);
                m_file.data.setComment(m_currentKey, entry.name, entry.comment);
            } else {
                m_file.data.removeValue(m_currentKey, entry.name);
                m_block.asWritten = false;
            }
            break;
        case Target::KeptKey:
        case Target::UnreadableKey:
            // Their text reads the same in the current form, but string
            // bytes written as hex do not.
            if (m_codePage && entry.writtenAsHex && isStringType(entry.value->type)) {
                QString lines = valueLines(entry.name, *entry.value);
                lines.chop(1);
                keepLines(lines.split(u'\n'));
            } else {
                keepLines(valueLinesFrom(firstLine, entry));
            }
            break;
        case Target::Nothing:
        case Target::DeletedKey:
            m_blankLines.clear();
            break;
        }
    }

    std::optional<QString> parseValue(QStringView line, ValueLine& entry)
    {
        qsizetype pos = 0;
        if (line.front() == u'@') {
            pos = 1;
        } else {
            const auto text = readQuoted(line, pos);
            if (!text)
                return QCoreApplication::translate("RegistryHive", "a value name without its closing quote or with an unknown escape");
            if (!isValidValueName(*text))
                return QCoreApplication::translate("RegistryHive", "an invalid value name");
            entry.name = *text;
        }
        skipBlanks(line, pos);
        if (pos >= line.size() || line[pos] != u'=')
            return QCoreApplication::translate("RegistryHive", "a value name not followed by \"=\"");
        ++pos;
        skipBlanks(line, pos);
        QStringView data = line.mid(pos);

        RegistryValue value;
        if (data.startsWith(u'"')) {
            qsizetype end = 0;
            const auto text = readQuoted(data, end);
            if (!text)
                return QCoreApplication::translate("RegistryHive", "a text without its closing quote or with an unknown escape");
            const QStringView rest = data.mid(end);
            if (!rest.trimmed().isEmpty() && !rest.trimmed().startsWith(u';'))
                return QCoreApplication::translate("RegistryHive", "more text after the value");
            if (!rest.trimmed().isEmpty())
                entry.comment = rest.toString();
            value = {RegString, registryStringData(*text)};
        } else if (data.startsWith(u"dword:", Qt::CaseInsensitive)) {
            const auto number = hexNumber(withoutComment(data.mid(6), entry.comment).trimmed());
            if (!number)
                return QCoreApplication::translate("RegistryHive", "a dword that is not one to eight hexadecimal digits");
            QByteArray bytes(4, '\0');
            for (int i = 0; i < 4; ++i)
                bytes[i] = char((*number >> (8 * i)) & 0xff);
            value = {RegDword, bytes};
        } else if (data.startsWith(u"hex", Qt::CaseInsensitive)) {
            qsizetype at = 3;
            value.type = RegBinary;
            if (at < data.size() && data[at] == u'(') {
                const qsizetype close = data.indexOf(u')', at);
                const auto type = close < 0 ? std::nullopt : hexNumber(data.mid(at + 1, close - at - 1));
                if (!type)
                    return QCoreApplication::translate("RegistryHive", "a value type that is not one to eight hexadecimal digits");
                value.type = *type;
                at = close + 1;
            }
            if (at >= data.size() || data[at] != u':')
                return QCoreApplication::translate("RegistryHive", "an unknown kind of value");
            const auto text = continuedText(data.mid(at + 1), entry.comment);
            entry.commaAfterLastByte = text && entry.comment.isEmpty() && text->endsWith(u',');
            entry.unfinished = !text || entry.commaAfterLastByte;
            if (!text)
                return unfinishedHex();
            const bool cutOff = entry.commaAfterLastByte && takeBlankLineOrEnd();
            // A line of it that is not UTF-8 makes the whole value one that
            // cannot be read, as the line would be on its own: its comment,
            // written after a new value, would take that value down with it.
            if (hasRawBytes(*text) || hasRawBytes(entry.comment))
                return notUtf8();
            const auto bytes = hexBytes(*text);
            if (!bytes)
                return QCoreApplication::translate("RegistryHive", "bytes that are not comma-separated hexadecimal pairs");
            if (cutOff)
                return unfinishedHex();
            value.data = m_codePage && isStringType(value.type) ? widenedFromCodePage(*bytes) : *bytes;
            entry.writtenAsHex = true;
        } else if (data.startsWith(u'-')) {
            if (!withoutComment(data.mid(1), entry.comment).trimmed().isEmpty())
                return QCoreApplication::translate("RegistryHive", "more text after the value");
            return std::nullopt;
        } else {
            return QCoreApplication::translate("RegistryHive", "an unknown kind of value");
        }
        entry.value = std::move(value);
        return std::nullopt;
    }

    // Joins lines that end in a backslash with the lines that follow them;
    // a comment on the last of them is the value's.
    std::optional<QString> continuedText(QStringView first, QString& comment)
    {
        QString text = withoutComment(first, comment).trimmed().toString();
        while (text.endsWith(u'\\')) {
            text.chop(1);
            if (++m_index >= m_lines.size()) {
                m_index = m_lines.size() - 1;
                return std::nullopt;
            }
            // Read as a value, a blank line here would turn the line that a
            // save kept unreadable into one that reads.
            if (m_lines[m_index].trimmed().isEmpty())
                return std::nullopt;
            comment.clear();
            text += withoutComment(m_lines[m_index], comment).trimmed();
        }
        return text;
    }

    // Hex data that stops on a comma where nothing follows is where a write
    // stopped; a comma after the last byte is otherwise the writer's slip.
    // The blank line goes with it, so that once the line is saved with a
    // line after it, it still reads as cut off.
    bool takeBlankLineOrEnd()
    {
        if (m_index + 1 == m_lines.size())
            return true;
        if (!m_lines[m_index + 1].trimmed().isEmpty())
            return false;
        ++m_index;
        return true;
    }

    QString m_text;
    QList<QStringView> m_lines;  // without their ends
    QList<QStringView> m_ends;
    bool m_codePage;
    qsizetype m_index = 0;
    QStringList m_blankLines;  // since the last other line: each as its line end
    RegFile m_file;
    Target m_target = Target::Nothing;
    // Where the lines of a key line that cannot be read go: with the lines
    // of what came above it.
    Target m_unreadableKeyUnder = Target::Nothing;
    HiveData::KeyHandle m_currentKey;
    Block m_block;
};

} // namespace

std::variant<RegFile, RegFileError> parseRegFile(const QByteArray& bytes)
{
    RegFileTextError textError;
    std::optional<DecodedRegFile> decoded = decodeRegFile(bytes, textError);
    if (!decoded)
        return RegFileError{textError.line, textError.reason, {}};
    // A file emptied by hand holds nothing to keep: it reads as an empty hive.
    if (decoded->text.trimmed().isEmpty()) {
        RegFile empty;
        empty.form = decoded->form;
        return empty;
    }
    return RegFileParser(std::move(*decoded)).run();
}

} // namespace tempovane
