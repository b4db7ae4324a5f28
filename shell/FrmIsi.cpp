// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FrmIsi.h"

#include "evaluation/WindowIds.h"
#include "lessons/PageSequence.h"
#include "lessons/WindowIds.h"
#include "shell/WindowIds.h"
#include "shell/answers/RecordWords.h"
#include "shell/context/Program.h"
#include "sim/WindowIds.h"
#include "ui/Fonts.h"
#include "ui/Platform.h"
#include "ui/TextFormat.h"
#include "ui_isi.h"

#include <algorithm>

namespace shell {

FrmIsi::FrmIsi(Program& program)
    : Page(win::FrmIsi, program, {QFont(QStringLiteral("Courier"), 12, QFont::Bold)}),
      ui_(std::make_unique<Ui::FrmIsi>())
{
    ui_->setupUi(this);
    for (QPushButton* button : {ui_->ComPgUp, ui_->ComExit, ui_->ComPrint})
        button->setFont(ui::designFont(QStringLiteral("MS Sans Serif"), 8.25));

    setCommandRow({ui_->ComPgUp, ui_->ComExit, ui_->ComPrint}, ui_->ComPrint, ui_->ComExit);
    connect(ui_->ComPgUp, &QPushButton::clicked, this, &FrmIsi::ComPgUp_Click);

    connect(ui_->LabHal1, &ui::LinkLabel::clicked, this, &FrmIsi::LabHal1_Click);
    connect(ui_->LabHal2, &ui::LinkLabel::clicked, this, [this] { showPage(lessons::win::FrmIsi1); });
    connect(ui_->LabHal3, &ui::LinkLabel::clicked, this, [this] { showPage(lessons::win::FrmIsi2); });
    connect(ui_->LabHal31, &ui::LinkLabel::clicked, this, [this] { showPage(lessons::win::FrmIsi2); });
    connect(ui_->LabHal4, &ui::LinkLabel::clicked, this, [this] { showPage(lessons::win::FrmIsi3); });
    connect(ui_->LabHal5, &ui::LinkLabel::clicked, this, &FrmIsi::LabHal5_Click);
    connect(ui_->Label10, &ui::LinkLabel::clicked, this, [this] { startDemonstration(1); });
    connect(ui_->Label11, &ui::LinkLabel::clicked, this, [this] { startDemonstration(2); });
    connect(ui_->Label12, &ui::LinkLabel::clicked, this, [this] { startDemonstration(3); });
    fitEntries();  // as the entries are once they take the focus
    setWindowsAhead({lessons::win::FrmPend,
                     lessons::win::FrmIsi1,
                     lessons::win::FrmIsi2,
                     lessons::win::FrmIsi3,
                     evaluation::win::FrmIsi5});
    useReadingOrder();
    Form_Load();
}

FrmIsi::~FrmIsi() = default;

void FrmIsi::fitEntries()
{
    // Every entry sizes itself to its text; the "I S I" box keeps its design place and
    // grows to the right and down only as far as its caption needs.
    for (QLabel* label : findChildren<QLabel*>())
        if (label != ui_->Label3)
            label->adjustSize();
    QLabel* box = ui_->Label3;
    if (!boxSize_.isValid())
        boxSize_ = box->size();
    box->ensurePolished();
    box->resize(boxSize_.expandedTo(box->sizeHint()));
}

void FrmIsi::retranslate()
{
    ui_->retranslateUi(this);
    fitEntries();
}

void FrmIsi::Form_Load()
{
    // Unless the title has started it already, on its first paint.
    if (!program().studyClock().started().isValid())
        program().studyClock().start();
}

void FrmIsi::ComPgUp_Click()
{
    windows().wipe(id());
    lessons::setIntroductionParagraphsVisible(windows(), true);
    windows().show(lessons::win::FrmPend);
}

void FrmIsi::LabHal1_Click()
{
    lessons::setIntroductionParagraphsVisible(windows(), true);
    showPage(lessons::win::FrmPend);
}

void FrmIsi::showPage(ui::WinId page)
{
    windows().show(page);
}

void FrmIsi::LabHal5_Click()
{
    StudyTime = ui::clockText(program().studyClock().elapsedSeconds());
    // Without its study time the block is not whole: the learner, told why, stays here
    // and presses "Evaluasi" again once the record can be written.
    if (!program().record().write(this, QLatin1String(record::kStudyTime) + StudyTime))
        return;
    windows().turnTo(evaluation::win::FrmIsi5, [this] {
        lessons::closeLessonWindows(windows());
        windows().close(lessons::win::FrmIsi3);
    });
}

void FrmIsi::startDemonstration(std::int16_t n)
{
    program().caseNumber().set(n);
    windows().close(sim::win::FrmProg);
    windows().show(sim::win::FrmProg);
}

}  // namespace shell
