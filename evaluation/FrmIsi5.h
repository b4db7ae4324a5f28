// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/frame/Page.h"

#include <QDateTime>
#include <QTimer>

#include <array>
#include <cstdint>
#include <memory>

namespace Ui {
class FrmIsi5;
}
namespace ui {
class LinkLabel;
}

namespace evaluation {

// The test page: the question labels, the running test clock, the physical constants,
// and the scoring command that ends the attempt.
class FrmIsi5 final : public shell::Page {
    Q_OBJECT
public:
    explicit FrmIsi5(shell::Program& program);
    ~FrmIsi5() override;

private:
    // The test clock starts when the page is open, not when it is made ahead.
    void opened() override { Form_Load(); }
    void Form_Load();
    void fitQuestionLabels();
    // The constants' names, and their pictures when `withPictures` (the form has the Indonesian ones).
    void showConstants(bool withPictures);
    void retranslate() override;
    void Form_Resize() override;
    void Timer1_Timer();
    void LabKasus_Click(int index);
    void ComPgUp_Click();
    void ComExit_Click() override;
    // The page is printed with the question page open over it.
    void ComPrint_Click() override;

    void Kasus(int question);
    void showTrajectoryQuestion(int question);
    std::int64_t elapsedSeconds();

    std::unique_ptr<Ui::FrmIsi5> ui_;
    std::array<ui::LinkLabel*, 20> LabKasus{};
    QTimer Timer1{this};
    QDateTime WaktuMulai;
};

}  // namespace evaluation
