// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/integer_text.h"

#include <QStringView>

namespace tempovane {
namespace {

// Only ASCII digits count: other scripts' digits would read differently
// elsewhere and the stored texts are ours.
int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int d = -1;
    if (u >= u'0' && u <= u'9')
        d = u - u'0';
    else if (u >= u'a' && u <= u'f')
        d = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        d = u - u'A' + 10;
    // In base 10 the letters a to f come out as 10 to 15 and are turned down here; a character
    // that is no digit is already -1 and passes through as such.
    return d < base ? d : -1;
}

std::optional<std::int32_t> decimalValue(QStringView digits, bool negative)
{
    if (digits.isEmpty())
        return std::nullopt;
    // The negative side reaches one further, so "-2147483648" converts while "2147483648" does
    // not.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (QChar c : digits) {
        const int d = digitValue(c, 10);
        if (d < 0)
            return std::nullopt;
        value = value * 10 + d;
        // Checking after every digit stops the loop before the 64-bit value can overflow, however
        // long the text is.
        if (value > limit)
            return std::nullopt;
    }
    return std::int32_t(negative ? -value : value);
}

std::optional<std::int32_t> hexValue(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (QChar c : digits) {
        const int d = digitValue(c, 16);
        if (d < 0)
            return std::nullopt;
        // Leading zeros do not count towards the eight digits, so "$000000001F" still gives 31.
        if (significant > 0 || d != 0)
            ++significant;
        if (significant > 8)
            return std::nullopt;
        value = (value << 4) | std::uint32_t(d);
    }
    // The 32 bits are taken over as they are: "$FFFFFFFF" gives -1.
    return std::int32_t(value);
}

} // namespace

std::optional<std::int32_t> TextToInteger(const QString& text)
{
    const QStringView view(text);
    qsizetype i = 0;
    while (i < view.size() && view[i] == u' ')
        ++i;
    if (i == view.size())
        return std::nullopt;
    // A "$" counts only before any sign; in "-$5" it reaches decimalValue, which refuses it as no
    // digit.
    if (view[i] == u'$')
        return hexValue(view.mid(i + 1));
    bool negative = false;
    if (view[i] == u'+' || view[i] == u'-') {
        negative = view[i] == u'-';
        ++i;
    }
    return decimalValue(view.mid(i), negative);
}

} // namespace tempovane
