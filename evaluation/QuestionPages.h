// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluation/QuestionPage.h"
#include "ui_isi51a.h"
#include "ui_isi51k.h"

#include <QString>

namespace evaluation {

// The trajectory page: one figure and one set of options for questions 1 to 4, which
// the test page sets up anew for each of them.
class FrmIsi51a final : public FormQuestionPage<Ui::FrmIsi51a> {
    Q_OBJECT
public:
    enum class Arrow { Ex, Ey, Bz, vx, vy, vz };

    explicit FrmIsi51a(shell::Program& program);

    void setArrowVisible(Arrow arrow, bool visible);
    void showCharge(int index);  // PicMuatan(index) shown, the other hidden
    // The legend under the figure and the captions of options 4 and 1, as the table of
    // set-ups writes them (marked with QT_TRANSLATE_NOOP in this class's context); the
    // page shows them in the program's language, now and after every change of it.
    void setTexts(const char* legend, const char* option4, const char* option1);
    using QuestionPage::clearMarks;
    using QuestionPage::setMarked;

private:
    void textsTranslated() override;
    void showTexts();

    const char* legend_ = nullptr;
    const char* option4_ = nullptr;
    const char* option1_ = nullptr;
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
