#pragma once

#include <QByteArray>

namespace tempovane {

// Registry exports that cost a reader the most, after the text in head: the
// growth test checks that they cost in proportion to their size, and the
// write benchmark times them.

// Key lines the given number of levels deep, each naming a chain of keys of
// its own, with a value below each when withValues.
inline QByteArray deepKeyLines(QByteArray head, int lines, int levels, bool withValues = true)
{
    for (int line = 0; line < lines; ++line) {
        head += "[HKEY_CURRENT_USER\\top" + QByteArray::number(line);
        for (int level = 1; level < levels; ++level)
            head += "\\a";
        head += withValues ? "]\n\"v\"=\"1\"\n\n" : "]\n";
    }
    return head;
}

// Values set in one key and then each deleted, in the order they were set.
inline QByteArray deletedValues(QByteArray head, int values)
{
    head += "[HKEY_CURRENT_USER\\k]\n";
    for (int i = 0; i < values; ++i)
        head += "\"v" + QByteArray::number(i) + "\"=\"x\"\n";
    for (int i = 0; i < values; ++i)
        head += "\"v" + QByteArray::number(i) + "\"=-\n";
    return head;
}

} // namespace tempovane
