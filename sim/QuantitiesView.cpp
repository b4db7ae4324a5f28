// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/QuantitiesView.h"

#include "sim/model/PathMeasure.h"
#include "sim/model/Quantities.h"
#include "sim/model/Simulation.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sim {

namespace {

// Shows a run's figures as lines of text in a framed box over the drawing area. The constructor
// builds the labels in the order of the Line enum, which also indexes them later, and setTexts
// fills in the headings and the button. refresh then asks the model for everything anew and
// overwrites the figure labels; the view keeps no values of its own. Optional values go through F,
// which also turns a missing one into text.
QString F(std::optional<double> value)
{
    return QString::fromStdString(model::Figure(value));
}

QLabel* Heading(QWidget* parent)
{
    auto* label = new QLabel(parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace

QuantitiesView::QuantitiesView(QWidget* drawingArea) : QFrame(drawingArea)
{
    setObjectName(QStringLiteral("FrameBesaran"));
    setFrameShape(QFrame::Box);
    // Without this the frame would not paint its Window colour, and the drawing area would show
    // through behind the text.
    setAutoFillBackground(true);
    QPalette pale = palette();
    pale.setColor(QPalette::Window, QColor(255, 255, 225));
    setPalette(pale);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 6);
    column->setSpacing(1);
    std::size_t heading = 0;
    for (int i = 0; i < LineCount; ++i) {
        // Each of these three lines opens a group and gets a heading above it. headings_ has three
        // places and setTexts fills them in this order, so a further group needs both extended.
        if (i == Charge || i == LiveTime || i == MeasuredRadius) {
            headings_[heading] = Heading(this);
            column->addWidget(headings_[heading++]);
        }
        lines_[i] = new QLabel(this);
        // QLabel's default guesses the format from the text; plain text shows the characters as
        // they stand.
        lines_[i]->setTextFormat(Qt::PlainText);
        column->addWidget(lines_[i]);
    }
    ComSimpan = new QPushButton(this);
    ComSimpan->setObjectName(QStringLiteral("ComSimpan"));
    column->addSpacing(3);
    column->addWidget(ComSimpan, 0, Qt::AlignLeft);
    setTexts();
    move(4, 4);
    hide();
}

// Looks the texts up again, so a call after a language change brings the new translations; the box
// keeps its size until the next refresh.
void QuantitiesView::setTexts()
{
    setAccessibleName(tr("Besaran"));
    headings_[0]->setText(tr("Besaran menurut rumus (satuan program)"));
    headings_[1]->setText(tr("Saat ini"));
    headings_[2]->setText(tr("Terukur pada lintasan (satu putaran)"));
    ComSimpan->setText(tr("Si&mpan"));
    ComSimpan->setAccessibleDescription(tr("Menyimpan lintasan sebagai data CSV dan gambar PNG di folder catatan"));
}

void QuantitiesView::refresh(const model::Simulation& sim, const model::PathMeasure& measure)
{
    const model::Quantities q = model::QuantitiesFor(sim);
    lines_[Charge]->setText(tr("muatan q = %1, massa m = %2").arg(F(q.charge), F(q.mass)));
    lines_[Speeds]->setText(tr("v = %1, v⊥ = %2, v∥ = %3").arg(F(q.speed), F(q.speedAcross), F(q.speedAlong)));
    lines_[Radius]->setText(
        (q.driftFrame ? tr("r = m·|v⊥ − vd| / (|q|·B) = %1") : tr("r = m·v⊥ / (|q|·B) = %1")).arg(F(q.radius)));
    lines_[Period]->setText(tr("T = 2π·m / (|q|·B) = %1 (%2 langkah)").arg(F(q.period), F(q.periodPasses)));
    QString turning = QString::fromStdString(model::Figure(std::nullopt));
    if (q.turning)
        turning = *q.turning == model::Turning::Clockwise ? tr("searah jarum jam") : tr("berlawanan arah jarum jam");
    lines_[Turning]->setText(tr("arah putaran (dilihat dari +z): %1").arg(turning));
    lines_[Pitch]->setText(
        (q.pitchGrows ? tr("ulir p = v∥·T + ½·(q·Ez/m)·T² = %1") : tr("ulir p = v∥·T = %1")).arg(F(q.pitch)));
    // Chosen by the angle, not the size: without an angle the size is still shown.
    lines_[Drift]->setText(q.driftAngle
                               ? tr("drift vd = E×B / B² = %1, arah %2° dari +x").arg(F(q.driftSize), F(q.driftAngle))
                               : tr("drift vd = E×B / B² = %1").arg(F(q.driftSize)));
    lines_[Acceleration]->setText(
        q.accSize ? tr("percepatan a = q·E / m = %1 (%2, %3, %4)").arg(F(q.accSize), F(q.accX), F(q.accY), F(q.accZ))
                  : tr("percepatan a = q·E / m = %1").arg(F(q.accSize)));
    lines_[Energy]->setText(tr("energi kinetik awal Ek = ½·m·v² = %1").arg(F(q.energy)));

    const model::LiveValues live = model::LiveFor(sim);
    lines_[LiveTime]->setText(tr("t = %1, v = %2, Ek = %3").arg(F(live.time), F(live.speed), F(live.energy)));
    lines_[LivePosition]->setText(tr("(x, y, z) = (%1, %2, %3)").arg(F(live.x), F(live.y), F(live.z)));

    const std::optional<model::MeasuredTurn> turn = measure.turnFor(sim);
    // These test presence, not value: a radius of 0 still counts. Both formula values are
    // dereferenced below, so lacking either one leads to the same texts as lacking a turn.
    if (turn && q.radius && q.period) {
        const auto compared = [](double measured, double formula) {
            //: %1 measured on the path, %2 the formula's value, %3 the difference in per cent
            return tr("%1 (rumus %2, selisih %3)")
                .arg(F(measured),
                     F(formula),
                     QString::fromStdString(model::PercentFigure(model::PercentOff(measured, formula))));
        };
        lines_[MeasuredRadius]->setText(tr("r = %1").arg(compared(turn->radius, *q.radius)));
        lines_[MeasuredPeriod]->setText(tr("T = %1").arg(compared(turn->period, *q.period)));
    } else {
        const QString none = QString::fromStdString(model::Figure(std::nullopt));
        lines_[MeasuredRadius]->setText(tr("r = %1 (belum ada putaran penuh)").arg(none));
        lines_[MeasuredPeriod]->setText(tr("T = %1 (belum ada putaran penuh)").arg(none));
    }
    // Grows with the longest text and keeps that width, so running figures do not
    // make it shiver.
    const QSize hint = sizeHint();
    // With a width of 300, a hint of 280 leaves 300 and a hint of 320 gives 320; the height
    // follows the hint both ways.
    resize(std::max(width(), hint.width()), hint.height());
}

}  // namespace sim
