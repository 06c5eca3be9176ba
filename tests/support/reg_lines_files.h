// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "hive/format/reg_lines.h"
#include "support/hive_files.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <initializer_list>
#include <ostream>

namespace tempovane {

inline void PrintTo(const RegistryValue& value, std::ostream* out)
{
    *out << "{type " << value.type << ", " << value.data.toHex(' ').toStdString() << '}';
}

// Files and readings for the tests of the settings file held as its lines.
namespace reg_lines_files {

inline const QString TestKey = QStringLiteral("Software\\Test");
inline const QByteArray Key = "[HKEY_CURRENT_USER\\k]\n";

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}

inline QByteArray header()
{
    return QByteArray(RegFileHeader) + "\n\n";
}

inline RegLines readLines(const QByteArray& file)
{
    auto result = RegLines::read(file);
    if (const auto* error = std::get_if<RegFileError>(&result)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->reason.toStdString();
        return {};
    }
    return std::get<RegLines>(std::move(result));
}

inline QList<int> unreadableLines(const RegLines& file)
{
    QList<int> lines;
    for (qsizetype i = 0; i < file.unreadableCount(); ++i)
        lines << file.unreadable(i).line;
    return lines;
}

// What a file written out gives when it is read again, and that reading it
// and writing it unchanged gives the same bytes.
inline RegLines readBack(const QByteArray& written)
{
    RegLines again = readLines(written);
    EXPECT_EQ(again.bytes().toStdString(), written.toStdString()) << "unchanged, written again";
    return again;
}

} // namespace reg_lines_files

} // namespace tempovane
