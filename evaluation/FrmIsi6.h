// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluation/model/Scoring.h"
#include "shell/frame/Page.h"

#include <QLabel>

#include <array>
#include <memory>
#include <optional>

namespace Ui {
class FrmIsi6;
}

namespace evaluation {

// The result page: score, test time, grade message and the right/wrong list, with the
// restart for the next learner.
class FrmIsi6 final : public shell::Page {
    Q_OBJECT
public:
    explicit FrmIsi6(shell::Program& program);
    ~FrmIsi6() override;

    // Fills the page with one scoring's results.
    // The keyboard goes on from the first command of the row.
    void focusCommands();
    void showScore(const model::Score& score, const QString& testTime);

private:
    void ComIsi_Click();
    void fitCaptions();
    void retranslate() override;

    struct Shown {
        model::Score score;
        QString testTime;
    };

    std::unique_ptr<Ui::FrmIsi6> ui_;
    std::array<QLabel*, model::kQuestionCount + 1> Label1{};
    std::optional<Shown> shown_;  // shown again in a new language
};

}  // namespace evaluation
