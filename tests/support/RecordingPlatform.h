// SPDX-License-Identifier: GPL-3.0-or-later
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
    // A missing printer writes the real PDF file, as the desktop would.
    enum class Printer { Ready, Missing, Failing };
    ui::PrintOutcome printPage(const ui::PrintPage& page, const QString& jobName, const QString& pdfPath) override
    {
        switch (printer) {
        case Printer::Ready:
            printed.append(page.image);
            return {};
        case Printer::Missing:
            return ui::savePdfPage(page, jobName, pdfPath);
        case Printer::Failing:
            return {ui::PrintOutcome::Kind::PrinterFailed, printerName, {}};
        }
        return {};
    }
    QDateTime now() override { return clock; }
    QString savedLanguage() override { return language; }
    void saveLanguage(const QString& code) override { language = code; }

    int beeps = 0;
    QList<Message> messages;
    QList<QImage> printed;
    Printer printer = Printer::Ready;
    QString printerName = QStringLiteral("Lab-1");  // the one that fails
    QDateTime clock = QDateTime(QDate(2026, 12, 22), QTime(9, 0, 0));
    QString language;  // the user's remembered choice
};

}  // namespace testing
