// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

#include <array>

class QLabel;
class QPushButton;

namespace sim {

namespace model {
class PathMeasure;
class Simulation;
}  // namespace model

// The "Besaran" view: over the drawing area's top-left corner, what the lessons'
// formulas give for the sliders as they stand, the particle's values while it runs, and
// the radius and period measured on the run beside the formulas' values. It only shows
// what the model computes; "Simpan" (ComSimpan) saves the run.
class QuantitiesView : public QFrame {
    Q_OBJECT
public:
    explicit QuantitiesView(QWidget* drawingArea);

    // Every figure from the simulation and the measurement as they stand.
    void refresh(const model::Simulation& sim, const model::PathMeasure& measure);

    // The texts that do not change with the run: headings, the button, the names.
    void setTexts();

    QPushButton* saveButton() const { return ComSimpan; }

private:
    enum Line {
        Charge,
        Speeds,
        Radius,
        Period,
        Turning,
        Pitch,
        Drift,
        Acceleration,
        Energy,
        LiveTime,
        LivePosition,
        MeasuredRadius,
        MeasuredPeriod,
        LineCount
    };
    std::array<QLabel*, LineCount> lines_{};
    std::array<QLabel*, 3> headings_{};  // formulas, now, measured
    QPushButton* ComSimpan = nullptr;
};

}  // namespace sim
