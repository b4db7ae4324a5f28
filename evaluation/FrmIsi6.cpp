// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/FrmIsi6.h"

#include "evaluation/QuestionKeys.h"
#include "evaluation/WindowIds.h"
#include "shell/WindowIds.h"
#include "shell/context/Program.h"
#include "ui/Fonts.h"
#include "ui/Platform.h"
#include "ui/WindowRegistry.h"
#include "ui_isi6.h"

#include <algorithm>

namespace evaluation {

using ui::WinId;

namespace {

constexpr int kScoreBoxWidth = 39;
constexpr int kPercentLeft = 266;
constexpr int kGradeBoxWidth = 312;

}  // namespace

FrmIsi6::FrmIsi6(shell::Program& program)
    : Page(win::FrmIsi6, program, {ui::designFont(QStringLiteral("MS Sans Serif"), 8.25), Qt::white}),
      ui_(std::make_unique<Ui::FrmIsi6>())
{
    ui_->setupUi(this);
    ensurePolished();  // the style sheets' faces, before anything is measured
    ui_->Text6->document()->setDocumentMargin(0);
    fitCaptions();
    setCommandRow({ui_->ComExit, ui_->ComIsi, ui_->ComPrint}, ui_->ComPrint, ui_->ComExit);
    for (int i = 1; i <= model::kQuestionCount; ++i)
        Label1[i] = findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i));

    connect(ui_->ComIsi, &QPushButton::clicked, this, &FrmIsi6::ComIsi_Click);
}

FrmIsi6::~FrmIsi6() = default;

void FrmIsi6::fitCaptions()
{
    // The captions take the width their face needs, so none is cut off.
    for (QLabel* caption : {ui_->Label2, ui_->Label3, ui_->Label4, ui_->Label7})
        caption->adjustSize();
    for (QLineEdit* box : {ui_->Text2, ui_->Text5}) {
        // Captions: neither the focus nor typed keys reach them.
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(box->text()) + 4);
        box->adjustSize();
        box->setCursorPosition(0);
    }
}

void FrmIsi6::retranslate()
{
    ui_->retranslateUi(this);
    fitCaptions();
    if (shown_)
        showScore(shown_->score, shown_->testTime);
}

void FrmIsi6::showScore(const model::Score& score, const QString& testTime)
{
    shown_ = Shown{score, testTime};
    for (int i = 1; i <= model::kQuestionCount; ++i) {
        const bool right = score.BetulSalah[i] == 1;
        Label1[i]->setText(right ? tr("betul") : tr("salah"));
        Label1[i]->setStyleSheet(right ? QStringLiteral("color: rgb(0, 0, 0); font: 8.25pt \"MS Sans Serif\";")
                                       : QStringLiteral("color: rgb(255, 0, 0); font: 8.25pt \"MS Sans Serif\";"));
    }
    // A score such as 53.33334 is wider than the box was drawn for: the box grows with
    // it and the "%" moves along, so the learner reads the whole number.
    const QString scoreText = model::scoreText(score);
    ui_->Text1->ensurePolished();
    ui_->Text1->setText(scoreText);
    ui_->Text1->resize(std::max(kScoreBoxWidth, ui_->Text1->fontMetrics().horizontalAdvance(scoreText) + 4),
                       ui_->Text1->height());
    ui_->Label4->move(std::max(kPercentLeft, ui_->Text1->geometry().right() + 8), ui_->Label4->y());
    ui_->Text1->setCursorPosition(0);
    ui_->Text3->setText(testTime);
    ui_->Text6->setPlainText(model::gradeMessage(score.NilaiTes));
    // Every grade message on one line, clear of the caption under it.
    const int message = ui_->Text6->fontMetrics().horizontalAdvance(ui_->Text6->toPlainText()) + 8;
    ui_->Text6->resize(std::max(kGradeBoxWidth, message), ui_->Text6->fontMetrics().height() + 4);
    ui_->LabNama->setText(program().learner());
    ui_->LabNama->adjustSize();
}

void FrmIsi6::focusCommands()
{
    ui_->ComPrint->setFocus(Qt::OtherFocusReason);
}

void FrmIsi6::ComIsi_Click()
{
    // The next learner starts with an empty answer store and a study clock of their own;
    // this learner's block is complete, so another program may have the record now.
    program().record().close();
    ui::WindowRegistry& windows = program().windows();
    // "&Ulang" closes the test page, then the question pages.
    windows.close(win::FrmIsi5);
    for (WinId id : questionPages())
        windows.close(id);
    program().answers().clear();
    program().studyClock().start();
    windows.show(shell::win::FrmJudul);
}

}  // namespace evaluation
