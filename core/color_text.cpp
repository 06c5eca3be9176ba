// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/color_text.h"

#include "core/app_error.h"
#include "core/integer_text.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstring>

namespace tempovane {
namespace {

char16_t asciiUpper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
}

// Only A to Z fold: a full Unicode comparison would let look-alikes such as
// the Kelvin sign or a dotless i name a colour.
bool sameIdentifier(const QString& text, const char* identifier)
{
    const auto length = qsizetype(std::strlen(identifier));
    if (text.size() != length)
        return false;
    for (qsizetype i = 0; i < length; ++i) {
        if (asciiUpper(text[i].unicode()) != asciiUpper(char16_t(identifier[i])))
            return false;
    }
    return true;
}

} // namespace

QString ColorToText(TColor color)
{
    for (const ColorIdentifier& entry : ColorIdentifiers) {
        if (entry.value == color)
            return QString::fromLatin1(entry.name);
    }
    return u'$' + QString::number(std::uint32_t(color), 16).toUpper().rightJustified(8, u'0');
}

TColor TextToColor(const QString& text)
{
    for (const ColorIdentifier& entry : ColorIdentifiers) {
        if (sameIdentifier(text, entry.name))
            return entry.value;
    }
    if (const auto value = TextToInteger(text))
        return TColor(*value);
    //: %1 is the stored colour's text, which is neither a colour's name nor a number
    throw AppError(QCoreApplication::translate("SettingsStore", "'%1' is not a valid integer value").arg(text));
}

} // namespace tempovane
