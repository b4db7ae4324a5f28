// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BusWarmUp.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>

namespace app {

void warmSessionBus()
{
    // Only the X11 and Wayland platforms bridge to a screen reader over the session bus,
    // and not when the reader's bus is given outright.
    const QString platform = QGuiApplication::platformName();
    if ((platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        || qEnvironmentVariableIsSet("AT_SPI_BUS_ADDRESS"))
        return;
    // Qt keeps the one connection: the bridge's own request waits for this one to be
    // made, and then uses it.
    QPointer<QThread> thread = QThread::create([] { (void)QDBusConnection::sessionBus(); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Never left running past the end of the program.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, thread, [thread] {
        if (thread)
            thread->wait();
    });
    thread->start();
}

}  // namespace app
