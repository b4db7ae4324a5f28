// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/QuestionPages.h"

#include "evaluation/FigureBox.h"
#include "evaluation/PathPicture.h"
#include "evaluation/QuestionKeys.h"
#include "evaluation/TrajectorySetups.h"
#include "evaluation/WindowIds.h"
#include "shell/context/Program.h"
#include "ui/LinkLabel.h"
#include "ui/Retranslate.h"
#include "ui/WindowRegistry.h"
#include "ui_isi51c.h"
#include "ui_isi51d.h"
#include "ui_isi51e.h"
#include "ui_isi51f.h"
#include "ui_isi51g.h"
#include "ui_isi51h.h"
#include "ui_isi51j.h"
#include "ui_isi51l.h"
#include "ui_isi51p.h"
#include "ui_isi51q.h"

#include <QCoreApplication>
#include <QPaintEvent>

#include <future>

namespace evaluation {

using ui::WinId;
using Memory = model::AnswerTable::Memory;

namespace {

using ui::FigureBlock;
using ui::FigureLine;

// A question's lines end square.
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr ui::FigurePen kThinBlack{kBlack, 1, Qt::SquareCap};
constexpr ui::FigurePen kThinBlue{qRgb(0, 0, 255), 1, Qt::SquareCap};
constexpr ui::FigurePen kThickBlue{qRgb(0, 0, 255), 2, Qt::SquareCap};
constexpr ui::FigurePen kThickGreen{qRgb(0, 128, 0), 2, Qt::SquareCap};
constexpr ui::FigurePen kThinRed{qRgb(255, 0, 0), 1, Qt::SquareCap};

// Ten labels: each option a main part and an exponent or denominator; the memory keeps
// the option number.
QuestionPageTable tenLabels(QSize size, WinId page)
{
    return {size, true, {1, 10, 2, Memory::Option, keysOn(page)}};
}

// ---- FrmIsi51a ----

// clang-format off
constexpr FigureLine kTrajectoryLines[] = {
    {"Line1", 96, 152, 256, 152, kThinBlack},
    {"Line2", 96, 152, 96, 32, kThinBlack},
    {"Line3", 96, 152, 32, 200, kThinBlack},
    {"Line4", 96, 152, 96, 104, kThickBlue},
    {"Line5", 96, 104, 104, 112, kThickBlue},
    {"Line6", 96, 104, 88, 112, kThickBlue},
    {"Line7", 96, 152, 144, 152, kThickBlue},
    {"Line8", 144, 152, 136, 160, kThickBlue},
    {"Line9", 144, 152, 136, 144, kThickBlue},
    {"Line13", 95, 152, 64, 175, kThickGreen},
    {"Line14", 64, 176, 72, 176, kThickGreen},
    {"Line15", 64, 176, 64, 168, kThickGreen},
    {"Line16", 169, 77, 201, 77, kThinRed},
    {"Line17", 200, 77, 192, 85, kThinRed},
    {"Line18", 200, 77, 192, 69, kThinRed},
    {"Line19", 164, 72, 164, 40, kThinRed},
    {"Line20", 164, 40, 172, 48, kThinRed},
    {"Line21", 164, 40, 156, 48, kThinRed},
    {"Line22", 159, 79, 144, 88, kThinRed},
    {"Line23", 144, 88, 152, 88, kThinRed},
    {"Line24", 144, 88, 144, 80, kThinRed},
};
// clang-format on

struct ArrowParts {
    const char* lines[3];
    const char* label;
};
// Indexed by FrmIsi51a::Arrow.
// clang-format off
constexpr ArrowParts kArrowParts[] = {
    {{"Line7", "Line8", "Line9"}, "Label3"},
    {{"Line4", "Line5", "Line6"}, "Label11"},
    {{"Line13", "Line14", "Line15"}, "Label1"},
    {{"Line16", "Line17", "Line18"}, "Label9"},
    {{"Line19", "Line20", "Line21"}, "Label8"},
    {{"Line22", "Line23", "Line24"}, "Label10"},
};
// clang-format on

// ---- FrmIsi51k ----

// clang-format off
constexpr FigureLine kCrossedFieldsLines[] = {
    {"Line1", 110, 72, 222, 72, kThinBlack},
    {"Line2", 110, 72, 110, 8, kThinBlack},
    {"Line3", 110, 72, 46, 120, kThinBlack},
    {"Line7", 110, 72, 158, 72, kThickBlue},
    {"Line8", 158, 72, 150, 80, kThickBlue},
    {"Line9", 158, 72, 150, 64, kThickBlue},
    {"Line13", 110, 72, 79, 95, kThickGreen},
    {"Line14", 79, 96, 87, 96, kThickGreen},
    {"Line15", 79, 96, 79, 88, kThickGreen},
};
// clang-format on

// ---- FrmIsi51f ----

constexpr FigureBlock kPlates[] = {{14, 40, 100, 5, kBlack}, {14, 95, 100, 5, kBlack}};

// clang-format off
constexpr FigureLine kPlatesLines[] = {
    // The electron's parabola, from midway between the plates to the end of the plate.
    {"Path1", 10, 70, 30, 69, kThinBlue},
    {"Path2", 30, 69, 50, 66, kThinBlue},
    {"Path3", 50, 66, 70, 61, kThinBlue},
    {"Path4", 70, 61, 90, 54, kThinBlue},
    {"Path5", 90, 54, 114, 45, kThinBlue},
    // Dimensions.
    {"Dim1", 14, 106, 114, 106, kThinBlack},
    {"Dim2", 14, 103, 14, 109, kThinBlack},
    {"Dim3", 114, 103, 114, 109, kThinBlack},
    {"Dim4", 124, 42, 124, 98, kThinBlack},
    {"Dim5", 121, 42, 127, 42, kThinBlack},
    {"Dim6", 121, 98, 127, 98, kThinBlack},
};
// clang-format on

// ---- FrmIsi51j ----

// clang-format off
constexpr FigureLine kStraightOnLines[] = {
    {"Line1", 70, 100, 196, 100, kThinBlack},
    {"Line2", 70, 100, 70, 6, kThinBlack},
    {"Line3", 70, 100, 20, 137, kThinBlack},
    {"Line4", 70, 100, 70, 55, kThickBlue},
    {"Line5", 70, 55, 78, 63, kThickBlue},
    {"Line6", 70, 55, 62, 63, kThickBlue},
    {"Line13", 70, 100, 39, 123, kThickGreen},
    {"Line14", 39, 124, 47, 124, kThickGreen},
    {"Line15", 39, 124, 39, 116, kThickGreen},
    {"Line16", 116, 100, 146, 100, kThinRed},
    {"Line17", 146, 100, 138, 108, kThinRed},
    {"Line18", 146, 100, 138, 92, kThinRed},
};
// clang-format on

// A question's figure, named and described for a screen reader.
void describeFigure(FigureBox& box, const char* description)
{
    ui::keepTranslated(box, [&box, description] {
        box.setAccessibleName(QCoreApplication::translate("evaluation::QuestionPage", "Gambar soal"));
        box.setAccessibleDescription(QCoreApplication::translate("evaluation::QuestionPages", description));
    });
}

// The page's labels of rich text (a question's words with exponents or subscripts) lay
// their documents out as the page is shown, so their first paint is their only one.
template <class Page> Page* withTextLaidOutWhenShown(Page* page)
{
    for (QLabel* label : page->template findChildren<QLabel*>())
        if (ui::showsRichText(*label))
            ui::layOutWhenShown(*label);
    return page;
}

template <class Form>
void addPage(shell::Program& program, WinId id, QuestionPageTable table, void (*figure)(FigureBox&) = nullptr)
{
    table.figure = figure;
    program.windows().add(id, [&program, id, table] {
        auto* page = new FormQuestionPage<Form>(id, program, table);
        // Under the question's text: a face with deeper letters than the design's lets
        // the last line reach the figure's blank top.
        if (auto* box = page->template findChild<FigureBox*>(QStringLiteral("Picture1")))
            box->lower();
        return withTextLaidOutWhenShown(page);
    });
}

// A question's path picture at the box's size and density, drawn on another thread.
void drawPathPicture(FigureBox& box, QuestionFigure figure)
{
    box.setPicture(std::async(std::launch::async, [figure, size = box.size(), density = box.devicePixelRatioF()] {
        return questionPathPicture(figure, size, density);
    }));
}

// A label's picture drawn on another thread: the label takes it when it is first
// painted, or when asked to take it.
class PictureAhead final : public QObject {
public:
    PictureAhead(QLabel& label, std::future<QImage> picture) : QObject(&label), picture_(std::move(picture))
    {
        setObjectName(kName);
        label.installEventFilter(this);
    }
    static constexpr const char* kName = "evaluation_pictureAhead";
    static void takeNow(QLabel& label)
    {
        if (auto* ahead = label.findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
            static_cast<PictureAhead*>(ahead)->take();
    }
    void take()
    {
        if (!picture_.valid())
            return;
        auto* label = static_cast<QLabel*>(parent());
        label->removeEventFilter(this);
        label->setPixmap(QPixmap::fromImage(picture_.get()));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The paint goes on with the picture. The label asks for a repaint as it takes it,
        // posted since it is painting: needless when this paint covers the whole label.
        if (event->type() == QEvent::Paint) {
            take();
            auto* label = static_cast<QLabel*>(parent());
            if ((QRegion(label->rect()) - static_cast<QPaintEvent*>(event)->region()).isEmpty())
                QCoreApplication::removePostedEvents(label, QEvent::UpdateLater);
        }
        return false;
    }

private:
    std::future<QImage> picture_;
};

// FrmIsi51k's five option pictures, each run on a thread of its own from the moment the
// form is set up.
void drawChoicePictures(FigureBox& box)
{
    QWidget* page = box.window();
    for (int i = 0; i < 5; ++i)
        if (auto* picture = page->findChild<QLabel*>(QStringLiteral("ImgOp_%1").arg(i + 1)))
            new PictureAhead(
                *picture,
                std::async(std::launch::async, [i, size = picture->size(), density = page->devicePixelRatioF()] {
                    return questionPathPicture(crossedFieldsChoices()[i], size, {}, density);
                }));
}

}  // namespace

FrmIsi51a::FrmIsi51a(shell::Program& program)
    : FormQuestionPage(win::FrmIsi51a, program,
                       {{505, 210}, false, {0, 5, 1, Memory::ClickedPart, keysOn(win::FrmIsi51a)}})
{
    form().Picture1->setLines(kTrajectoryLines);
    describeFigure(*form().Picture1,
                   QT_TRANSLATE_NOOP("evaluation::QuestionPages",
                                     "Sumbu x, y, z dengan anak panah medan dan kecepatan awal muatan"));
}

void FrmIsi51a::setArrowVisible(Arrow which, bool visible)
{
    const ArrowParts& parts = kArrowParts[static_cast<int>(which)];
    for (const char* line : parts.lines)
        form().Picture1->setLineVisible(QLatin1String(line), visible);
    if (auto* label = findChild<QLabel*>(QLatin1String(parts.label)))
        label->setVisible(visible);
}

void FrmIsi51a::showCharge(int index)
{
    form().PicMuatan_0->setVisible(index == 0);
    form().PicMuatan_1->setVisible(index == 1);
}

void FrmIsi51a::showTrajectoryQuestion(int question)
{
    const TrajectorySetup& setup = kTrajectorySetups[question - 1];
    for (auto arrow : {Arrow::Ex, Arrow::Ey, Arrow::Bz, Arrow::vx, Arrow::vy, Arrow::vz})
        setArrowVisible(arrow, false);
    for (int i = 0; i < setup.arrowCount; ++i)
        setArrowVisible(setup.arrows[i], true);
    showCharge(setup.charge);
    // The four questions share the page, so it shows the answer of this one.
    clearMarks();
    const shell::AnswerStore& answers = program().answers();
    if (answers.SoalDijawab(question))
        setMarked(answers.PilihanSoal(question), true);
    setup_ = &setup;
    showTexts();
    showForCase();
}

void FrmIsi51a::showTexts()
{
    if (!setup_)
        return;
    form().Text2->setText(tr(setup_->legend));
    for (const auto& [option, caption] : {std::pair{4, setup_->option4}, std::pair{1, setup_->option1}})
        if (QLabel* label = LabOP(option); label && caption) {
            label->setText(tr(caption));
            ui::fitToText(*label);
        }
}

void FrmIsi51a::textsTranslated()
{
    showTexts();
    QuestionPage::textsTranslated();
}

FrmIsi51k::FrmIsi51k(shell::Program& program)
    : FormQuestionPage(win::FrmIsi51k, program,
                       {{526, 365}, false, {1, 5, 1, Memory::ClickedPart, keysOn(win::FrmIsi51k)}, drawChoicePictures})
{
    form().Picture1->setLines(kCrossedFieldsLines);
    describeFigure(*form().Picture1,
                   QT_TRANSLATE_NOOP("evaluation::QuestionPages",
                                     "Muatan positif di titik asal, medan listrik Ex dan medan magnet Bz"));
    QLabel* pictures[] = {form().ImgOp_1, form().ImgOp_2, form().ImgOp_3, form().ImgOp_4, form().ImgOp_5};
    for (int i = 0; i < 5; ++i) {
        QLabel* picture = pictures[i];
        ui::keepTranslated(*picture, [picture, i] { picture->setAccessibleName(tr("Pilihan gambar %1").arg(i + 1)); });
        // Made to go on screen at once, the page paints the rest while the runs go on.
        if (!registry().isMakingToShow(id()))
            PictureAhead::takeNow(*picture);
    }
}

void registerQuestionPages(shell::Program& program)
{
    auto& windows = program.windows();
    windows.add(win::FrmIsi51a, [&program] { return withTextLaidOutWhenShown(new FrmIsi51a(program)); });
    windows.add(win::FrmIsi51k, [&program] { return withTextLaidOutWhenShown(new FrmIsi51k(program)); });
    addPage<Ui::FrmIsi51c>(program, win::FrmIsi51c, tenLabels({505, 184}, win::FrmIsi51c), [](FigureBox& box) {
        drawPathPicture(box, QuestionFigure::Circle);
        describeFigure(box,
                       QT_TRANSLATE_NOOP("evaluation::QuestionPages",
                                         "Lintasan lingkaran muatan q berjari-jari R di dalam medan magnet B"));
    });
    addPage<Ui::FrmIsi51d>(program, win::FrmIsi51d, tenLabels({505, 195}, win::FrmIsi51d));
    // The electron from rest reaches v = 2d / t = 2,67 x 10^6 m/s: the second option.
    addPage<Ui::FrmIsi51e>(program, win::FrmIsi51e, tenLabels({505, 218}, win::FrmIsi51e));
    addPage<Ui::FrmIsi51f>(program, win::FrmIsi51f, tenLabels({497, 282}, win::FrmIsi51f), [](FigureBox& box) {
        box.setBlocks(kPlates);
        box.setLines(kPlatesLines);
        describeFigure(box,
                       QT_TRANSLATE_NOOP("evaluation::QuestionPages",
                                         "Elektron melintas di tengah-tengah antara dua pelat sejajar"));
    });
    addPage<Ui::FrmIsi51g>(program, win::FrmIsi51g, tenLabels({505, 194}, win::FrmIsi51g));
    addPage<Ui::FrmIsi51h>(program, win::FrmIsi51h, tenLabels({505, 194}, win::FrmIsi51h));
    addPage<Ui::FrmIsi51j>(program, win::FrmIsi51j, tenLabels({505, 232}, win::FrmIsi51j), [](FigureBox& box) {
        box.setLines(kStraightOnLines);
        describeFigure(box,
                       QT_TRANSLATE_NOOP("evaluation::QuestionPages",
                                         "Muatan positif bergerak sepanjang sumbu x di dalam medan Ey dan Bz"));
    });
    addPage<Ui::FrmIsi51l>(
        program, win::FrmIsi51l, {{526, 217}, false, {1, 5, 1, Memory::ClickedPart, keysOn(win::FrmIsi51l)}});
    addPage<Ui::FrmIsi51p>(program, win::FrmIsi51p, tenLabels({505, 206}, win::FrmIsi51p), [](FigureBox& box) {
        drawPathPicture(box, QuestionFigure::Parabola);
        describeFigure(
            box, QT_TRANSLATE_NOOP("evaluation::QuestionPages", "Lintasan parabola partikel di dalam medan listrik E"));
    });
    addPage<Ui::FrmIsi51q>(
        program,
        win::FrmIsi51q,
        {{505, 206}, true, {1, 15, 3, Memory::ClickedPart, keysOn(win::FrmIsi51q)}},
        [](FigureBox& box) {
            drawPathPicture(box, QuestionFigure::Helix);
            describeFigure(box,
                           QT_TRANSLATE_NOOP("evaluation::QuestionPages",
                                             "Lintasan heliks partikel di dalam medan magnet B searah sumbu z"));
        });
}

}  // namespace evaluation
