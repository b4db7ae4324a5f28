// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtMessageHandler>

#include <vector>

namespace app {

// Held around the making of the application objects. Qt ends a start that finds no
// display by aborting, after lines meant for developers; while a guard is held that
// start ends with one line saying what is missing and exit status 1 instead. Qt's other
// messages are held back and passed on when the guard ends.
class DisplayGuard {
public:
    explicit DisplayGuard(QString program);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    struct Held {
        QtMsgType type;
        QString category, file, function;
        int line;
        QString message;
    };
    QString program_;
    QtMessageHandler previous_;
    std::vector<Held> held_;
};

}  // namespace app
