// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/date_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace tempovane {
namespace {

// Turns a day number into text in two steps: toDecimal rounds it to sign, significant digits and
// exponent, then fixedText or scientificText sets those digits out with the locale's decimal
// separator. DateToText answers NaN, the infinities and zero itself, since the layout functions
// need at least one digit.
constexpr int Precision = 15;

struct Decimal {
    bool negative = false;
    std::string digits; // significant digits, no trailing zeros
    int exponent = 0;   // value = d.ddd * 10^exponent
};

// std::to_chars rounds correctly and, unlike printf, ignores the C locale
// that QCoreApplication sets from the environment.
Decimal toDecimal(double value)
{
    char buffer[64];
    // The precision counts digits after the point, so one less than 15 is asked for: 36526.5 gives
    // "3.65265000000000e+04".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, Precision - 1);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    Decimal d;
    d.negative = std::signbit(value);
    for (char c : text.substr(0, e)) {
        if (c != '.')
            d.digits += c;
    }
    // A zero value would lose all its digits here, so DateToText returns before calling for one.
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    d.exponent = std::atoi(text.c_str() + e + 1);
    return d;
}

QString fixedText(const Decimal& d, const QString& separator)
{
    const int digitCount = int(d.digits.size());
    // How many digits stand before the separator. For 36526.5 it is 5; for 36500, digits "365", it
    // is also 5 and two zeros are filled in; for 0.05 it is -1, which puts one zero after the
    // separator.
    const int pointAt = d.exponent + 1;
    QString text;
    if (pointAt <= 0) {
        text = u'0' + separator + QString(-pointAt, u'0') + QString::fromLatin1(d.digits);
    } else if (pointAt >= digitCount) {
        text = QString::fromLatin1(d.digits) + QString(pointAt - digitCount, u'0');
    } else {
        text = QString::fromLatin1(d.digits.substr(0, pointAt)) + separator
            + QString::fromLatin1(d.digits.substr(pointAt));
    }
    return text;
}

QString scientificText(const Decimal& d, const QString& separator)
{
    QString text = QString(QChar::fromLatin1(d.digits[0]));
    if (d.digits.size() > 1)
        text += separator + QString::fromLatin1(d.digits.substr(1));
    return text + u'E' + QString::number(d.exponent);
}

} // namespace

QString DateToText(TDateTime value, const QLocale& locale)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0.0)
        return QStringLiteral("0");

    const Decimal d = toDecimal(value);
    const QString separator = locale.decimalPoint();
    const bool fixed = d.exponent >= -5 && d.exponent < Precision;
    const QString text = fixed ? fixedText(d, separator) : scientificText(d, separator);
    // The digits were taken from the absolute value, so the sign is added back here.
    return d.negative ? u'-' + text : text;
}

} // namespace tempovane
