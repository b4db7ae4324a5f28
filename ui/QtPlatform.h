// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Platform.h"

namespace ui {

// The desktop: QApplication's beep, QMessageBox, the default QPrinter (a PDF file when
// there is none), the system clock, the user's settings (QSettings).
class QtPlatform final : public Platform {
public:
    void beep() override;
    void messageBox(QWidget* parent, Icon icon, const QString& title, const QString& text) override;
    PrintOutcome printPage(const PrintPage& page, const QString& jobName, const QString& pdfPath) override;
    QDateTime now() override;
    QString savedLanguage() override;
    void saveLanguage(const QString& code) override;
};

}  // namespace ui
