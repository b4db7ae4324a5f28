// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/FrmIsi5.h"

#include "assets/Assets.h"

#include "evaluation/FrmIsi6.h"
#include "evaluation/QuestionKeys.h"
#include "evaluation/QuestionPages.h"
#include "evaluation/WindowIds.h"
#include "evaluation/model/Scoring.h"
#include "shell/context/Program.h"
#include "translations/Catalogues.h"
#include "ui/Fonts.h"
#include "ui/LinkLabel.h"
#include "ui/Platform.h"
#include "ui/TextFormat.h"
#include "ui/WindowRegistry.h"
#include "ui_isi5.h"

#include <algorithm>
#include <vector>

namespace evaluation {

using ui::WinId;

namespace {

void setGround(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
}

}  // namespace

FrmIsi5::FrmIsi5(shell::Program& program)
    : Page(win::FrmIsi5, program, {ui::designFont(QStringLiteral("MS Sans Serif"), 8.25), Qt::white}),
      ui_(std::make_unique<Ui::FrmIsi5>())
{
    ui_->setupUi(this);
    setCommandRow({ui_->ComPgUp, ui_->ComExit, ui_->ComPrint}, ui_->ComPrint, ui_->ComExit);
    paintOnceActivated();

    QFont link = ui::designFont(QStringLiteral("MS Sans Serif"), 9.75);
    link.setUnderline(true);
    for (int i = 0; i < 20; ++i) {
        LabKasus[i] = findChild<ui::LinkLabel*>(QStringLiteral("LabKasus_%1").arg(i));
        LabKasus[i]->setFont(link);
        LabKasus[i]->setAutoFillBackground(true);
        QPalette palette = LabKasus[i]->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        palette.setColor(QPalette::Window, Qt::white);
        LabKasus[i]->setPalette(palette);
        connect(LabKasus[i], &ui::LinkLabel::clicked, this, [this, i] { LabKasus_Click(i); });
    }

    fitQuestionLabels();
    showConstants(program.language().current() != QLatin1String(translations::kSourceLanguage));
    connect(ui_->ComPgUp, &QPushButton::clicked, this, &FrmIsi5::ComPgUp_Click);
    useReadingOrder();

    // The question pages are made while the learner reads the test page, in the order of
    // their questions, so a question's first click shows its page as fast as a second one.
    setWindowsAhead(pagesInQuestionOrder());

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &FrmIsi5::Timer1_Timer);
}

FrmIsi5::~FrmIsi5() = default;

void FrmIsi5::fitQuestionLabels()
{
    for (ui::LinkLabel* label : LabKasus)
        label->adjustSize();
}

void FrmIsi5::retranslate()
{
    ui_->retranslateUi(this);
    fitQuestionLabels();
    showConstants(true);
}

void FrmIsi5::showConstants(bool withPictures)
{
    // The constants' pictures have their words as descriptions; their names say which.
    ui_->Image1->setAccessibleName(tr("Muatan elementer"));
    ui_->Image2->setAccessibleName(tr("Massa elektron"));
    ui_->Image3->setAccessibleName(tr("Massa proton"));
    ui_->Image4->setAccessibleName(tr("Massa neutron"));
    if (!withPictures)
        return;
    // The pictures write their numbers the language's way (1,6 or 1.6).
    const QString language = program().language().current();
    const std::pair<QLabel*, const char*> pictures[] = {{ui_->Image1, "konstanta_e"},
                                                        {ui_->Image2, "konstanta_me"},
                                                        {ui_->Image3, "konstanta_mp"},
                                                        {ui_->Image4, "konstanta_mn"}};
    for (const auto& [label, name] : pictures)
        label->setPixmap(
            QPixmap(assets::forLanguage(QStringLiteral(":/assets/%1.svg").arg(QLatin1String(name)), language)));
}

void FrmIsi5::Form_Resize()
{
    Page::Form_Resize();
    // The clock stands on the button row's line, never below it: on a small screen the
    // title bar takes more of the design, and the page is shorter than drawn.
    constexpr int kClockTop = 424;
    constexpr int kCaptionTop = 427;
    const int row = ui_->ComPgUp->y();
    ui_->TimeDisp->move(ui_->TimeDisp->x(), std::min(kClockTop, row + 3));
    ui_->Label2->move(ui_->Label2->x(), std::min(kCaptionTop, row + 6));
}

void FrmIsi5::Form_Load()
{
    WaktuMulai = program().platform().now();
    Timer1.start();
}

std::int64_t FrmIsi5::elapsedSeconds()
{
    return WaktuMulai.secsTo(program().platform().now());
}

void FrmIsi5::Timer1_Timer()
{
    ui_->TimeDisp->setText(ui::clockText(elapsedSeconds()));
}

void FrmIsi5::LabKasus_Click(int index)
{
    for (int i = 0; i <= 15; ++i)
        setGround(*LabKasus[i], Qt::white);
    setGround(*LabKasus[index], QColor(0, 255, 255));
    if (index >= 0 && index <= 14)
        Kasus(index + 1);
}

void FrmIsi5::Kasus(int question)
{
    if (question <= 4) {
        showTrajectoryQuestion(question);
        return;
    }
    program().caseNumber().set(static_cast<std::int16_t>(question));
    auto* page = qobject_cast<QuestionPage*>(program().windows().windowToShow(pageOf(question)));
    page->move(QuestionPage::kPlace);
    page->showForCase();
}

void FrmIsi5::showTrajectoryQuestion(int question)
{
    auto* page = qobject_cast<FrmIsi51a*>(program().windows().windowToShow(win::FrmIsi51a));
    program().caseNumber().set(static_cast<std::int16_t>(question));
    page->move(QuestionPage::kPlace);
    page->showTrajectoryQuestion(question);
}

void FrmIsi5::ComPgUp_Click()
{
    const model::Score score = model::scoreOf(program().answers());
    const QString testTime = ui::clockText(elapsedSeconds());
    // The three result lines reach the record together or not at all; when they cannot,
    // the learner, told why, stays here with every answer and may score again.
    if (!program().record().write(this, model::recordLines(score, testTime)))
        return;
    ui::WindowRegistry& windows = program().windows();
    windows.wipe(id());
    auto* result = qobject_cast<FrmIsi6*>(windows.window(win::FrmIsi6));
    result->showScore(score, testTime);
    windows.show(win::FrmIsi6);
    result->focusCommands();
}

void FrmIsi5::ComPrint_Click()
{
    std::vector<QWidget*> open;
    for (WinId page : questionPages())
        if (QWidget* shown = windows().find(page))
            open.push_back(shown);
    program().print(this, open);
    // The click on "&Print" brought the test page to the front; the question goes back
    // on top of it.
    for (QWidget* page : open)
        if (page->isVisible())
            page->raise();
}

void FrmIsi5::ComExit_Click()
{
    program().record().close();
    Page::ComExit_Click();
}

}  // namespace evaluation
