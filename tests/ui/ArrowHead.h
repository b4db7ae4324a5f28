// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An arrow's head as the screen shows it, in device pixels: whole, even and mirrored.

#include <QImage>
#include <QString>

#include <vector>

namespace picture {

// What is wrong with the head of the arrow of `colour` whose tip is near `tip` and
// whose shaft runs from it in the direction `back` ((1, 0), (0, -1), ...), looked at
// `reach` pixels round the tip; empty when nothing is. The shaft must be `shaftWidth`
// pixels across wherever the head leaves it alone, the head mirror-symmetric about
// the shaft's middle, the pixels of the colour there one piece (the head meets the
// shaft), and each barb as many pixels across at every step of it but its two ends.
inline QString arrowHeadFault(const QImage& image, QRgb colour, QPoint tip, QPoint back, int reach, int shaftWidth)
{
    const QPoint across(back.y() != 0 ? 1 : 0, back.x() != 0 ? 1 : 0);
    const int n = 2 * reach + 1;
    // m[u][v]: u along the shaft from the tip (0 .. 2 reach), v across it.
    const auto at = [&](int u, int v) { return tip + back * (u - reach) + across * (v - reach); };
    std::vector<std::vector<bool>> m(n, std::vector<bool>(n));
    for (int u = 0; u < n; ++u)
        for (int v = 0; v < n; ++v) {
            const QPoint p = at(u, v);
            m[u][v] = image.rect().contains(p) && (image.pixel(p) & 0xFFFFFF) == (colour & 0xFFFFFF);
        }
    const auto where = [&](int u, int v) {
        const QPoint p = at(u, v);
        return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
    };
    // The shaft, far enough back.
    int first = -1, width = 0;
    for (int u = 2 * reach - 2; u < n; ++u) {
        int f = -1, w = 0;
        for (int v = 0; v < n; ++v)
            if (m[u][v]) {
                if (f < 0)
                    f = v;
                else if (!m[u][v - 1])
                    return QStringLiteral("the shaft is two pieces at ") + where(u, v);
                ++w;
            }
        if (w != shaftWidth)
            return QStringLiteral("the shaft is %1 pixels across, not %2, at ").arg(w).arg(shaftWidth) + where(u, f);
        if (first >= 0 && f != first)
            return QStringLiteral("the shaft steps at ") + where(u, f);
        first = f;
        width = w;
    }
    const int mirror = 2 * first + width - 1;  // v + v' of mirrored pixels
    for (int u = 0; u < n; ++u)
        for (int v = 0; v < n; ++v) {
            const int w = mirror - v;
            if (w >= 0 && w < n && m[u][v] != m[u][w])
                return QStringLiteral("not mirrored about the shaft: ") + where(u, v) + QStringLiteral(" and ")
                    + where(u, w);
        }
    // One piece, from the shaft's far end.
    std::vector<std::vector<bool>> seen(n, std::vector<bool>(n));
    std::vector<QPoint> todo{{n - 1, first}};
    seen[n - 1][first] = true;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        for (int du = -1; du <= 1; ++du)
            for (int dv = -1; dv <= 1; ++dv) {
                const int u = p.x() + du, v = p.y() + dv;
                if (u >= 0 && u < n && v >= 0 && v < n && m[u][v] && !seen[u][v]) {
                    seen[u][v] = true;
                    todo.push_back({u, v});
                }
            }
    }
    for (int u = 0; u < n; ++u)
        for (int v = 0; v < n; ++v)
            if (m[u][v] && !seen[u][v])
                return QStringLiteral("a piece apart from the shaft at ") + where(u, v);
    // One barb (the side before the shaft): its pixels at each step clear of the shaft,
    // along the shaft and across it; one of the two must be even.
    const auto even = [&](bool alongShaft) -> QString {
        std::vector<int> runs;
        const int steps = alongShaft ? n : first;
        for (int s = 0; s < steps; ++s) {
            int count = 0;
            bool touches = false;
            for (int t = 0; t < (alongShaft ? first : n); ++t) {
                const bool on = alongShaft ? m[s][t] : m[t][s];
                count += on;
                touches = touches || (on && alongShaft && t == first - 1);
            }
            if (count > 0 && !touches)
                runs.push_back(count);
        }
        for (std::size_t i = 2; i + 1 < runs.size(); ++i)
            if (runs[i] != runs[1])
                return QStringLiteral("a barb %1 pixels across at one step and %2 at another")
                    .arg(runs[1])
                    .arg(runs[i]);
        return {};
    };
    const QString alongFault = even(true);
    const QString acrossFault = even(false);
    return alongFault.isEmpty() || acrossFault.isEmpty() ? QString() : alongFault;
}

}  // namespace picture
