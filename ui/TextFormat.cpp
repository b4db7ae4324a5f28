// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextFormat.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace ui {

namespace {

// std::to_chars is used rather than printf or QLocale: it never takes a decimal comma
// from the user's locale, and its general format with a precision is exactly %.*G.
template <typename T> QString floatingText(T value, int precision)
{
    if (std::isnan(value))
        return QStringLiteral(" NaN");
    char buffer[64];
    buffer[0] = value < 0 ? '-' : ' ';  // false for -0, which reads " 0"
    const T magnitude = std::fabs(value);
    if (std::isinf(magnitude))
        return QLatin1String(buffer, 1) + QStringLiteral("Inf");
    const auto result = std::to_chars(buffer + 1, std::end(buffer), magnitude, std::chars_format::general, precision);
    for (char* p = buffer + 1; p != result.ptr; ++p)
        if (*p == 'e')
            *p = 'E';
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

}  // namespace

QString numberText(float value)
{
    return floatingText(value, 7);
}

QString numberText(double value)
{
    return floatingText(value, 15);
}

QString numberText(long long value)
{
    QString text = QString::number(value);
    if (value >= 0)
        text.prepend(QLatin1Char(' '));
    return text;
}

QString recordNumberText(long long value)
{
    return numberText(value) + QLatin1Char(' ');
}

QString clockText(std::int64_t seconds)
{
    if (seconds < 0)
        seconds = 0;
    const QLatin1Char zero('0');
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, zero)
        .arg(seconds / 60 % 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}

}  // namespace ui
