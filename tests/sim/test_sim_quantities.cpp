// SPDX-License-Identifier: GPL-3.0-or-later
// What the simulation says about a run: the formulas' quantities for the sliders, the
// particle's live values, the turn measured on the path, and the run's rows as data.

#include <QtTest>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "sim/model/PathMeasure.h"
#include "sim/model/Quantities.h"
#include "sim/model/Simulation.h"
#include "sim/model/Trace.h"

using namespace sim::model;

// Test columns carry their values as QVariant, so addColumn and QFETCH need the type known to the
// meta-type system. The macro specialises a Qt template and has to stand at global scope, outside
// the anonymous namespace.
Q_DECLARE_METATYPE(sim::model::Sliders)

namespace {

using Vec = std::array<double, 3>;

// Right-handed product. With b = (0, 0, Bz), as the formulas test uses it, the result is (ey * Bz,
// -ex * Bz, 0).
Vec Cross(const Vec& a, const Vec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dot(const Vec& a, const Vec& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
double Norm(const Vec& a)
{
    return std::sqrt(Dot(a, a));
}

// The tolerance is relative above 1 and absolute below it: at 1e-6, an expected 58.9 allows about
// 5.9e-5, and an expected 0 still allows 1e-6. A NaN fails, because the comparison is then false.
bool Near(double actual, double expected, double relTol = 1e-6)
{
    return std::abs(actual - expected) <= relTol * std::max(1.0, std::abs(expected));
}

// A macro rather than a function, because QFAIL returns from the function it stands in and so ends
// the test there. It can only be used where the enclosing function returns void.
#define CHECK_NEAR(actual, expected, relTol)                                                                           \
    do {                                                                                                               \
        const double a_ = (actual), e_ = (expected);                                                                   \
        if (!Near(a_, e_, relTol))                                                                                     \
            QFAIL(qPrintable(                                                                                          \
                QStringLiteral("%1 = %2, expected %3").arg(#actual).arg(a_, 0, 'g', 10).arg(e_, 0, 'g', 10)));         \
    } while (0)

// The emptiness check returns first, so an empty optional is never dereferenced. The argument is
// expanded twice and should have no side effects.
#define CHECK_VALUE(optional, expected)                                                                                \
    do {                                                                                                               \
        QVERIFY2((optional).has_value(), #optional " is empty");                                                       \
        CHECK_NEAR(*(optional), expected, 1e-6);                                                                       \
    } while (0)

// Arguments are slider positions in hundredths: Make(100, 0, 0, 0, 500, 0, 0) is B = 1 and vx = 5
// in the formulas. Start positions keep their defaults.
Sliders Make(int bz, int ex, int ey, int ez, int vx, int vy, int vz)
{
    Sliders s;
    s.bz = bz;
    s.ex = ex;
    s.ey = ey;
    s.ez = ez;
    s.vx = vx;
    s.vy = vy;
    s.vz = vz;
    return s;
}

// The values that need a magnetic field.
std::array<const std::optional<double>*, 10> MagneticValues(const Quantities& r)
{
    // The pointers refer into r, so the caller must keep the Quantities in a named variable for as
    // long as it uses the array.
    return {&r.speedAcross,
            &r.speedAlong,
            &r.radius,
            &r.period,
            &r.periodPasses,
            &r.pitch,
            &r.driftX,
            &r.driftY,
            &r.driftSize,
            &r.driftAngle};
}

// A window of the given size with these sliders, the run started as the start command
// starts it and the measurement taking the start point.
struct Run {
    // The sliders and the charge are set before the start, and the first sample is taken before
    // any step, so the measurement begins at the start point itself.
    explicit Run(const Sliders& s, int chargeIndex = 0, AreaSize area = {537, 305}) : sim(area)
    {
        sim.setSliders(s);
        sim.setChargeIndex(chargeIndex);
        sim.start();
        measure.restart();
        measure.sample(sim);
    }
    // Passes until a turn is measured, the run stops or the limit.
    void untilTurn(int limit = 100000)
    {
        // Each pass is sampled right after its step. The loop can also end at the limit or at a
        // stop, so callers have to check measure.turn() before using it.
        for (int n = 0; n < limit && sim.running() && !measure.turn(); ++n) {
            sim.step();
            measure.sample(sim);
        }
    }
    Simulation sim;
    PathMeasure measure;
};

}  // namespace

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row. The tests share no state; each one builds its own simulation or sliders.
class TestQuantities : public QObject {
    Q_OBJECT

private slots:
    void formulas_data();
    void formulas();
    void emptyNeverNaNOrInfinite();
    void figures_data();
    void figures();
    void percentFigures();
    void measuredTurn_data();
    void measuredTurn();
    void noTurnWithoutACircle_data();
    void noTurnWithoutACircle();
    void measurementStartsAgainWhenASliderMoves();
    void liveEnergy();
    void traceRowsAndStopLine();
    void traceKeepsTheFirstRowsOfALongRun();
};

void TestQuantities::formulas_data()
{
    QTest::addColumn<Sliders>("sliders");
    QTest::addColumn<int>("chargeIndex");
    QTest::addColumn<int>("turning");  // 0 none, 1 clockwise, 2 anticlockwise, seen from +z

    // clang-format off
    QTest::newRow("B only")           << Make(100, 0, 0, 0, 500, 0, 0)       << 0 << 1;
    QTest::newRow("B with vz")        << Make(100, 0, 0, 0, 300, 200, 100)   << 0 << 1;
    // Reversing B reverses the sense of turning, as the negative charge does further down.
    QTest::newRow("B negative")       << Make(-250, 0, 0, 0, 0, -400, 0)     << 0 << 2;
    QTest::newRow("E only")           << Make(0, 100, -200, 50, 300, 0, 0)   << 0 << 0;
    // At rest, yet it turns: the drift is 3 * 2 / 4 = 1.5 along x, so the particle moves at 1.5
    // relative to the drift and circles with radius 0.75 * 1.5 / (0.08 * 2), about 7.03.
    QTest::newRow("E across B")       << Make(200, 0, 300, 0, 0, 0, 0)       << 0 << 1;
    QTest::newRow("E across and along B") << Make(-300, 100, 200, 50, -400, 200, 0) << 0 << 2;
    QTest::newRow("B = 0")            << Make(0, 0, 0, 0, 500, 500, 100)     << 0 << 0;
    QTest::newRow("v = 0")            << Make(100, 0, 0, 0, 0, 0, 0)         << 0 << 0;
    QTest::newRow("v = 0, E = 0, B = 0") << Make(0, 0, 0, 0, 0, 0, 0)        << 0 << 0;
    QTest::newRow("negative charge")  << Make(100, 0, 0, 0, 500, 0, 0)       << 1 << 2;
    QTest::newRow("negative charge, E only") << Make(0, 200, 0, 0, 0, 0, 0)  << 1 << 0;
    // The drift is (1, 0) and so is the velocity. Nothing is left to turn: the radius is 0 and the
    // turning empty, although B is not zero.
    QTest::newRow("moving at the drift") << Make(100, 0, 100, 0, 100, 0, 0)  << 0 << 0;
    // clang-format on
}

// The expected values are worked out here from vectors, with charge and mass written as numbers,
// so that a mistake in the model's own formulas or constants cannot hide in both sides.
void TestQuantities::formulas()
{
    QFETCH(Sliders, sliders);
    QFETCH(int, chargeIndex);
    QFETCH(int, turning);

    const double q = chargeIndex == 0 ? 0.08 : -0.08;
    const double m = 0.75;
    const Vec b{0, 0, sliders.bz / 100.0};
    const Vec e{sliders.ex / 100.0, sliders.ey / 100.0, sliders.ez / 100.0};
    const Vec v{sliders.vx / 100.0, sliders.vy / 100.0, sliders.vz / 100.0};
    const double bSize = Norm(b);

    const Quantities r = QuantitiesFor(sliders, chargeIndex);
    CHECK_NEAR(r.charge, q, 1e-12);
    CHECK_NEAR(r.mass, m, 1e-12);
    CHECK_NEAR(r.speed, Norm(v), 1e-9);
    CHECK_NEAR(r.energy, m * Dot(v, v) / 2, 1e-9);

    // Without B there is no circle and no drift, and the formulas below would divide by zero,
    // hence the early return. The field alone accelerates: in the row with E only, ex = 1 gives
    // 0.08 * 1 / 0.75, about 0.107.
    if (bSize == 0) {
        for (const auto* none : MagneticValues(r))
            QVERIFY(!none->has_value());
        QVERIFY(!r.turning);
        CHECK_VALUE(r.accX, q * e[0] / m);
        CHECK_VALUE(r.accY, q * e[1] / m);
        CHECK_VALUE(r.accZ, q * e[2] / m);
        CHECK_VALUE(r.accSize, std::abs(q) * Norm(e) / m);
        return;
    }

    // The accelerations are given only without a magnetic field; the two groups of values exclude
    // each other.
    QVERIFY(!r.accX && !r.accY && !r.accZ && !r.accSize);
    const Vec along{0, 0, v[2]};
    const Vec across{v[0], v[1], 0};
    CHECK_VALUE(r.speedAlong, Norm(along));
    CHECK_VALUE(r.speedAcross, Norm(across));

    const Vec drift = Cross(e, b);
    // E x B / B². For B = -3 and E = (1, 2, 0.5) this is (-6, 3) / 9, about (-0.667, 0.333). The
    // charge does not enter, so both signs drift alike.
    const Vec vd{drift[0] / (bSize * bSize), drift[1] / (bSize * bSize), 0};
    CHECK_VALUE(r.driftX, vd[0]);
    CHECK_VALUE(r.driftY, vd[1]);
    CHECK_VALUE(r.driftSize, Norm(vd));
    QCOMPARE(r.driftFrame, Norm(vd) > 0);
    if (Norm(vd) > 0) {
        QVERIFY(r.driftAngle.has_value());
        // The angle is in degrees. Comparing its cosine and sine with the components fixes the
        // quadrant and accepts any equivalent angle, such as 270 for -90.
        const double a = *r.driftAngle * std::numbers::pi / 180;
        CHECK_NEAR(std::cos(a) * Norm(vd), vd[0], 1e-6);
        CHECK_NEAR(std::sin(a) * Norm(vd), vd[1], 1e-6);
    } else {
        QVERIFY(!r.driftAngle);
    }

    // The circle is described in the frame that moves with the drift, so the radius takes the
    // speed left after subtracting it. For B = 1, vx = 5 and no E it is 0.75 * 5 / 0.08 = 46.875.
    const Vec relative{across[0] - vd[0], across[1] - vd[1], 0};
    CHECK_VALUE(r.radius, m * Norm(relative) / (std::abs(q) * bSize));
    // The period does not depend on the speed: for B = 1 it is about 58.9, which at 0.2 time units
    // per pass makes about 294.5 passes.
    const double period = 2 * std::numbers::pi * m / (std::abs(q) * bSize);
    CHECK_VALUE(r.period, period);
    CHECK_VALUE(r.periodPasses, period / 0.2);
    // The way along B during one turn, without its sign. Ez accelerates the particle along the
    // field, so this is the first turn's pitch; later turns differ, which pitchGrows reports.
    CHECK_VALUE(r.pitch, std::abs(v[2] * period + 0.5 * (q * e[2] / m) * period * period));
    QCOMPARE(r.pitchGrows, e[2] != 0);

    QCOMPARE(r.turning.has_value(), turning != 0);
    if (turning != 0)
        QCOMPARE(*r.turning, turning == 1 ? Turning::Clockwise : Turning::Anticlockwise);
}

void TestQuantities::emptyNeverNaNOrInfinite()
{
    // Every corner of the sliders, zeros included: a value is there and finite, or empty.
    for (int bz : {0, 1, -1, 500})
        for (int ex : {0, -500})
            for (int ey : {0, 500})
                for (int ez : {0, 10})
                    for (int vx : {0, 1000})
                        for (int vz : {0, -500})
                            for (int charge : {0, 1}) {
                                // The smallest field, bz = 1, is B = 0.01. With ey = 500 the drift
                                // is already 5 * 0.01 / 0.0001 = 500, large but still finite.
                                const Quantities r = QuantitiesFor(Make(bz, ex, ey, ez, vx, 0, vz), charge);
                                for (const auto* value : MagneticValues(r))
                                    QVERIFY(!value->has_value() || std::isfinite(**value));
                                for (const auto* value : {&r.accX, &r.accY, &r.accZ, &r.accSize})
                                    QVERIFY(!value->has_value() || std::isfinite(**value));
                                QVERIFY(std::isfinite(r.speed) && std::isfinite(r.energy));
                                // Only the field decides whether there is a radius. A particle
                                // with nothing to turn has radius 0, not an empty one.
                                QCOMPARE(r.radius.has_value(), bz != 0);
                            }
}

void TestQuantities::figures_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // clang-format off
    QTest::newRow("radius")        << 46.875 << "46.88";
    QTest::newRow("charge")        << 0.08 << "0.08";
    QTest::newRow("negative")      << -0.08 << "-0.08";
    QTest::newRow("mass")          << 0.75 << "0.75";
    QTest::newRow("energy")        << 9.375 << "9.375";
    // Four significant digits give 58.90, and the trailing zero is dropped.
    QTest::newRow("period")        << 58.904862 << "58.9";
    QTest::newRow("passes")        << 294.524311 << "294.5";
    // Digits before the decimal point are kept even when there are more than four.
    QTest::newRow("long period")   << 29452.4311 << "29452";
    QTest::newRow("rounds up")     << 9.99996 << "10";
    // Small values stop at six decimals, which here leaves two significant digits.
    QTest::newRow("tiny")          << 1.2345e-5 << "0.000012";
    // A value that rounds to zero loses its minus sign.
    QTest::newRow("negative zero") << -1e-9 << "0";
    QTest::newRow("zero")          << 0.0 << "0";
    QTest::newRow("NaN")           << nan << "\u2014";
    QTest::newRow("infinity")      << -inf << "\u2014";
    // clang-format on
}

void TestQuantities::figures()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(Figure(value)), text);
}

void TestQuantities::percentFigures()
{
    QCOMPARE(QString::fromStdString(Figure(std::nullopt)), QStringLiteral("\u2014"));
    QCOMPARE(QString::fromStdString(PercentFigure(0.0057)), QStringLiteral("+0.01 %"));
    QCOMPARE(QString::fromStdString(PercentFigure(-0.0464)), QStringLiteral("-0.05 %"));
    // Percentages keep two decimals and show a plus, but a value that rounds to zero has no sign
    // at all.
    QCOMPARE(QString::fromStdString(PercentFigure(-0.001)), QStringLiteral("0.00 %"));
    // A deviation from an expected 0 has no ratio, so it is shown as the dash.
    QCOMPARE(QString::fromStdString(PercentFigure(PercentOff(1, 0))), QStringLiteral("\u2014"));
}

void TestQuantities::measuredTurn_data()
{
    QTest::addColumn<Sliders>("sliders");
    QTest::addColumn<int>("chargeIndex");

    // clang-format off
    QTest::newRow("circle")           << Make(100, 0, 0, 0, 500, 0, 0)       << 0;
    QTest::newRow("helix")            << Make(100, 0, 0, 0, 300, 200, 100)   << 0;
    QTest::newRow("negative charge")  << Make(100, 0, 0, 0, 500, 0, 0)       << 1;
    // The coarsest circle of the table: B = 5 shortens the turn to about 59 passes, so each pass
    // covers a larger angle.
    QTest::newRow("strong field")     << Make(500, 0, 0, 0, 1000, 0, 0)      << 0;
    QTest::newRow("E across B")       << Make(-300, 0, 100, 0, -400, 200, 0) << 1;
    QTest::newRow("E x B from rest")  << Make(100, 100, 0, 0, 0, 0, 0)       << 0;
    // clang-format on
}

void TestQuantities::measuredTurn()
{
    QFETCH(Sliders, sliders);
    QFETCH(int, chargeIndex);
    // The run stops at the edge of the area, and untilTurn with it, so the area is larger than the
    // default to give the path room for a whole turn.
    Run run(sliders, chargeIndex, {2000, 2000});
    run.untilTurn();
    QVERIFY2(run.measure.turn().has_value(), "no turn measured");
    const MeasuredTurn& t = *run.measure.turn();
    const Quantities f = QuantitiesFor(run.sim);

    // What the learner reads: the measured values within half a per cent of the formula.
    QVERIFY2(std::abs(*PercentOff(t.period, *f.period)) < 0.5, qPrintable(QString::number(t.period)));
    QVERIFY2(std::abs(*PercentOff(t.passes, *f.periodPasses)) < 0.5, qPrintable(QString::number(t.passes)));
    QVERIFY2(std::abs(*PercentOff(t.radius, *f.radius)) < 0.5, qPrintable(QString::number(t.radius)));
    // The pitch is 0 for a plain circle, where a percentage does not exist. The small absolute
    // part keeps the limit usable there, as 1e-3 does for the drift below.
    QVERIFY2(std::abs(t.pitch - *f.pitch) <= 0.005 * *f.pitch + 1e-6, qPrintable(QString::number(t.pitch)));
    const double driftTol = 0.005 * *f.driftSize + 1e-3;
    QVERIFY2(std::hypot(t.driftX - *f.driftX, t.driftY - *f.driftY) <= driftTol,
             qPrintable(QStringLiteral("%1 %2").arg(t.driftX).arg(t.driftY)));
    // Found after one turn, not later.
    QVERIFY(std::abs(static_cast<double>(run.sim.state().StepCount) - *f.periodPasses) < 3);
}

void TestQuantities::noTurnWithoutACircle_data()
{
    QTest::addColumn<Sliders>("sliders");
    QTest::newRow("E only") << Make(0, 100, 50, 0, 300, 0, 0);
    QTest::newRow("B = 0, v only") << Make(0, 0, 0, 0, 300, 200, 50);
    QTest::newRow("v = 0 in B") << Make(100, 0, 0, 0, 0, 0, 0);
    QTest::newRow("moving at the drift") << Make(100, 0, 100, 0, 100, 0, 0);
}

void TestQuantities::noTurnWithoutACircle()
{
    QFETCH(Sliders, sliders);
    Run run(sliders);
    // For B = 1 this is about ten periods, long enough for a false turn to show. The rows without
    // B may reach the edge sooner.
    run.untilTurn(3000);
    QVERIFY(!run.measure.turn());
}

void TestQuantities::measurementStartsAgainWhenASliderMoves()
{
    Run run(Make(100, 0, 0, 0, 500, 0, 0), 0, {2000, 2000});
    // 200 passes are less than the 294.5 of a turn, so no turn has been measured when the slider
    // moves.
    for (int n = 0; n < 200; ++n) {
        run.sim.step();
        run.measure.sample(run.sim);
    }
    run.sim.setSlider(Slider::Vx, 200);  // the learner moves vx0 during the run
    // Counted from here, a turn that still included the passes before the change would come after
    // about 95 passes instead of more than 290.
    const std::int64_t changedAt = run.sim.state().StepCount;
    run.untilTurn();
    QVERIFY(run.measure.turn().has_value());
    // A whole turn after the change, and a turn of the field's period.
    QVERIFY(run.sim.state().StepCount - changedAt > 290);
    // A copy, to compare with after 400 further passes, which are more than another whole turn.
    const MeasuredTurn first = *run.measure.turn();
    QVERIFY(std::abs(*PercentOff(first.passes, *QuantitiesFor(run.sim).periodPasses)) < 0.5);
    // It stays the first turn while the run goes on.
    for (int n = 0; n < 400; ++n) {
        run.sim.step();
        run.measure.sample(run.sim);
    }
    QVERIFY(run.measure.turn().has_value());
    QCOMPARE(run.measure.turn()->radius, first.radius);

    // Another setting after the run: the turn is not the one the formulas now describe.
    run.sim.stop();
    // turnFor gives the turn only while the simulation's settings match those it was measured
    // with. Putting the charge or Bz back brings it back, so a mismatch must hide the turn, not
    // discard it.
    QVERIFY(run.measure.turnFor(run.sim).has_value());
    run.sim.setChargeIndex(1);
    QVERIFY(!run.measure.turnFor(run.sim));
    run.sim.setChargeIndex(0);
    run.sim.setSlider(Slider::Bz, 120);
    QVERIFY(!run.measure.turnFor(run.sim));
    run.sim.setSlider(Slider::Bz, 100);
    QVERIFY(run.measure.turnFor(run.sim).has_value());

    // Started again: measured afresh.
    run.sim.start();
    // No restart() is called here: the first sample of the new run must drop the old turn by
    // itself.
    run.measure.sample(run.sim);
    QVERIFY(!run.measure.turn());
}

void TestQuantities::liveEnergy()
{
    // A magnetic field does no work: the energy comes back to its start value after a
    // turn and swings within the step scheme's one per cent on the way.
    Run circle(Make(100, 0, 0, 0, 500, 0, 0));
    const double e0 = LiveFor(circle.sim).energy;
    CHECK_NEAR(e0, 0.75 * 25 / 2, 1e-12);
    double swing = 0;
    // 294 passes are one turn of 294.5, so the energy is compared with its start value at nearly
    // the same point of the circle.
    for (int n = 0; n < 294; ++n) {
        circle.sim.step();
        swing = std::max(swing, std::abs(LiveFor(circle.sim).energy / e0 - 1));
    }
    QVERIFY2(swing < 0.012, qPrintable(QString::number(swing)));
    QVERIFY(std::abs(LiveFor(circle.sim).energy / e0 - 1) < 1e-3);
    CHECK_NEAR(LiveFor(circle.sim).time, 294 * 0.2, 1e-12);

    // An electric field does: the energy grows by the work q E . (r - r0).
    Run pushed(Make(0, 100, 0, 30, 200, 100, 0));
    const LiveValues start = LiveFor(pushed.sim);
    // With B = 0, the push along +x adds to a positive vx, so the particle is bound to reach an
    // edge and the loop ends.
    while (pushed.sim.running())
        pushed.sim.step();
    const LiveValues end = LiveFor(pushed.sim);
    // Ey is 0, so the y displacement does no work and is left out.
    const double work = 0.08 * (1.0 * (end.x - start.x) + 0.3 * (end.z - start.z));
    // A clear gain is required first, so that the ratio below does not compare two values near
    // zero.
    QVERIFY(end.energy > start.energy + 5);
    QVERIFY2(std::abs((end.energy - start.energy) / work - 1) < 0.02,
             qPrintable(QStringLiteral("%1 %2").arg(end.energy - start.energy).arg(work)));
    const RunState& s = pushed.sim.state();
    CHECK_NEAR(end.speed, std::sqrt(s.VelX * s.VelX + s.VelY * s.VelY + s.VelZ * s.VelZ), 1e-12);
}

void TestQuantities::traceRowsAndStopLine()
{
    Simulation sim({537, 305});
    sim.setSliders(Make(0, 200, 0, 0, 0, 100, 0));
    RunTrace trace;
    QCOMPARE(QString::fromStdString(trace.csv()), QString::fromUtf8(TraceHeader().data(), TraceHeader().size()));

    sim.start();
    trace.begin();
    StopReason reason = StopReason::None;
    while (reason == StopReason::None) {
        // The step that ends the run is added too, together with its reason, so the last row shows
        // the final position and the stop line follows it.
        reason = sim.step();
        trace.add(sim, reason);
    }
    const QStringList lines = QString::fromStdString(trace.csv()).split('\n', Qt::SkipEmptyParts);
    // The two extra lines are the header and the stop line.
    QCOMPARE(lines.size(), trace.rows() + 2);
    QCOMPARE(lines.first(),
             QStringLiteral("run,pass,step,pos_x,pos_y,pos_z,vel_x,vel_y,vel_z,acc_x,acc_y,screen_x,screen_y"));
    QCOMPARE(lines.last(), QStringLiteral("# stop run=1 reason=x-edge passes=%1").arg(trace.rows()));
    // The last row is the particle where the run ended.
    const QStringList last = lines.at(lines.size() - 2).split(',');
    QCOMPARE(last.value(0), QStringLiteral("1"));
    QCOMPARE(last.value(1).toLongLong(), trace.rows());
    QCOMPARE(last.value(2).toLongLong(), sim.state().StepCount);
    QVERIFY(std::abs(last.value(3).toDouble() - sim.state().PosX) < 1e-6);

    // The learner's stop, in the second run.
    sim.start();
    // begin() drops the first run's rows and raises the run number, so the text holds 12 lines:
    // the header, ten rows and the stop line.
    trace.begin();
    for (int n = 0; n < 10; ++n) {
        sim.step();
        trace.add(sim, StopReason::None);
    }
    // The trace is not told of this stop. Its rows were all added with StopReason::None, and the
    // text still has to end with reason=stop.
    sim.stop();
    const QStringList second = QString::fromStdString(trace.csv()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(second.size(), 12);
    QVERIFY(second.at(1).startsWith(QLatin1String("2,1,1,")));
    QCOMPARE(second.last(), QStringLiteral("# stop run=2 reason=stop passes=10"));
}

void TestQuantities::traceKeepsTheFirstRowsOfALongRun()
{
    Simulation sim({537, 305});
    sim.setSliders(Make(100, 0, 0, 0, 500, 0, 0));
    sim.start();
    RunTrace trace;
    trace.begin();
    std::string limitRow;
    for (long long n = 0; n < RunTrace::kMaxRows + 50; ++n) {
        sim.step();
        trace.add(sim, StopReason::None);
        // n counts from 0, so this is the last pass that fits. The expected row is written now,
        // while the simulation is in that state; the 50 passes after it must leave no row.
        if (n + 1 == RunTrace::kMaxRows) {
            AppendTraceRow(limitRow, 1, n + 1, sim);
        }
    }
    QCOMPARE(trace.rows(), RunTrace::kMaxRows);
    const std::string csv = trace.csv();
    const std::string tail = limitRow + "# stop run=1 reason=limit passes=" + std::to_string(RunTrace::kMaxRows) + "\n";
    // The size is checked first because the unsigned subtraction would wrap round for a text
    // shorter than the tail.
    QVERIFY(csv.size() > tail.size() && csv.compare(csv.size() - tail.size(), tail.size(), tail) == 0);
}

// These tests need no event loop, so no application object is created.
QTEST_APPLESS_MAIN(TestQuantities)
#include "test_sim_quantities.moc"
