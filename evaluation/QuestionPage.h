// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluation/model/AnswerClick.h"
#include "ui/FormLook.h"
#include "ui/Window.h"

#include <QLabel>

#include <array>
#include <cstdint>

namespace shell {
class Program;
}

namespace evaluation {

class FigureBox;

// What sets one question page apart from the others: its size, its background, how its
// labels make up the options and what its figure shows.
struct QuestionPageTable {
    QSize size;
    bool whiteBackground = true;  // else the system's window colour
    model::AnswerTable answers;
    // Sets up the figure `Picture1` once the form is, before the options are laid out.
    void (*figure)(FigureBox&) = nullptr;
};

// A question page: a small window without a title bar, shown by the test page over
// itself. It answers for the question the test page prepared last when it showed the
// page. A click on an option part records the answer at once, marks the option green,
// warns when an earlier answer is changed and beeps when the answer is wrong; a click
// on the page's background hides the page.
class QuestionPage : public ui::Window {
    Q_OBJECT
public:
    // Outer top-left corner of every question page on the screen.
    static constexpr QPoint kPlace{80, 74};

    int SoalHalaman() const { return SoalHalaman_; }
    // The test page shows the page for the question it prepared last (the case number);
    // already visible or not, the page answers for that question from now on.
    void showForCase();

protected:
    QuestionPage(ui::WinId id, shell::Program& program, const QuestionPageTable& table);

    // Call once the form is set up: styles and connects the option labels and lays the
    // second and third parts against the parts they belong to; a page mapped before its
    // controls were made then shows them.
    void setUpOptions();
    // Sizes the option labels to their captions and lays the second and third parts
    // against their main parts; again whenever a caption changes.
    void fitOptions();
    // The form's texts have been set again in a new language.
    virtual void textsTranslated();

    shell::Program& program() { return program_; }
    QLabel* LabOP(int index) const;
    void setMarked(int index, bool marked);
    void clearMarks();

    void LabOP_Click(int index);
    void ImgOp_Click(int index);
    virtual void Form_Click();
    void escapePressed() override;

    void Form_Paint() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void answer(int index, model::ClickSource source);
    void placeParts();
    bool onBackground(QMouseEvent* event) const;

    shell::Program& program_;
    QuestionPageTable table_;
    model::PageMemory memory_;
    std::array<QLabel*, 16> labOP_{};
    std::int16_t SoalHalaman_ = 0;
    bool pressed_ = false;
};

// A page built from its Designer form.
template <class Form> class FormQuestionPage : public QuestionPage {
public:
    FormQuestionPage(ui::WinId id, shell::Program& program, const QuestionPageTable& table)
        : QuestionPage(id, program, table)
    {
        form_.setupUi(this);
        ui::applyFormLooks(*this);
        setUpOptions();
    }

protected:
    Form& form() { return form_; }
    void retranslate() override
    {
        form_.retranslateUi(this);
        textsTranslated();
    }

private:
    Form form_;
};

}  // namespace evaluation
