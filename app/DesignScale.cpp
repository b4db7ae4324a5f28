// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesignScale.h"

#include "app/X11Screen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace app {

DesignScale designScaleFor(QSizeF available, std::optional<qreal> user)
{
    const qreal fit = std::min(available.width() / 640.0, available.height() / 480.0);
    if (fit <= 0)
        return {user.value_or(1.0), false};
    if (user && *user > 0 && *user <= fit)
        return {*user, false};
    return {fit, user.has_value()};
}

namespace {

std::optional<qreal> userFactor()
{
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? std::optional<qreal>(factor) : std::nullopt;
}

// The available area in the screen's own device-independent pixels, with the desktop's
// scale (Xft.dpi, QT_SCREEN_SCALE_FACTORS) but without the user's factor.
QSizeF availableArea(int& argc, char** argv)
{
    if (const std::optional<QSize> available = x11AvailableSize(argc, argv))
        return *available;
    // Elsewhere the screen is known only to an application; this one lives just long
    // enough to ask. It takes Qt's options (-platform ...) out of the arguments it gets,
    // so it gets a copy: the real application still needs them.
    const QByteArray user = qgetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCALE_FACTOR");
    QSizeF area;
    {
        int probeArgc = argc;
        std::vector<char*> probeArgv(argv, argv + argc + 1);
        QGuiApplication probe(probeArgc, probeArgv.data());
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry().size();
    }
    if (!user.isNull())
        qputenv("QT_SCALE_FACTOR", user);
    return area;
}

}  // namespace

void scaleDesignToScreen(int& argc, char** argv)
{
    const std::optional<qreal> user = userFactor();
    const DesignScale scale = designScaleFor(availableArea(argc, argv), user);
    if (scale.reduced)
        std::fprintf(stderr,
                     "%s\n",
                     qPrintable(QCoreApplication::translate(
                                    "app", "QT_SCALE_FACTOR=%1 tidak dapat dipakai pada layar ini; dipakai %2.")
                                    .arg(*user)
                                    .arg(scale.factor, 0, 'g', 4)));
    // Cut, not rounded, so the scaled design is never a pixel larger than the screen.
    const qreal factor = std::floor(scale.factor * 1e5) / 1e5;
    if (user ? scale.reduced : factor != 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 6));
}

}  // namespace app
