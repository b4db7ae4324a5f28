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
    WinId::FrmIsi5,   WinId::FrmIsi51a, WinId::FrmIsi51c, WinId::FrmIsi51d, WinId::FrmIsi51e,
    WinId::FrmIsi51f, WinId::FrmIsi51g, WinId::FrmIsi51h, WinId::FrmIsi51j, WinId::FrmIsi51k,
    WinId::FrmIsi51l, WinId::FrmIsi51p, WinId::FrmIsi51q,
};

}  // namespace

FrmIsi6::FrmIsi6(shell::Program& program)
    : PagedWindow(WinId::FrmIsi6, program.windows()), program_(program), ui_(std::make_unique<Ui::FrmIsi6>())
{
    ui_->setupUi(this);
    setFont(ui::designFont(QStringLiteral("MS Sans Serif"), 8.25));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    ui_->Text6->document()->setDocumentMargin(0);
    setButtonRow({ui_->ComExit, ui_->ComIsi, ui_->ComPrint});
    for (int i = 1; i <= model::kQuestionCount; ++i)
        Label1[i] = findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i));

    connect(ui_->ComIsi, &QPushButton::clicked, this, &FrmIsi6::ComIsi_Click);
    connect(ui_->ComPrint, &QPushButton::clicked, this, &FrmIsi6::ComPrint_Click);
    connect(ui_->ComExit, &QPushButton::clicked, this, &FrmIsi6::ComExit_Click);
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
    ui::WindowRegistry& windows = program_.windows();
    for (WinId id : kTestWindows)
        windows.close(id);
    program_.answers().clear();
    program_.studyStart = program_.platform().now();
    windows.show(WinId::FrmJudul);
}

}  // namespace evaluation
