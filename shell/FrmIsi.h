// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/frame/Page.h"

#include <memory>

namespace Ui {
class FrmIsi;
}

namespace shell {

// The table of contents, the hub of the courseware: chapter links to the lesson pages,
// the three demonstrations of the simulation and the test. Its creation starts the
// study clock that the test entry writes to the record.
class FrmIsi final : public Page {
    Q_OBJECT
public:
    explicit FrmIsi(Program& program);
    ~FrmIsi() override;

private:
    void Form_Load();
    void fitEntries();
    void retranslate() override;
    void ComPgUp_Click();
    void LabHal1_Click();
    void LabHal5_Click();
    void startDemonstration(std::int16_t n);
    void showPage(ui::WinId page);

    std::unique_ptr<Ui::FrmIsi> ui_;
    QString StudyTime;
    QSize boxSize_;  // the "I S I" box as the form draws it
};

}  // namespace shell
