// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluation/QuestionPage.h"
#include "ui_isi51a.h"
#include "ui_isi51k.h"

#include <QString>

namespace evaluation {

struct TrajectorySetup;

// The trajectory page: one figure and one set of options for questions 1 to 4, which
// the test page sets up anew for each of them.
class FrmIsi51a final : public FormQuestionPage<Ui::FrmIsi51a> {
    Q_OBJECT
public:
    enum class Arrow { Ex, Ey, Bz, vx, vy, vz };

    explicit FrmIsi51a(shell::Program& program);

    // Questions 1 to 4 share the page: it takes the question's set-up (arrows, charge,
    // legend, option captions) and its answer so far, then shows itself for the case.
    void showTrajectoryQuestion(int question);

private:
    void setArrowVisible(Arrow arrow, bool visible);
    void showCharge(int index);  // PicMuatan(index) shown, the other hidden
    void textsTranslated() override;
    // The legend and the captions of options 4 and 1 of the question shown, as its
    // set-up writes them (QT_TRANSLATE_NOOP in this class's context), in the program's
    // language of the moment.
    void showTexts();

    const TrajectorySetup* setup_ = nullptr;
};

// Question 5: five path pictures, each standing for an option together with its
// caption below it.
class FrmIsi51k final : public FormQuestionPage<Ui::FrmIsi51k> {
    Q_OBJECT
public:
    explicit FrmIsi51k(shell::Program& program);
};

// Registers the twelve question pages.
void registerQuestionPages(shell::Program& program);

}  // namespace evaluation
