// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/FrmProg.h"

#include "shell/context/Program.h"
#include "sim/RunFiles.h"
#include "sim/WindowIds.h"
#include "sim/draw/ChargePictures.h"
#include "ui/Fonts.h"
#include "ui/Platform.h"
#include "ui/SliderReading.h"
#include "ui_program.h"

#include <QAbstractItemView>
#include <QDir>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace sim {

using model::Slider;

namespace {

const QColor kLightGrey(192, 192, 192);  // the form's palette too

// The design's fonts, which a form cannot hold: sizes in fractions of a point, the face
// that stands in for the design name. The window's own first.
struct DesignFont {
    const char* control;
    const char* family;
    qreal points;
    bool bold;
};
// clang-format off
constexpr DesignFont kDesignFonts[] = {
    {"FrmProg", "MS Sans Serif", 8.25, false},
    {"LabelBz", "MS Sans Serif", 9.75, true},
    {"Label7", "MS Serif", 6, false},
};
// clang-format on

void applyDesignFonts(QWidget& window)
{
    for (const DesignFont& f : kDesignFonts) {
        QWidget* control = window.objectName() == QLatin1String(f.control)
            ? &window
            : window.findChild<QWidget*>(QLatin1String(f.control));
        control->setFont(ui::designFont(QString::fromLatin1(f.family), f.points, f.bold));
    }
}

// The pictures the simulation draws for the charge, its shadow, sprite and mask, at the
// screen's density.
void showChargePictures(Ui::FrmProg& form, qreal density)
{
    const ChargePictures& pics = ChargePictures::get();
    form.PicCharge_0->setPixmap(ChargePictures::shown(pics.charge[0], density));
    form.PicCharge_1->setPixmap(ChargePictures::shown(pics.charge[1], density));
    form.PicShadow_0->setPixmap(ChargePictures::shown(pics.shadow[0], density));
    form.PicShadow_1->setPixmap(ChargePictures::shown(pics.shadow[1], density));
    form.PicSprite_0->setPixmap(ChargePictures::shown(pics.sprite[0], density));
    form.PicSprite_1->setPixmap(ChargePictures::shown(pics.sprite[1], density));
    form.PicMask_0->setPixmap(ChargePictures::shown(pics.mask[0], density));
    form.PicMask_1->setPixmap(ChargePictures::shown(pics.mask[1], density));
}

SceneControls sceneControls(Ui::FrmProg& form)
{
    SceneControls sc;
    sc.axes = {form.LineX, form.LineY, form.LineZ, form.LineXn, form.LineYn, form.LineZn};
    sc.axisLabels = {form.LabAxisX, form.LabAxisY, form.LabAxisZ};
    sc.e = {{{form.Line7, form.Line8, form.Line9},
             {form.Line4, form.Line5, form.Line6},
             {form.Line10, form.Line11, form.Line12}}};
    sc.bz = {form.Line13, form.Line15, form.Line14};
    sc.v = {{{form.Line16, form.Line17, form.Line18},
             {form.Line19, form.Line20, form.Line21},
             {form.Line22, form.Line24, form.Line23}}};
    sc.charge = {form.PicCharge_0, form.PicCharge_1};
    sc.shadow = {form.PicShadow_0, form.PicShadow_1};
    return sc;
}

// A value label as wide as the widest value its slider can show, so none is cut; the
// slider gives up the room on its left and keeps its right end. The design's width
// stays the least.
template <class Text> void fitValueLabel(QLabel& label, QScrollBar& slider, Text text)
{
    label.ensurePolished();
    const char* const designWidth = "designWidth";
    if (!label.property(designWidth).isValid())
        label.setProperty(designWidth, label.width());
    const QFontMetrics metrics = label.fontMetrics();
    int widest = 0;
    for (int v = slider.minimum(); v <= slider.maximum(); ++v)
        widest = std::max(widest, metrics.horizontalAdvance(text(v)));
    // A framed label sets its text in from the frame by half an "x" unless told otherwise.
    const int indent = label.indent() >= 0 ? label.indent()
        : label.frameWidth() > 0           ? metrics.horizontalAdvance(QLatin1Char('x')) / 2
                                           : 0;
    const QMargins margins = label.contentsMargins();
    const int width = std::max(label.property(designWidth).toInt(),
                               widest + indent + margins.left() + margins.right() + 2 * label.margin() + 1);
    label.resize(width, label.height());
    const int right = slider.geometry().right();
    const int left = std::max(slider.x(), label.geometry().right());
    slider.setGeometry(left, slider.y(), right - left + 1, slider.height());
}

int px(double v)
{
    return static_cast<int>(std::lround(v));
}

// A circle with its radius drawn in: the switch of the quantities view.
QIcon measureIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 160), 2.5));
    p.drawEllipse(QRectF(4, 4, 24, 24));
    p.setPen(QPen(QColor(0, 128, 0), 2.5));
    p.drawLine(QPointF(16, 16), QPointF(26, 10));
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(13.5, 13.5, 5, 5));
    return QIcon(pixmap);
}

}  // namespace

FrmProg::FrmProg(shell::Program& program)
    : ui::Window(win::FrmProg, program.windows()),
      program_(program),
      ui_(std::make_unique<Ui::FrmProg>()),
      run_(model::AreaSize{537, 305})
{
    // The form holds the look (palette, the groups' filled grounds, the charges' cursor,
    // the sliders' keyboard); the fonts come from their table, the accessible texts from
    // nameControls, which a change of language runs again.
    ui_->setupUi(this);
    setObjectName(QStringLiteral("FrmProg"));
    // The design size is the client area; the window stays sizable.
    resize(552, 372);
    applyDesignFonts(*this);
    collectControlArrays();
    fitToText();
    showChargePictures(*ui_, devicePixelRatioF());
    ui_->ComboPath->view()->setAccessibleName(ui_->ComboPath->accessibleName());
    nameControls();

    sceneLayout_ = std::make_unique<SceneLayout>(sceneControls(*ui_));
    panel_ = std::make_unique<ParameterPanel>(PanelControls{ui_->FramePar1,
                                                            ui_->FrameBz,
                                                            ui_->FrameE,
                                                            ui_->FramePos,
                                                            ui_->FrameVel,
                                                            ui_->ComReset,
                                                            ui_->ComClose,
                                                            ui_->LabelBz});
    for (QLabel* charge : PicCharge)
        charge->installEventFilter(this);

    ui_->DrawBg->setSource(&scene_, QPoint(8, 8));
    ui_->DrawBg->setAcceptedFormat(QLatin1String(ChargeMimeType));
    // A drop on the panel ends the drag without effect instead of reaching the area.
    ui_->FramePar1->setAcceptDrops(true);
    ui_->FramePar1->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(ui_->LabelBz),
                       static_cast<QWidget*>(ui_->LabelEx),
                       static_cast<QWidget*>(ui_->LabelEy),
                       static_cast<QWidget*>(ui_->LabelEz),
                       static_cast<QWidget*>(ui_->FrameE),
                       static_cast<QWidget*>(ui_->LabValEx),
                       static_cast<QWidget*>(ui_->LabValEy),
                       static_cast<QWidget*>(ui_->LabValEz)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

    // The quantities view over the drawing area and its switch in the free corner left
    // of the command row.
    besaran_ = new QuantitiesView(ui_->DrawBg);
    ComBesaran = new QToolButton(this);
    ComBesaran->setObjectName(QStringLiteral("ComBesaran"));
    ComBesaran->setCheckable(true);
    ComBesaran->setIcon(measureIcon());
    ComBesaran->setIconSize(QSize(16, 16));
    ComBesaran->setFocusPolicy(Qt::StrongFocus);
    ComBesaran->setShortcut(QKeySequence(Qt::ALT | Qt::Key_B));
    nameBesaran();
    ComBesaran->resize(20, 20);

    Timer1 = new RunLoop(this);
    Timer1->delay = [this] { return DelayCount; };
    Timer1->pass = [this] { return runPass(); };
    Timer1->passesDone = [this] { repaintChanged(); };
    // Only the charge of a tick's last pass is ever shown: the passes before it move it
    // unseen, and it is drawn once after them.
    run_.painter().sprite().setUnseen(true);
    Timer1->passesRan = [this] { run_.painter().sprite().settle(); };

    connect(ui_->ComPanel, &QPushButton::clicked, this, &FrmProg::ComPanel_Click);
    connect(ui_->ComClose, &QPushButton::clicked, this, &FrmProg::ComClose_Click);
    connect(ui_->ComReset, &QPushButton::clicked, this, &FrmProg::ComReset_Click);
    connect(ui_->DrawBg, &ui::SurfaceView::clicked, this, &FrmProg::DrawBg_Click);
    connect(ui_->DrawBg, &ui::SurfaceView::dropped, this, &FrmProg::DrawBg_DragDrop);
    connect(ui_->ComDemo, &QPushButton::clicked, this, &FrmProg::ComDemo_Click);
    connect(ui_->ComCls, &QPushButton::clicked, this, &FrmProg::ComCls_Click);
    connect(ui_->ComPrint, &QPushButton::clicked, this, &FrmProg::ComPrint_Click);
    connect(ui_->ComExit, &QPushButton::clicked, this, &FrmProg::ComExit_Click);
    connect(ui_->HScrollDel, &QScrollBar::valueChanged, this, &FrmProg::HScrollDel_Change);
    connect(ComBesaran, &QToolButton::toggled, this, &FrmProg::ComBesaran_Click);
    connect(besaran_->saveButton(), &QPushButton::clicked, this, &FrmProg::ComSimpan_Click);
    for (int i = 0; i < 2; ++i)
        connect(OpPosNeg[i], &QRadioButton::clicked, this, [this, i] { OpPosNeg_Click(i); });
    wireSliders();
    // The view follows every slider and the charge option, after their own handlers.
    for (QScrollBar* bar : findChildren<QScrollBar*>())
        if (bar->objectName().startsWith(QLatin1String("HScroll")))
            connect(bar, &QScrollBar::valueChanged, this, &FrmProg::refreshBesaran);
    for (QRadioButton* option : OpPosNeg)
        connect(option, &QRadioButton::clicked, this, &FrmProg::refreshBesaran);
    readControls();

    Form_Load();
    // The pending first resize lays out the scene when the window is shown.
}

void FrmProg::collectControlArrays()
{
    PicCharge = {ui_->PicCharge_0, ui_->PicCharge_1};
    PicShadow = {ui_->PicShadow_0, ui_->PicShadow_1};
    OpPosNeg = {ui_->OpPosNeg_0, ui_->OpPosNeg_1};
    HScrollE = {ui_->HScrollEx, ui_->HScrollEy, ui_->HScrollEz};
    HScrollv = {ui_->HScrollvx, ui_->HScrollvy, ui_->HScrollvz};
    LabValE = {ui_->LabValEx, ui_->LabValEy, ui_->LabValEz};
    LabValv = {ui_->LabValvx, ui_->LabValvy, ui_->LabValvz};
    LabelE = {ui_->LabelEx, ui_->LabelEy, ui_->LabelEz};
    HScrollPos = {ui_->HScrollX, ui_->HScrollY, ui_->HScrollZ};
    LabValPos = {ui_->LabValX, ui_->LabValY, ui_->LabValZ};
}

void FrmProg::fitToText()
{
    // Caption labels of the E and position groups, and the axis labels, fit their text.
    for (QLabel* l : captionLabels())
        l->adjustSize();
    const auto field = [](int v) { return ParameterPanel::fieldText(model::fieldFromSlider(v)); };
    const auto velocity = [](int v) { return ParameterPanel::velocityText(model::velocityFromSlider(v)); };
    fitValueLabel(*ui_->LabValBz, *ui_->HScrollBz, field);
    for (int k = 0; k < 3; ++k) {
        fitValueLabel(*LabValE[k], *HScrollE[k], field);
        fitValueLabel(*LabValv[k], *HScrollv[k], velocity);
    }
}

void FrmProg::nameControls()
{
    // The panel's groups by what they set.
    ui_->FrameBz->setAccessibleName(tr("Medan magnet"));
    ui_->FrameE->setAccessibleName(tr("Medan listrik"));
    ui_->FramePos->setAccessibleName(tr("Posisi awal"));
    ui_->FrameVel->setAccessibleName(tr("Kecepatan awal"));
    const QString described[2] = {tr("Partikel bermuatan positif; seret untuk memindahkannya"),
                                  tr("Partikel bermuatan negatif; seret untuk memindahkannya")};
    for (int k = 0; k < 2; ++k) {
        PicCharge[k]->setAccessibleDescription(described[k]);
        PicShadow[k]->setAccessibleDescription(tr("Bayangan partikel pada bidang xy"));
    }
    ui_->PicSprite_0->setAccessibleName(tr("Partikel positif"));
    ui_->PicSprite_1->setAccessibleName(tr("Partikel negatif"));
    ui_->PicMask_0->setAccessibleName(tr("Bentuk partikel positif"));
    ui_->PicMask_1->setAccessibleName(tr("Bentuk partikel negatif"));
    PicShadow[0]->setAccessibleName(tr("Bayangan partikel positif"));
    PicShadow[1]->setAccessibleName(tr("Bayangan partikel negatif"));
    ui_->PicSprite_0->setAccessibleDescription(tr("Gambar partikel positif yang bergerak"));
    ui_->PicSprite_1->setAccessibleDescription(tr("Gambar partikel negatif yang bergerak"));
    ui_->PicMask_0->setAccessibleDescription(tr("Bentuk partikel positif"));
    ui_->PicMask_1->setAccessibleDescription(tr("Bentuk partikel negatif"));
}

void FrmProg::retranslate()
{
    ui_->retranslateUi(this);
    nameControls();
    ui_->ComboPath->setItemText(0, tr("Dotted"));
    ui_->ComboPath->setItemText(1, tr("Shading"));
    ui_->ComboPath->view()->setAccessibleName(ui_->ComboPath->accessibleName());
    if (demoCaption_)
        ui_->ComDemo->setText(tr(demoCaption_));
    for (QLabel* l : captionLabels())
        l->adjustSize();
    nameBesaran();
    besaran_->setTexts();
    refreshBesaran();
}

void FrmProg::nameBesaran()
{
    ComBesaran->setAccessibleName(tr("Besaran"));
    ComBesaran->setToolTip(tr("Besaran: jari-jari, periode, ulir dan drift lintasan (Alt+B)"));
}

void FrmProg::setDemoCaption(const char* caption)
{
    demoCaption_ = caption;
    ui_->ComDemo->setText(tr(caption));
}

FrmProg::~FrmProg()
{
    // No pass may run on a window that is going away.
    Timer1->stop();
}

void FrmProg::readControls()
{
    // Sliders read as the learner reads them, each labelled by its caption.
    auto field = [](int position) { return static_cast<double>(model::fieldFromSlider(position)); };
    auto velocity = [](int position) { return model::velocityFromSlider(position); };
    auto place = [](int position) { return static_cast<double>(position); };
    ui::readSliderAs(*ui_->HScrollBz, ui_->LabelBz, field);
    QLabel* const velocityCaptions[] = {ui_->Labelvx, ui_->Labelvy, ui_->Labelvz};
    for (int k = 0; k < 3; ++k) {
        ui::readSliderAs(*HScrollE[k], LabelE[k], field);
        ui::readSliderAs(*HScrollv[k], velocityCaptions[k], velocity);
    }
    ui::readSliderAs(*ui_->HScrollX, ui_->LabelX, place);
    ui::readSliderAs(*ui_->HScrollY, ui_->LabelY, place);
    ui::readSliderAs(*ui_->HScrollZ, ui_->LabelZ, place);
    // The delay as the time between two passes.
    ui::readSliderAs(
        *ui_->HScrollDel,
        nullptr,
        [](int position) {
            const double ms = std::chrono::duration<double, std::milli>(RunLoop::passInterval(position)).count();
            return std::round(ms * 10) / 10;
        },
        tr("ms"));

    // Tab from left to right along the bottom row; the panel's controls come right after
    // "&Panel", which opens them.
    const std::vector<QWidget*> order = {
        ui_->OpPosNeg_0, ui_->OpPosNeg_1, ui_->HScrollDel, ui_->ComboPath, ui_->ComPanel, ui_->HScrollBz,
        ui_->HScrollEx,  ui_->HScrollEy,  ui_->HScrollEz,  ui_->HScrollX,  ui_->HScrollY, ui_->HScrollZ,
        ui_->HScrollvx,  ui_->HScrollvy,  ui_->HScrollvz,  ui_->ComReset,  ui_->ComClose, ui_->ComDemo,
        ui_->ComCls,     ui_->ComPrint,   ui_->ComExit};
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The quantities switch stands left of the row: it closes the round, just before the
    // row begins again, and the view it opens follows it.
    setTabOrder(order.back(), ComBesaran);
    setTabOrder(ComBesaran, besaran_->saveButton());
}

void FrmProg::wireSliders()
{
    connect(ui_->HScrollBz, &QScrollBar::valueChanged, this, &FrmProg::HScrollBz_Change);
    for (int k = 1; k <= 3; ++k) {
        connect(HScrollE[k - 1], &QScrollBar::valueChanged, this, [this, k] { HScrollE_Change(k); });
        connect(HScrollv[k - 1], &QScrollBar::valueChanged, this, [this, k] { HScrollv_Change(k); });
    }
    // The x slider tells a finished change (arrow, trough, release of the thumb) from the
    // thumb being dragged: only the first may warn about the panel.
    QScrollBar* x = ui_->HScrollX;
    connect(x, &QScrollBar::valueChanged, this, [this, x] {
        if (x->isSliderDown())
            HScrollPos_Change(1);
        else
            HScrollX_Change();
    });
    connect(x, &QScrollBar::sliderPressed, this, [this, x] { xAtPress_ = x->value(); });
    connect(x, &QScrollBar::sliderReleased, this, [this, x] {
        if (x->value() != xAtPress_)
            HScrollX_Change();
    });
    for (int k = 2; k <= 3; ++k)
        connect(HScrollPos[k - 1], &QScrollBar::valueChanged, this, [this, k] { HScrollPos_Change(k); });
    connect(ui_->ComboPath, &QComboBox::currentIndexChanged, this, &FrmProg::ComboPath_Click);
}

std::array<QLabel*, 10> FrmProg::captionLabels() const
{
    // Caption labels of the E and position groups, and the axis labels, fit their text.
    return {ui_->LabelBz,
            ui_->LabelEx,
            ui_->LabelEy,
            ui_->LabelEz,
            ui_->LabelX,
            ui_->LabelY,
            ui_->LabelZ,
            ui_->LabAxisX,
            ui_->LabAxisY,
            ui_->LabAxisZ};
}

QSize FrmProg::areaSize() const
{
    return ui_->DrawBg->size();
}

// ---- loading and layout -------------------------------------------------------------

void FrmProg::Form_Load()
{
    {
        const QSignalBlocker quiet(ui_->ComboPath);
        ui_->ComboPath->addItem(tr("Dotted"));
        ui_->ComboPath->addItem(tr("Shading"));
        ui_->ComboPath->setCurrentIndex(0);
    }
    sim_.setPathMode(model::PathStyle::Dotted);
    clearScene();
    prepareRun();
    sim_.startFromSliders();
    ShadowIndex = 1;
    sim_.setChargeIndex(0);
    OpPosNeg[0]->setChecked(true);
    sim_.setArea({areaSize().width(), areaSize().height()});
    placeChargeAtStart();
    ComReset_Click();
    ComClose_Click();
}

void FrmProg::Form_Resize()
{
    if (isMinimized())
        return;  // a run goes on without drawing
    ui_->DrawBg->hide();
    PicCharge[sim_.chargeIndex()]->hide();
    PicShadow[ShadowIndex]->hide();

    const int w = width(), h = height();
    QGroupBox* com = ui_->FrameCom;
    com->move(w - (com->width() + 10), h - (com->height() + 5));
    QGroupBox* pic = ui_->FramePicSelect;
    pic->move(com->x() - (pic->width() + 5), com->y());
    QGroupBox* del = ui_->FrameDel;
    del->move(pic->x() - (del->width() + 5), com->y());
    QGroupBox* charge = ui_->FrameCharge;
    charge->move(del->x() - (charge->width() + 5), com->y());
    // The quantities switch takes the free corner left of the row, and only while the
    // corner is free: a window narrower than the design has none.
    ComBesaran->move(4, com->y() + 24);
    ComBesaran->setVisible(ComBesaran->geometry().right() < charge->x());

    const model::AreaSize area = model::drawAreaFor(w, h);
    ui_->DrawBg->resize(std::max(area.width, 1), std::max(area.height, 1));
    sim_.setArea(area);
    sceneLayout_->DrawAxes(sim_.bounds());
    sim_.startFromSliders();
    // Showing the drawing area again paints it white: the path is gone, also from under
    // the moving particle.
    clearScene();
    run_.surfaceCleared();
    ui_->DrawBg->show();
    drawFieldArrows();
    drawVArrows();
    placeChargeAtStart();
    setChargeVisible(true);
    panel_->place(areaSize(), scene_.devicePixelRatio());
    panel_->whitenBackground();
    prepareRun();
    update();
}

void FrmProg::changeEvent(QEvent* event)
{
    ui::Window::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Coming back from the task bar lays the window out again, as a resize does.
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !isMinimized())
        Form_Resize();
}

void FrmProg::Form_Paint()
{
    ui::Surface& window = drawingSurface();
    const qreal density = scene_.devicePixelRatio();
    if (density == 1) {
        window.bitBlt(0, 0, scene_.width(), scene_.height(), scene_, 0, 0, ui::RasterOp::Copy);
        return;
    }
    // The window's own pixels outside the drawing area, from the scene's device pixels.
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x)
            window.setPixel(
                x, y, scene_.pixel(static_cast<int>((x + 0.5) * density), static_cast<int>((y + 0.5) * density)));
}

void FrmProg::whitenArea()
{
    const QRect area = ui::surfacePixels(QRect(QPoint(8, 8), areaSize()), scene_.devicePixelRatio());
    scene_.whiteness(area.x(), area.y(), area.width(), area.height());
    ui_->DrawBg->update();
}

void FrmProg::clearScene()
{
    // The path is drawn at the screen's density, so its dots sit on device pixels.
    run_.setDensity(devicePixelRatioF());
    const QRect window = ui::surfacePixels(QRect(0, 0, std::max(width(), 1), std::max(height(), 1)), run_.density());
    scene_.resize(window.width(), window.height(), kLightGrey.rgb());
    whitenArea();
}

void FrmProg::prepareRun()
{
    applyPositionRanges(sim_.prepare());
}

void FrmProg::applyPositionRanges(const model::PositionRanges& r)
{
    // A range that shrinks below the slider's value moves the slider, and its change
    // handler moves the charge.
    ui_->HScrollX->setRange(r.x.min, r.x.max);
    ui_->HScrollY->setRange(r.y.min, r.y.max);
    ui_->HScrollZ->setRange(r.z.min, r.z.max);
    const auto position = [](int v) { return ParameterPanel::positionText(v); };
    fitValueLabel(*ui_->LabValX, *ui_->HScrollX, position);
    fitValueLabel(*ui_->LabValY, *ui_->HScrollY, position);
    fitValueLabel(*ui_->LabValZ, *ui_->HScrollZ, position);
}

// ---- scene pieces -------------------------------------------------------------------

void FrmProg::drawFieldArrows()
{
    const model::RunState& s = sim_.state();
    for (int k = 1; k <= 3; ++k)
        sceneLayout_->DrawEArrow(sim_.bounds(), k, s.FieldEx, s.FieldEy, s.FieldEz);
    sceneLayout_->DrawBzArrow(sim_.bounds(), s.FieldBz);
}

void FrmProg::drawVArrows()
{
    for (int k = 1; k <= 3; ++k)
        if (sceneLayout_->DrawVArrow(sim_.bounds(), k, sim_.sliders(), panel_->corner()))
            program_.platform().beep();
}

void FrmProg::placeChargeAtStart()
{
    const model::RunState& s = sim_.state();
    sceneLayout_->placeCharge(sim_.bounds(), s.StartX, s.StartY, s.PosZ, sim_.chargeIndex(), ShadowIndex);
}

void FrmProg::setChargeVisible(bool shown)
{
    PicCharge[sim_.chargeIndex()]->setVisible(shown);
    PicShadow[ShadowIndex]->setVisible(shown);
}

bool FrmProg::chargeUnderPanel() const
{
    const QLabel* c = PicCharge[sim_.chargeIndex()];
    return panel_->covers(c->pos(), c->contentsRect().size());
}

// ---- the panel ----------------------------------------------------------------------

void FrmProg::ComPanel_Click()
{
    ui_->ComDemo->hide();
    panel_->place(areaSize(), scene_.devicePixelRatio());
    setChargeVisible(false);
    if (panel_->open(scene_)) {
        if (panel_->arrange(program_.caseNumber().value()))
            for (QScrollBar* e : HScrollE)
                e->setValue(0);
    }
    setChargeVisible(!chargeUnderPanel());
    drawVArrows();
}

void FrmProg::ComClose_Click()
{
    if (!panel_->isOpen())
        return;
    const bool fromPanel = ui_->FramePar1->isAncestorOf(focusWidget());
    ui_->ComDemo->show();
    panel_->close(scene_);
    if (fromPanel)
        ui_->ComDemo->setFocus(Qt::TabFocusReason);
    ui_->DrawBg->update();
    setChargeVisible(true);
}

void FrmProg::DrawBg_Click()
{
    ComClose_Click();
}

void FrmProg::ComReset_Click()
{
    for (QScrollBar* s : {ui_->HScrollBz,
                          ui_->HScrollEx,
                          ui_->HScrollEy,
                          ui_->HScrollEz,
                          ui_->HScrollvx,
                          ui_->HScrollvy,
                          ui_->HScrollvz,
                          ui_->HScrollX,
                          ui_->HScrollY,
                          ui_->HScrollZ})
        s->setValue(0);
}

void FrmProg::ComboPath_Click()
{
    sim_.setPathMode(ui_->ComboPath->currentIndex() == 1 ? model::PathStyle::Shading : model::PathStyle::Dotted);
}

void FrmProg::OpPosNeg_Click(int index)
{
    const int other = 1 - index;
    sim_.setChargeIndex(index);
    OpPosNeg[other]->setChecked(false);
    OpPosNeg[index]->setChecked(true);
    PicCharge[other]->hide();
    sim_.setArea({areaSize().width(), areaSize().height()});
    sim_.startFromSliders();
    placeChargeAtStart();
    PicCharge[index]->show();
}

void FrmProg::HScrollDel_Change()
{
    DelayCount = ui_->HScrollDel->value();
}

// ---- parameter sliders --------------------------------------------------------------

void FrmProg::HScrollBz_Change()
{
    sim_.setSlider(Slider::Bz, ui_->HScrollBz->value());
    ui_->LabValBz->setText(ParameterPanel::fieldText(sim_.state().FieldBz));
    sceneLayout_->DrawBzArrow(sim_.bounds(), sim_.state().FieldBz);
}

void FrmProg::HScrollE_Change(int k)
{
    static constexpr Slider which[] = {Slider::Ex, Slider::Ey, Slider::Ez};
    sim_.setSlider(which[k - 1], HScrollE[k - 1]->value());
    const model::RunState& s = sim_.state();
    const float field[] = {s.FieldEx, s.FieldEy, s.FieldEz};
    LabValE[k - 1]->setText(ParameterPanel::fieldText(field[k - 1]));
    sceneLayout_->DrawEArrow(sim_.bounds(), k, s.FieldEx, s.FieldEy, s.FieldEz);
}

void FrmProg::HScrollv_Change(int k)
{
    static constexpr Slider which[] = {Slider::Vx, Slider::Vy, Slider::Vz};
    const int position = HScrollv[k - 1]->value();
    sim_.setSlider(which[k - 1], position);
    LabValv[k - 1]->setText(ParameterPanel::velocityText(model::velocityFromSlider(position)));
    if (sceneLayout_->DrawVArrow(sim_.bounds(), k, sim_.sliders(), panel_->corner()))
        program_.platform().beep();
}

// k = 1, 2, 3 for x, y, z. The x and y sliders move the start point, pulling the height
// back to the z slider first; the z slider raises the charge and moves its shadow.
void FrmProg::HScrollPos_Change(int k)
{
    static constexpr Slider which[3] = {Slider::X, Slider::Y, Slider::Z};
    sim_.setSlider(Slider::Z, HScrollPos[2]->value());
    if (k != 3)
        sim_.setSlider(which[k - 1], HScrollPos[k - 1]->value());
    const model::RunState& s = sim_.state();
    const double value[3] = {s.StartX, s.StartY, s.PosZ};
    LabValPos[k - 1]->setText(ParameterPanel::positionText(value[k - 1]));
    if (k == 3) {
        ShadowIndex = model::shadowIndexFor(s.PosZ);
        sceneLayout_->placeShadow(sim_.bounds(), s.StartX, s.StartY, ShadowIndex);
        PicShadow[ShadowIndex]->show();
        PicShadow[1 - ShadowIndex]->hide();
    }
    drawVArrows();
    placeChargeAtStart();
}

void FrmProg::HScrollX_Change()
{
    HScrollPos_Change(1);
    panelCheck();
}

void FrmProg::panelCheck()
{
    if (panel_->isOpen() && chargeUnderPanel()) {
        program_.platform().beep();
        setChargeVisible(false);
        program_.platform().messageBox(this,
                                       ui::Platform::Icon::Information,
                                       tr("Help"),
                                       tr("Silakan men-'Close' Panel, untuk memindahkan posisi partikel pada bidang "
                                          "XY, dapat juga dengan cara men-'drag'-nya."));
    } else {
        setChargeVisible(true);
    }
}

// ---- run and commands ---------------------------------------------------------------

void FrmProg::ComDemo_Click()
{
    setChargeVisible(false);
    for (int k = 1; k <= 3; ++k)
        sceneLayout_->ShowVArrow(k, false);
    // The timer runs exactly while the simulation does.
    if (sim_.running()) {
        Timer1->stop();
        ui_->DrawBg->settle();
        setDemoCaption(QT_TR_NOOP("Start Demo"));
        run_.stop();
    } else {
        Timer1->start();
        run_.start();
        trace_.begin();
        measure_.restart();
        measure_.sample(sim_);
        setDemoCaption(QT_TR_NOOP("Stop Demo"));
    }
    refreshBesaran();
}

bool FrmProg::runPass()
{
    if (!sim_.running())
        return false;
    const DrawnRun::Pass pass = run_.pass(isMinimized());
    changed_ |= pass.changed;
    trace_.add(sim_, pass.stop);
    measure_.sample(sim_);
    if (pass.stop != model::StopReason::None) {
        // The model has ended the run; the command does the window's part of the stop.
        setDemoCaption(QT_TR_NOOP("Start Demo"));
        Timer1->stop();
        setChargeVisible(false);
        for (int k = 1; k <= 3; ++k)
            sceneLayout_->ShowVArrow(k, false);
    }
    return sim_.running();
}

void FrmProg::repaintChanged()
{
    // A run that ends during a pass is shown at once, its charge drawn.
    run_.painter().sprite().settle();
    refreshBesaran();
    if (!changed_.isEmpty())
        ui_->DrawBg->repaintSurfaceRect(changed_);
    changed_ = {};
    // After the run's last frame Qt's buffer catches up with what the frames sent.
    if (!Timer1->isActive())
        ui_->DrawBg->settle();
}

void FrmProg::ComCls_Click()
{
    const bool open = panel_->isOpen();
    if (open)
        ui_->FramePar1->hide();
    whitenArea();
    if (open)
        ui_->FramePar1->show();
    drawVArrows();
    setChargeVisible(true);
}

void FrmProg::ComPrint_Click()
{
    // During a run the run stops first, so the printout shows where it ended.
    if (sim_.running())
        ComDemo_Click();
    program_.print(this);
}

void FrmProg::ComExit_Click()
{
    if (sim_.running())
        ComDemo_Click();
    Timer1->stop();
    const ui::WinId self = id();
    auto& windows = program_.windows();
    windows.close(self);
    // Loaded again hidden, with every slider at 0, as the next opener expects it.
    windows.window(self);
}

void FrmProg::ComBesaran_Click()
{
    besaran_->setVisible(ComBesaran->isChecked());
    refreshBesaran();
}

void FrmProg::refreshBesaran()
{
    if (besaran_->isVisible())
        besaran_->refresh(sim_, measure_);
}

void FrmProg::ComSimpan_Click()
{
    // A run in progress stops first, so the rows and the picture end at the same pass.
    if (sim_.running())
        ComDemo_Click();
    // Beside the record file, where the printouts go too.
    const QString folder = QDir::toNativeSeparators(program_.record().folder());
    const SavedRun saved = saveRun(folder, program_.platform().now(), trace_.csv(), drawingAreaPicture());
    if (saved.ok()) {
        program_.platform().messageBox(this,
                                       ui::Platform::Icon::Information,
                                       QStringLiteral("Help"),
                                       //: %1 the data file, %2 the picture, %3 the folder
                                       tr("Lintasan disimpan sebagai berkas %1 (data) dan %2 (gambar) di folder %3.")
                                           .arg(saved.csv, saved.png, folder));
    } else {
        program_.report(this,
                        //: %1 the file, %2 the folder, %3 the system's reason
                        {tr("Lintasan tidak dapat disimpan: berkas %1 di folder %2 tidak dapat ditulis: %3")
                             .arg(saved.failedFile, folder, saved.reason)});
    }
}

QImage FrmProg::drawingAreaPicture()
{
    // What the drawing area shows, in its own pixels, without the quantities view over it.
    QWidget* focused = focusWidget();
    besaran_->hide();
    // At the screen's density, so the saved dots are the ones on the screen.
    const qreal density = scene_.devicePixelRatio();
    QImage picture(ui::surfacePixels(QRect(QPoint(), areaSize()), density).size(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(density);
    render(&picture, QPoint(), QRegion(ui_->DrawBg->geometry()));
    besaran_->show();
    if (focused)
        focused->setFocus();
    return picture;
}

void FrmProg::closeRequested()
{
    ComExit_Click();
}

// ---- dragging the charge and the pointing aids --------------------------------------

void FrmProg::PicCharge_MouseDown(int index)
{
    auto* dragged = new QMimeData;
    dragged->setData(QLatin1String(ChargeMimeType), QByteArray(1, char('0' + index)));
    auto* drag = new QDrag(PicCharge[index]);
    drag->setMimeData(dragged);
    drag->setPixmap(PicCharge[index]->pixmap());
    drag->setHotSpot(QPoint(4, 4));
    drag->exec(Qt::MoveAction);
}

void FrmProg::DrawBg_DragDrop(const QMimeData* dropped, QPoint position)
{
    const QByteArray which = dropped->data(QLatin1String(ChargeMimeType));
    if (which.size() != 1 || (which[0] != '0' && which[0] != '1'))
        return;
    const int index = which[0] - '0';
    sim_.setArea({areaSize().width(), areaSize().height()});
    const model::PlaneDrop drop = model::dropOnPlane(sim_.bounds(), position.x(), position.y(), ui_->HScrollZ->value());
    PicCharge[index]->move(px(drop.planeX + model::SpriteOffX), px(drop.planeY + model::SpriteOffY));
    sim_.placeStart(drop.world.x, drop.world.y);
    const model::RunState& s = sim_.state();
    ui_->LabValX->setText(ParameterPanel::positionText(s.StartX));
    ui_->LabValY->setText(ParameterPanel::positionText(s.StartY));
    ui_->HScrollX->setValue(px(s.StartX));
    ui_->HScrollY->setValue(px(s.StartY));
}

void FrmProg::LabelBz_MouseMove()
{
    for (int k = 1; k <= 3; ++k)
        sceneLayout_->ShowEArrow(k, false);
}

void FrmProg::LabelE_MouseMove(int k)
{
    for (int other = 1; other <= 3; ++other)
        if (other != k)
            sceneLayout_->ShowEArrow(other, false);
    sceneLayout_->ShowBzArrow(false);
}

void FrmProg::FrameE_MouseMove()
{
    const model::RunState& s = sim_.state();
    sceneLayout_->ShowEArrow(1, s.FieldEx != 0);
    sceneLayout_->ShowEArrow(2, s.FieldEy != 0);
    sceneLayout_->ShowEArrow(3, s.FieldEz != 0);
    sceneLayout_->ShowBzArrow(s.FieldBz != 0);
}

bool FrmProg::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == ui_->FramePar1) {
        if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
            event->ignore();
            return true;
        }
        return false;
    }
    if (type == QEvent::MouseButtonPress) {
        for (int i = 0; i < 2; ++i)
            if (watched == PicCharge[i] && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                PicCharge_MouseDown(i);
                return true;
            }
        return false;
    }
    if (type != QEvent::MouseMove)
        return false;
    if (watched == ui_->LabelBz) {
        LabelBz_MouseMove();
        return true;
    }
    for (int k = 1; k <= 3; ++k)
        if (watched == LabelE[k - 1]) {
            LabelE_MouseMove(k);
            return true;
        }
    if (watched == ui_->FrameE) {
        FrameE_MouseMove();
        return true;
    }
    // The value labels are not the group's background.
    return watched == ui_->LabValEx || watched == ui_->LabValEy || watched == ui_->LabValEz;
}

void registerSimWindows(shell::Program& program)
{
    program.windows().addNames(win::kNames);
    program.windows().add(win::FrmProg, [&program] { return new FrmProg(program); });
}

}  // namespace sim
