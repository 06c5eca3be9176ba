// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace tempovane {

// The pieces a value line is made of, as regedit reads them.

std::optional<quint32> hexNumber(QStringView digits);
// Comma-separated pairs; a comma after the last pair is allowed, as regedit
// allows it.
std::optional<QByteArray> hexBytes(QStringView text);
// Reads a quoted text starting at pos (which holds the opening quote) and
// moves pos past the closing quote.
std::optional<QString> readQuoted(QStringView line, qsizetype& pos);
bool isBlank(QChar c);
void skipBlanks(QStringView line, qsizetype& pos);
// Splits unquoted data from a comment after it: the comment keeps the blanks
// before its ";".
QStringView withoutComment(QStringView data, QString& comment);
bool isStringType(quint32 type);
// String data written as hex under the old header holds code page bytes,
// which the registry keeps as UTF-16LE.
QByteArray widenedFromCodePage(const QByteArray& bytes);

} // namespace tempovane
