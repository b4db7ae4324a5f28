// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesignScale.h"

#include "app/X11Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace app {

qreal designScaleFor(QSize available)
{
    const qreal factor = std::min(available.width() / 640.0, available.height() / 480.0);
    return std::max(factor, 1.0);
}

void scaleDesignToScreen(int& argc, char** argv)
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    qreal factor = 1;
    if (const std::optional<QSize> available = x11AvailableSize(argc, argv)) {
        factor = designScaleFor(*available);
    } else {
        // Elsewhere the screen is known only to an application; this one lives just long
        // enough to ask. It takes Qt's options (-platform ...) out of the arguments it
        // gets, so it gets a copy: the real application still needs them.
        int probeArgc = argc;
        std::vector<char*> probeArgv(argv, argv + argc + 1);
        QGuiApplication probe(probeArgc, probeArgv.data());
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            factor = designScaleFor(screen->availableGeometry().size());
    }
    if (factor > 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 6));
}

}  // namespace app
