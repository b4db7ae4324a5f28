// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/ParameterPanel.h"
#include "sim/QuantitiesView.h"
#include "sim/RunLoop.h"
#include "sim/SceneLayout.h"
#include "sim/draw/DrawnRun.h"
#include "sim/model/PathMeasure.h"
#include "sim/model/Simulation.h"
#include "sim/model/Trace.h"
#include "ui/Window.h"

#include <QImage>
#include <QRect>

#include <array>
#include <cstdint>
#include <memory>

class QLabel;
class QMimeData;
class QRadioButton;
class QScrollBar;
class QToolButton;

namespace Ui {
class FrmProg;
}

namespace shell {
class Program;
}

namespace sim {

// The simulation window "Voltara dalam Kelvenar": the drawing area with the 3-D scene,
// the parameter panel, the command row. Its handlers feed the simulation object, lay
// out the scene and drive the run loop; the path goes onto the window's drawing surface
// (the scene), so nothing but Clear and a resize takes it away.
class FrmProg : public ui::Window {
    Q_OBJECT
public:
    explicit FrmProg(shell::Program& program);
    ~FrmProg() override;

    // The state the window shows, read-only.
    const model::Simulation& simulation() const { return sim_; }
    // The scene in window pixels at the screen's density (device pixels): the drawing
    // area's pixels with the path on them.
    const ui::Surface& scene() const { return scene_; }

    static constexpr const char* ChargeMimeType = "application/x-voltara-charge";

protected:
    void Form_Paint() override;
    void Form_Resize() override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeRequested() override;

private:
    void Form_Load();
    void ComPanel_Click();
    void ComClose_Click();
    void DrawBg_Click();
    void ComReset_Click();
    void ComboPath_Click();
    void OpPosNeg_Click(int index);
    void HScrollDel_Change();

    void HScrollBz_Change();
    void HScrollE_Change(int k);
    void HScrollv_Change(int k);
    void HScrollPos_Change(int k);
    void HScrollX_Change();

    void ComDemo_Click();
    void ComCls_Click();
    void ComPrint_Click();
    void ComExit_Click();
    void ComBesaran_Click();
    void ComSimpan_Click();

    void PicCharge_MouseDown(int index);
    void DrawBg_DragDrop(const QMimeData* dropped, QPoint position);
    void LabelBz_MouseMove();
    void LabelE_MouseMove(int k);
    void FrameE_MouseMove();

    // The pieces the handlers share.
    void collectControlArrays();
    void fitToText();  // captions and value labels as wide as their text
    void wireSliders();
    void retranslate() override;
    // The names and descriptions code gives the pictures and the panel's groups.
    void nameControls();
    // "Start Demo" / "Stop Demo", untranslated: the button shows it in the language of
    // the moment, and again after a change of language.
    void setDemoCaption(const char* caption);
    std::array<QLabel*, 10> captionLabels() const;
    void readControls();
    bool runPass();
    void repaintChanged();
    void prepareRun();
    void applyPositionRanges(const model::PositionRanges& ranges);
    void drawVArrows();
    void drawFieldArrows();
    void placeChargeAtStart();
    void setChargeVisible(bool shown);
    bool chargeUnderPanel() const;
    void panelCheck();
    void clearScene();
    void whitenArea();
    QSize areaSize() const;
    void refreshBesaran();
    void nameBesaran();
    QImage drawingAreaPicture();

    shell::Program& program_;
    std::unique_ptr<Ui::FrmProg> ui_;
    // The run, its painter and the scene its path goes onto.
    DrawnRun run_;
    model::Simulation& sim_ = run_.simulation();
    ui::Surface& scene_ = run_.surface();
    RunLoop* Timer1 = nullptr;
    std::unique_ptr<SceneLayout> sceneLayout_;
    std::unique_ptr<ParameterPanel> panel_;
    std::array<QLabel*, 2> PicCharge{};
    std::array<QLabel*, 2> PicShadow{};
    std::array<QRadioButton*, 2> OpPosNeg{};
    std::array<QScrollBar*, 3> HScrollE{};
    std::array<QScrollBar*, 3> HScrollv{};
    std::array<QLabel*, 3> LabValE{};
    std::array<QLabel*, 3> LabValv{};
    std::array<QLabel*, 3> LabelE{};
    std::array<QScrollBar*, 3> HScrollPos{};  // x, y, z
    std::array<QLabel*, 3> LabValPos{};
    QToolButton* ComBesaran = nullptr;
    QuantitiesView* besaran_ = nullptr;
    model::PathMeasure measure_;
    model::RunTrace trace_;

    int ShadowIndex = 1;
    int DelayCount = 0;
    int xAtPress_ = 0;
    QRect changed_;
    const char* demoCaption_ = nullptr;  // nullptr: the form's caption
};

// Registers the simulation window with the program's window registry.
void registerSimWindows(shell::Program& program);

}  // namespace sim
