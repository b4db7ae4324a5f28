#include "evaluation/FrmIsi6.h"

#include "shell/context/Program.h"
#include "ui/Fonts.h"
#include "ui/Platform.h"
#include "ui/WindowRegistry.h"
#include "ui_isi6.h"

namespace evaluation {

using ui::WinId;

namespace {

// What "&Ulang" closes, in this order.
constexpr WinId kTestWindows[] = {
    shell::win::FrmIsi5,   shell::win::FrmIsi51a, shell::win::FrmIsi51c, shell::win::FrmIsi51d, shell::win::FrmIsi51e,
    shell::win::FrmIsi51f, shell::win::FrmIsi51g, shell::win::FrmIsi51h, shell::win::FrmIsi51j, shell::win::FrmIsi51k,
    shell::win::FrmIsi51l, shell::win::FrmIsi51p, shell::win::FrmIsi51q,
};

}  // namespace

FrmIsi6::FrmIsi6(shell::Program& program)
    : Page(shell::win::FrmIsi6, program, {ui::designFont(QStringLiteral("MS Sans Serif"), 8.25), Qt::white}),
      ui_(std::make_unique<Ui::FrmIsi6>())
{
    ui_->setupUi(this);
    ui_->Text6->document()->setDocumentMargin(0);
    setCommandRow({ui_->ComExit, ui_->ComIsi, ui_->ComPrint}, ui_->ComPrint, ui_->ComExit);
    for (int i = 1; i <= model::kQuestionCount; ++i)
        Label1[i] = findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i));

    connect(ui_->ComIsi, &QPushButton::clicked, this, &FrmIsi6::ComIsi_Click);
}

FrmIsi6::~FrmIsi6() = default;

void FrmIsi6::showScore(const model::Score& score, const QString& testTime)
{
    for (int i = 1; i <= model::kQuestionCount; ++i) {
        const bool right = score.BetulSalah[i] == 1;
        Label1[i]->setText(right ? QStringLiteral("betul") : QStringLiteral("salah"));
        Label1[i]->setStyleSheet(right ? QStringLiteral("color: rgb(0, 0, 0); font: 8.25pt \"MS Sans Serif\";")
                                       : QStringLiteral("color: rgb(255, 0, 0); font: 8.25pt \"MS Sans Serif\";"));
    }
    ui_->Text1->setText(model::scoreText(score));
    ui_->Text3->setText(testTime);
    ui_->Text6->setPlainText(model::gradeMessage(score.NilaiTes));
}

void FrmIsi6::ComIsi_Click()
{
    // The next learner starts with an empty answer store and a study clock of their own.
    ui::WindowRegistry& windows = program().windows();
    for (WinId id : kTestWindows)
        windows.close(id);
    program().answers().clear();
    program().studyClock().start();
    windows.show(shell::win::FrmJudul);
}

}  // namespace evaluation
