// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessons/LessonPage.h"
#include "lessons/PageSequence.h"
#include "ui_isi1.h"
#include "ui_isi2.h"
#include "ui_isi3.h"
#include "ui_pend.h"

namespace lessons {

// Page 1, the introduction. Its four paragraphs are hidden whenever the page is left
// by its own buttons and shown again by whatever leads back to it.
class FrmPend final : public LessonPage<Ui::FrmPend>, public IntroductionPage {
public:
    FrmPend(shell::Program& program);
    void setParagraphsVisible(bool visible) override;

private:
    void Form_Resize() override;
    void retranslate() override;
    void placeClosingWords();

    void ComPgUp_Click() override;
    void ComPgDn_Click() override;
    void ComIsi_Click() override;
};

// Page 2: motion of a charge in a magnetic field.
class FrmIsi1 final : public LessonPage<Ui::FrmIsi1> {
public:
    FrmIsi1(shell::Program& program);

private:
    void ComPgUp_Click() override;
    void ComPgDn_Click() override;
    void ComIsi_Click() override;
};

// Page 3: motion in an electric field, and in both fields.
class FrmIsi2 final : public LessonPage<Ui::FrmIsi2> {
public:
    FrmIsi2(shell::Program& program);

private:
    void ComPgUp_Click() override;
    void ComPgDn_Click() override;
    void ComIsi_Click() override;
};

// Page 4, the conclusion; its forward button starts the test.
class FrmIsi3 final : public LessonPage<Ui::FrmIsi3> {
public:
    FrmIsi3(shell::Program& program);

private:
    void ComPgUp_Click() override;
    void ComPgDn_Click() override;
    void ComIsi_Click() override;
};

}  // namespace lessons
