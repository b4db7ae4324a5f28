#include "shell/FrmIsi.h"

#include "shell/context/Program.h"
#include "ui/Fonts.h"
#include "ui/Platform.h"
#include "ui/TextFormat.h"
#include "ui_isi.h"

namespace shell {

using ui::WinId;

FrmIsi::FrmIsi(Program& program)
    : PagedWindow(WinId::FrmIsi, program.windows()), program_(program), ui_(std::make_unique<Ui::FrmIsi>())
{
    ui_->setupUi(this);
    setFont(QFont(QStringLiteral("Courier"), 12, QFont::Bold));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Every entry sizes itself to its text; only the "I S I" box keeps its design size.
    for (QLabel* label : findChildren<QLabel*>())
        if (label != ui_->Label3)
            label->adjustSize();
    for (QPushButton* button : {ui_->ComPgUp, ui_->ComExit, ui_->ComPrint})
        button->setFont(ui::designFont(QStringLiteral("MS Sans Serif"), 8.25));

    setButtonRow({ui_->ComPgUp, ui_->ComExit, ui_->ComPrint});
    connect(ui_->ComPgUp, &QPushButton::clicked, this, &FrmIsi::ComPgUp_Click);
    connect(ui_->ComPrint, &QPushButton::clicked, this, &FrmIsi::ComPrint_Click);
    connect(ui_->ComExit, &QPushButton::clicked, this, &FrmIsi::ComExit_Click);

    connect(ui_->LabHal1, &ui::LinkLabel::clicked, this, &FrmIsi::LabHal1_Click);
    connect(ui_->LabHal2, &ui::LinkLabel::clicked, this, [this] { showPage(WinId::FrmIsi1); });
    connect(ui_->LabHal3, &ui::LinkLabel::clicked, this, [this] { showPage(WinId::FrmIsi2); });
    connect(ui_->LabHal31, &ui::LinkLabel::clicked, this, [this] { showPage(WinId::FrmIsi2); });
    connect(ui_->LabHal4, &ui::LinkLabel::clicked, this, [this] { showPage(WinId::FrmIsi3); });
    connect(ui_->LabHal5, &ui::LinkLabel::clicked, this, &FrmIsi::LabHal5_Click);
    connect(ui_->Label10, &ui::LinkLabel::clicked, this, [this] { startDemonstration(1); });
    connect(ui_->Label11, &ui::LinkLabel::clicked, this, [this] { startDemonstration(2); });
    connect(ui_->Label12, &ui::LinkLabel::clicked, this, [this] { startDemonstration(3); });
    Form_Load();
}

FrmIsi::~FrmIsi() = default;

void FrmIsi::Form_Load()
{
    program_.studyStart = program_.platform().now();
}

void FrmIsi::ComPgUp_Click()
{
    auto& windows = program_.windows();
    windows.wipe(WinId::FrmIsi);
    windows.setControlsVisible(WinId::FrmPend, ui::kPendParagraphs, true);
    windows.show(WinId::FrmPend);
}

void FrmIsi::LabHal1_Click()
{
    program_.windows().setControlsVisible(WinId::FrmPend, ui::kPendParagraphs, true);
    showPage(WinId::FrmPend);
}

void FrmIsi::showPage(WinId page)
{
    program_.windows().show(page);
}

void FrmIsi::LabHal5_Click()
{
    auto& windows = program_.windows();
    for (WinId lesson : ui::kLessonWindowsClosedByTest)
        windows.close(lesson);
    windows.close(WinId::FrmIsi3);
    StudyTime = ui::clockText(program_.studyStart.secsTo(program_.platform().now()));
    program_.writeRecord(this, QStringLiteral("waktu belajar : ") + StudyTime);
    windows.show(WinId::FrmIsi5);
}

void FrmIsi::startDemonstration(std::int16_t n)
{
    program_.noKasus = n;
    program_.windows().close(WinId::FrmProg);
    program_.windows().show(WinId::FrmProg);
}

}  // namespace shell
