// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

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

// About the given size, of one shape: key lines 512 levels deep, a key for
// each value, every value in one key, lines that cannot be read.
enum class CostlyShape { DeepKeys, ManyKeys, ManySiblings, UnreadableLines };
inline QByteArray costlyFile(QByteArray head, CostlyShape shape, qsizetype size)
{
    for (int i = 0; head.size() < size; ++i) {
        const QByteArray n = QByteArray::number(i);
        switch (shape) {
        case CostlyShape::DeepKeys:
            head += "[HKEY_CURRENT_USER\\deep" + n + QByteArray("\\a").repeated(511) + "]\n\"v\"=\"1\"\n\n";
            break;
        case CostlyShape::ManyKeys:
            head += "[HKEY_CURRENT_USER\\Software\\Other\\Key" + n + "]\n\"v\"=\"1\"\n\n";
            break;
        case CostlyShape::ManySiblings:
            if (i == 0)
                head += "[HKEY_CURRENT_USER\\Software\\Siblings]\n";
            head += "\"Value" + n + "\"=\"xxxxxxxxxxxxxxxx\"\n";
            break;
        case CostlyShape::UnreadableLines:
            head += "stray words " + n + "\n";
            break;
        }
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
