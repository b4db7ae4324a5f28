#pragma once

#include "ui/Platform.h"

#include <QList>

namespace testing {

// Records what the learner would have seen or heard, answers message boxes at once,
// and keeps a clock that a test moves by hand.
class RecordingPlatform final : public ui::Platform {
public:
    struct Message {
        Icon icon;
        QString title;
        QString text;
    };

    void beep() override { ++beeps; }
    void messageBox(QWidget*, Icon icon, const QString& title, const QString& text) override
    {
        messages.append({icon, title, text});
    }
    ui::PrintOutcome printImage(const QImage& image, const QString&) override
    {
        if (printer.kind == ui::PrintOutcome::Kind::Printed)
            printed.append(image);
        return printer;
    }
    QDateTime now() override { return clock; }

    int beeps = 0;
    QList<Message> messages;
    QList<QImage> printed;
    ui::PrintOutcome printer;  // what the next printout does: printed by default
    QDateTime clock = QDateTime(QDate(2026, 12, 22), QTime(9, 0, 0));
};

}  // namespace testing
