// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/registry.h"

namespace tempovane {

// Writes each UTF-16 unit low byte first, whatever the machine's byte order: "A" becomes the bytes
// 41 00 00 00.
QByteArray registryStringData(const QString& text)
{
    QByteArray data;
    data.reserve((text.size() + 1) * 2);
    for (QChar c : text) {
        data.append(char(c.unicode() & 0xff));
        data.append(char(c.unicode() >> 8));
    }
    data.append(2, '\0');
    return data;
}

QString registryStringText(const QByteArray& data)
{
    QString text;
    text.reserve(data.size() / 2);
    for (qsizetype i = 0; i + 1 < data.size(); i += 2) {
        // Without the uchar casts, a byte of 0x80 or more could be sign-extended and spoil the
        // other half of the unit.
        const auto unit = char16_t(uchar(data[i]) | (uchar(data[i + 1]) << 8));
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

} // namespace tempovane
