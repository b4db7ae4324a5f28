// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace testing {

// The first pixel inside `inside` (device pixels) where `shown` differs from `expected`,
// said as "(x, y): expected, shown colour", or an empty string when none does.
inline QString firstDifference(const QImage& expected, const QImage& shown, const QRect& inside,
                               const QString& shownAs = QStringLiteral("shown"))
{
    if (shown.isNull())
        return QStringLiteral("no picture");
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (expected.pixel(x, y) != shown.pixel(x, y))
                return QStringLiteral("(%1, %2): %3, %4 %5")
                    .arg(x)
                    .arg(y)
                    .arg(expected.pixel(x, y), 8, 16)
                    .arg(shownAs)
                    .arg(shown.pixel(x, y), 8, 16);
    return {};
}

}  // namespace testing
