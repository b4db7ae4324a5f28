// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayGuard.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

DisplayGuard* current = nullptr;

// The line for a start without a display, from the environment Qt reads.
QString noDisplayLine(const QString& program)
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    QString screen;
    if (!platform.isEmpty() && platform != QLatin1String("xcb"))
        //: %1 the Qt platform asked for, e.g. wayland
        screen = QCoreApplication::translate("app::DisplayGuard", "layar %1").arg(platform);
    else if (const QString display = qEnvironmentVariable("DISPLAY"); !display.isEmpty())
        //: %1 the X display, e.g. :0
        screen = QCoreApplication::translate("app::DisplayGuard", "layar X %1").arg(display);
    else
        screen = QCoreApplication::translate("app::DisplayGuard", "layar (DISPLAY tidak diatur)");
    //: %1 the program's name, %2 the screen tried
    return QCoreApplication::translate("app::DisplayGuard",
                                       "%1: tidak dapat membuka %2; program ini perlu desktop grafis.")
        .arg(program, screen);
}

}  // namespace

DisplayGuard::DisplayGuard(QString program) : program_(std::move(program))
{
    current = this;
    previous_ = qInstallMessageHandler(&DisplayGuard::handle);
}

DisplayGuard::~DisplayGuard()
{
    qInstallMessageHandler(previous_);
    current = nullptr;
    for (const Held& h : held_) {
        const QByteArray category = h.category.toUtf8(), file = h.file.toUtf8(), function = h.function.toUtf8();
        const QMessageLogContext context(file.constData(), h.line, function.constData(), category.constData());
        qt_message_output(h.type, context, h.message);
    }
}

void DisplayGuard::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        // Qt gives up making the application only when no platform could be opened.
        std::fprintf(stderr, "%s\n", qPrintable(noDisplayLine(current->program_)));
        std::fflush(stderr);
        std::_Exit(1);
    }
    current->held_.push_back({type,
                              QString::fromUtf8(context.category),
                              QString::fromUtf8(context.file),
                              QString::fromUtf8(context.function),
                              context.line,
                              message});
}

}  // namespace app
