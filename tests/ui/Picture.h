// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Surfaces written and read as rows of characters, one character a pixel, so that a
// failing test shows the picture it got next to the one it wanted.

#include "ui/Surface.h"

#include <QHash>
#include <QStringList>

namespace picture {

using Legend = QHash<QChar, QRgb>;

inline ui::Surface surfaceFrom(const QStringList& rows, const Legend& legend)
{
    const int h = static_cast<int>(rows.size());
    const int w = h == 0 ? 0 : static_cast<int>(rows.front().size());
    ui::Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.setPixel(x, y, legend.value(rows[y][x], qRgb(1, 2, 3)));
    return s;
}

// Colours not in the legend come out as '?'.
inline QStringList rowsOf(const ui::Surface& s, const Legend& legend)
{
    QHash<QRgb, QChar> names;
    for (auto it = legend.cbegin(); it != legend.cend(); ++it)
        names.insert(it.value() | 0xFF000000u, it.key());
    QStringList rows;
    for (int y = 0; y < s.height(); ++y) {
        QString line;
        for (int x = 0; x < s.width(); ++x)
            line += names.value(s.pixel(x, y), QLatin1Char('?'));
        rows << line;
    }
    return rows;
}

inline QByteArray describe(const QStringList& actual, const QStringList& expected)
{
    return ("\n   got:\n      " + actual.join(QStringLiteral("\n      ")) + "\n  want:\n      "
            + expected.join(QStringLiteral("\n      ")))
        .toUtf8();
}

}  // namespace picture

// Compares the whole surface with the expected rows and prints both on a mismatch.
#define COMPARE_PICTURE(surface, legend, expected)                                                                     \
    do {                                                                                                               \
        const QStringList actual_ = picture::rowsOf((surface), (legend));                                              \
        const QStringList expected_ = (expected);                                                                      \
        QVERIFY2(actual_ == expected_, picture::describe(actual_, expected_).constData());                             \
    } while (false)
