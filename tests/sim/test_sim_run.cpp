// SPDX-License-Identifier: GPL-3.0-or-later
// Motion of the particle: preparation, the time step, stop tests and the replay.

#include <QtTest>

#include <cmath>
#include <numbers>

#include "sim/model/Simulation.h"

using namespace sim::model;

namespace {

constexpr double kTol = 1e-9;
constexpr AreaSize kArea{537, 305};

#define QCOMPARE_NEAR(actual, expected, tol)                                                                           \
    do {                                                                                                               \
        const double a_ = (actual), e_ = (expected);                                                                   \
        if (!(std::abs(a_ - e_) <= (tol)))                                                                             \
            QFAIL(qPrintable(                                                                                          \
                QStringLiteral("%1 = %2, expected %3").arg(#actual).arg(a_, 0, 'g', 12).arg(e_, 0, 'g', 12)));         \
    } while (0)

// A freshly loaded window with the given sliders and choices.
Simulation makeSimulation(const Sliders& s, int chargeIndex = 0, PathStyle style = PathStyle::Dotted,
                          AreaSize area = kArea)
{
    Simulation d(area);
    d.setSliders(s);
    d.setChargeIndex(chargeIndex);
    d.setPathMode(style);
    return d;
}

// Runs until a stop test ends the run (or the limit); returns the passes made.
int runToStop(Simulation& d, int limit = 1000000)
{
    int passes = 0;
    while (d.running() && passes < limit) {
        d.step();
        ++passes;
    }
    return passes;
}

// The run the replay tests start from: a circle in Bz drifting down (vz < 0) or up.
Simulation circlingDrift(PathStyle style = PathStyle::Shading, int vz = -100)
{
    Sliders sl;
    sl.bz = 100;
    sl.vx = 100;
    sl.vz = vz;
    return makeSimulation(sl, 0, style);
}

double speed(const RunState& s)
{
    return std::hypot(s.VelX, s.VelY);
}

}  // namespace

class TestRun : public QObject {
    Q_OBJECT

private slots:
    void workedSteps();
    void negativeChargeTurnsTheOtherWay();
    void electricFieldOnly();
    void speedHeldOverTenRevolutions();
    void slidersDuringRunKeepOmegaAndAccZ();
    void preparationLimitsStartToArea_data();
    void preparationLimitsStartToArea();
    void preparationResetsTheRun();
    void stopTests_data();
    void stopTests();
    void cornerExitStopsOnce();
    void replayCountsBackToZero();
    void replayStoppedAndRestarted();
    void replayOfLongRunAbove16Bit();
    void noReplayInDottedStyleOrAboveStart();
};

void TestRun::workedSteps()
{
    Sliders sl;
    sl.bz = 100;
    sl.vx = 100;
    Simulation d = makeSimulation(sl);
    QCOMPARE(d.start(), StartKind::Prepared);
    const RunState& s = d.state();
    QCOMPARE_NEAR(s.Omega, 0.1066666667, kTol);
    QCOMPARE_NEAR(s.AccX, 0.0, kTol);
    QCOMPARE_NEAR(s.AccY, -0.1066666667, kTol);
    QCOMPARE_NEAR(s.AccZ, 0.0, kTol);
    QCOMPARE_NEAR(s.GyroX, 0.0, kTol);
    QCOMPARE_NEAR(s.GyroY, 9.375, kTol);

    QCOMPARE(d.step(), StopReason::None);
    QCOMPARE(s.StepCount, 1);
    QCOMPARE_NEAR(s.PosX, 0.2, kTol);
    QCOMPARE_NEAR(s.PosY, 0.0, kTol);
    QCOMPARE_NEAR(s.VelX, 0.999544889, kTol);
    QCOMPARE_NEAR(s.VelY, -0.021333333, kTol);
    QCOMPARE_NEAR(s.AccX, -0.002275556, kTol);

    d.step();
    QCOMPARE_NEAR(s.PosX, 0.399908978, kTol);
    QCOMPARE_NEAR(s.PosY, -0.004266667, kTol);
    QCOMPARE_NEAR(s.VelX, 0.998634874, kTol);
    QCOMPARE_NEAR(s.VelY, -0.042656958, kTol);

    d.step();
    QCOMPARE(s.StepCount, 3);
    QCOMPARE_NEAR(s.PosX, 0.599635953, kTol);
    QCOMPARE_NEAR(s.PosY, -0.012798058, kTol);

    // The pass's drawing-area point: 537 x 305 puts the origin at (268.5, 152.5).
    QCOMPARE_NEAR(s.ScreenX, 268.5 + 537.0 / 516.0 * s.PosX, 1e-9);
    QCOMPARE_NEAR(s.ScreenY, 152.5 - 305.0 / 304.0 * s.PosY, 1e-4);
}

void TestRun::negativeChargeTurnsTheOtherWay()
{
    Sliders sl;
    sl.bz = 100;
    sl.vx = 100;
    Simulation d = makeSimulation(sl, 1);
    d.start();
    QCOMPARE_NEAR(d.state().Omega, -0.1066666667, kTol);
    QCOMPARE_NEAR(d.state().AccY, 0.1066666667, kTol);
    QCOMPARE_NEAR(d.state().GyroY, -9.375, kTol);
    d.step();
    d.step();
    QCOMPARE_NEAR(d.state().VelY, 0.042656958, kTol);
    QCOMPARE_NEAR(d.state().PosY, 0.004266667, kTol);
}

void TestRun::electricFieldOnly()
{
    // A magnetic run first, so that the gyration values have contents to keep.
    Sliders sl;
    sl.bz = 100;
    sl.vx = 100;
    Simulation d = makeSimulation(sl);
    d.start();
    d.stop();
    const double gx = d.state().GyroX, gy = d.state().GyroY;

    sl = {};
    sl.ex = 100;
    d.setSliders(sl);
    d.start();
    const RunState& s = d.state();
    QCOMPARE(s.Omega, 0.0);
    QCOMPARE(s.GyroX, gx);
    QCOMPARE(s.GyroY, gy);
    QCOMPARE_NEAR(s.AccX, 0.1066666667, kTol);
    double prevVel = 0.0;
    for (int pass = 1; pass <= 5; ++pass) {
        d.step();
        QCOMPARE(s.JerkX, 0.0);
        QCOMPARE(s.JerkY, 0.0);
        QCOMPARE_NEAR(s.VelX - prevVel, 0.021333333, kTol);
        // The position lags one step: it moved with the velocity before this pass,
        // 0, 0.004266667, 0.0128, ...
        QCOMPARE_NEAR(s.PosX, 0.0042666666667 * (pass - 1) * pass / 2, kTol);
        prevVel = s.VelX;
    }
    QCOMPARE(s.PosY, 0.0);
    QCOMPARE(s.VelY, 0.0);
}

void TestRun::speedHeldOverTenRevolutions()
{
    Sliders sl;
    sl.bz = 100;
    sl.vx = 100;
    Simulation d = makeSimulation(sl);
    d.start();
    const double v0 = speed(d.state());
    const double period = 2 * std::numbers::pi / d.state().Omega / 0.2;
    QVERIFY(std::abs(period - 294.5) < 0.1);
    // Carrying the acceleration as state lets the speed swing by about half a percent
    // within a revolution; what must not happen is a drift from one turn to the next.
    int pass = 0;
    for (int turn = 1; turn <= 10; ++turn) {
        const int end = int(std::lround(turn * period));
        double swing = 0.0;
        for (; pass < end; ++pass) {
            QCOMPARE(d.step(), StopReason::None);
            swing = std::max(swing, std::abs(speed(d.state()) / v0 - 1.0));
        }
        QVERIFY2(swing < 1e-2, qPrintable(QStringLiteral("turn %1: %2").arg(turn).arg(swing)));
        const double drift = std::abs(speed(d.state()) / v0 - 1.0);
        QVERIFY2(drift < 1e-3, qPrintable(QStringLiteral("turn %1: %2").arg(turn).arg(drift)));
    }
    // Still on its circle about the centre of gyration (0, -9.375).
    QVERIFY(std::abs(std::hypot(d.state().PosX, d.state().PosY + 9.375) - 9.375) < 0.1);
}

void TestRun::slidersDuringRunKeepOmegaAndAccZ()
{
    Sliders sl;
    sl.bz = 100;
    sl.vx = 100;
    Simulation d = makeSimulation(sl);
    d.start();
    d.step();
    const RunState& s = d.state();
    const double omega = s.Omega;

    sl.bz = 200;  // acts through the jerks, not through Omega
    sl.ey = 150;
    sl.ez = 300;  // waits for the next preparation
    sl.vz = 100;
    d.setSliders(sl);
    const double velX = s.VelX, velY = s.VelY, accX = s.AccX, posZ = s.PosZ;
    d.step();
    QCOMPARE(s.Omega, omega);
    QCOMPARE(s.AccZ, 0.0);
    const double q2m2 = 0.08 * 0.08 / (0.75 * 0.75);
    QCOMPARE_NEAR(s.JerkX, q2m2 * 2.0 * 1.5 - omega * omega * velX, 1e-12);
    QCOMPARE_NEAR(s.JerkY, -(omega * omega * velY), 1e-12);
    QCOMPARE_NEAR(s.AccX, accX + s.JerkX * 0.2, 1e-12);
    QCOMPARE_NEAR(s.PosZ, posZ + 0.2, 1e-12);
    QCOMPARE_NEAR(s.VelZ, 1.0, 1e-12);

    // A position slider moved during the run pulls z back to the z slider.
    QCOMPARE_NEAR(s.PosZ, 0.2, 1e-12);
    const double posX = s.PosX;
    sl.x = 5;
    d.setSliders(sl);
    QCOMPARE(s.PosZ, 0.0);
    QCOMPARE(s.StartX, 5.0);
    QCOMPARE(s.PosX, posX);  // the run goes on from where it is
    d.step();
    QCOMPARE_NEAR(s.PosZ, 0.2, 1e-12);

    d.stop();
    d.start();
    QCOMPARE_NEAR(s.Omega, 2 * omega, 1e-12);
    QCOMPARE_NEAR(s.AccZ, 0.08 / 0.75 * 3.0, 1e-6);
}

void TestRun::preparationLimitsStartToArea_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("xMax");
    QTest::addColumn<int>("yMax");
    QTest::addColumn<int>("startX");
    QTest::addColumn<int>("startY");
    // Halves go to the even neighbour: 248.5 -> 248, 142.5 -> 142, 249.5 -> 250.
    QTest::newRow("design area, inside") << 537 << 305 << 100 << -50 << 248 << 142 << 100 << -50;
    QTest::newRow("design area, beyond") << 537 << 305 << 2000 << -2000 << 248 << 142 << 248 << -142;
    QTest::newRow("odd halves round up") << 539 << 307 << 2000 << 2000 << 250 << 144 << 250 << 144;
    QTest::newRow("528 x 300") << 528 << 300 << -300 << 200 << 244 << 140 << -244 << 140;
}

void TestRun::preparationLimitsStartToArea()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, xMax);
    QFETCH(int, yMax);
    QFETCH(int, startX);
    QFETCH(int, startY);
    Sliders sl;
    sl.x = x;
    sl.y = y;
    sl.z = -7;
    Simulation d = makeSimulation(sl, 0, PathStyle::Dotted, {width, height});
    d.start();
    QCOMPARE(positionRangesFor({width, height}).x.max, xMax);
    QCOMPARE(positionRangesFor({width, height}).x.min, -xMax);
    QCOMPARE(positionRangesFor({width, height}).y.max, yMax);
    QCOMPARE(d.sliders().x, startX);
    QCOMPARE(d.sliders().y, startY);
    QCOMPARE(d.state().PosX, double(startX));
    QCOMPARE(d.state().PosY, double(startY));
    QCOMPARE(d.state().PosZ, -7.0);
}

void TestRun::preparationResetsTheRun()
{
    Simulation d = circlingDrift();
    d.start();
    runToStop(d);
    QCOMPARE(d.start(), StartKind::Replay);
    QCOMPARE(d.state().TimeStep, -0.2);
    for (int i = 0; i < 10; ++i)
        d.step();
    d.stop();

    d.setPathMode(PathStyle::Dotted);
    QCOMPARE(d.start(), StartKind::Prepared);
    const RunState& s = d.state();
    QCOMPARE(s.StepCount, 0);
    QCOMPARE(s.StepDir, 1);
    QCOMPARE(s.TimeStep, 0.2);
    QCOMPARE(s.PosX, 0.0);
    QCOMPARE(s.PosZ, 0.0);
    QCOMPARE(s.VelZ, -1.0);
}

void TestRun::stopTests_data()
{
    QTest::addColumn<double>("screenX");
    QTest::addColumn<double>("screenY");
    QTest::addColumn<int>("style");
    QTest::addColumn<float>("lastOffZ");
    QTest::addColumn<int>("stepCount");
    QTest::addColumn<int>("expected");
    const int dotted = int(PathStyle::Dotted), shading = int(PathStyle::Shading);
    const int none = int(StopReason::None), yEdge = int(StopReason::YEdge), xEdge = int(StopReason::XEdge),
              replay = int(StopReason::ReplayEnd);
    // Area 537 x 305; the top and left limits are the area's window position 8 plus
    // 1.5 picture offsets (6 in y, 8.25 in x).
    QTest::newRow("inside") << 268.5 << 152.5 << dotted << 0.0f << 1 << none;
    QTest::newRow("top, on the limit") << 200.0 << 14.0 << dotted << 0.0f << 1 << none;
    QTest::newRow("top, past it") << 200.0 << 13.99 << dotted << 0.0f << 1 << yEdge;
    QTest::newRow("bottom, on the limit") << 200.0 << 299.0 << dotted << 0.0f << 1 << none;
    QTest::newRow("bottom, past it") << 200.0 << 299.01 << dotted << 0.0f << 1 << yEdge;
    QTest::newRow("right, on the limit") << 528.75 << 100.0 << dotted << 0.0f << 1 << none;
    QTest::newRow("right, past it") << 528.76 << 100.0 << dotted << 0.0f << 1 << xEdge;
    QTest::newRow("left, on the limit") << 16.25 << 100.0 << dotted << 0.0f << 1 << none;
    QTest::newRow("left, past it") << 16.24 << 100.0 << dotted << 0.0f << 1 << xEdge;
    QTest::newRow("corner reports y") << 600.0 << 400.0 << shading << -1.0f << 0 << yEdge;
    QTest::newRow("replay back at 0") << 268.5 << 152.5 << shading << -1.0f << 0 << replay;
    QTest::newRow("replay, counter 1") << 268.5 << 152.5 << shading << -1.0f << 1 << none;
    QTest::newRow("replay needs shading") << 268.5 << 152.5 << dotted << -1.0f << 0 << none;
    QTest::newRow("replay needs z below") << 268.5 << 152.5 << shading << 0.0f << 0 << none;
}

void TestRun::stopTests()
{
    QFETCH(double, screenX);
    QFETCH(double, screenY);
    QFETCH(int, style);
    QFETCH(float, lastOffZ);
    QFETCH(int, stepCount);
    QFETCH(int, expected);
    RunState s;
    s.ScreenX = screenX;
    s.ScreenY = screenY;
    s.LastOffZ = lastOffZ;
    s.StepCount = stepCount;
    QCOMPARE(int(sim::model::stopTests(s, SetBounds(kArea), PathStyle(style))), expected);
}

void TestRun::cornerExitStopsOnce()
{
    // Moving 2 units per pass in x and y from (112, 0) crosses the right and the top
    // limits in the same pass (pass 70).
    Sliders sl;
    sl.x = 112;
    sl.vx = 1000;
    sl.vy = 1000;
    Simulation d = makeSimulation(sl);
    d.start();
    int stops = 0;
    int passes = 0;
    while (d.running() && passes < 1000) {
        if (d.step() != StopReason::None)
            ++stops;
        ++passes;
    }
    QCOMPARE(passes, 70);
    QCOMPARE(stops, 1);
    const RunState& s = d.state();
    QVERIFY(s.ScreenY - 6 < 8);  // the top limit holds
    QVERIFY(s.ScreenX + 8.25 > 537);  // and so does the right one
    QVERIFY(!d.running());
    QCOMPARE(s.LastStepCount, 70);
    QCOMPARE(s.LastOffX, float(s.PosX - 112));
    // A further pass of a stopped run changes nothing.
    QCOMPARE(d.step(), StopReason::None);
    QCOMPARE(s.StepCount, 70);
}

void TestRun::replayCountsBackToZero()
{
    Simulation d = circlingDrift();
    d.start();
    const int forward = runToStop(d);
    const RunState& s = d.state();
    QVERIFY(forward > 100);
    QCOMPARE(s.LastStepCount, forward);
    QVERIFY(s.LastOffZ < 0);
    const double endX = s.PosX, endY = s.PosY;

    QCOMPARE(d.start(), StartKind::Replay);
    // Continues from where the run ended, backwards in time.
    QCOMPARE(s.PosX, endX);
    QCOMPARE(s.PosY, endY);
    QCOMPARE(s.StepDir, -1);
    std::int64_t expected = forward;
    StopReason last = StopReason::None;
    int passes = 0;
    while (d.running() && passes < 2 * forward) {
        last = d.step();
        ++passes;
        QCOMPARE(s.StepCount, --expected);
    }
    QCOMPARE(last, StopReason::ReplayEnd);
    QCOMPARE(passes, forward);
    QCOMPARE(s.StepCount, 0);
    // Back near the start point.
    QVERIFY2(std::hypot(s.PosX, s.PosY) < 1.0, qPrintable(QString::number(s.PosX)));
    QVERIFY(std::abs(s.PosZ) < 1.0);
    // The replay ends at the start height up to float noise; that noise is recorded as
    // no offset, so the next start prepares a new run instead of replaying from 0 again.
    QCOMPARE(s.LastOffZ, 0.0f);
    QCOMPARE(d.start(), StartKind::Prepared);
    QCOMPARE(s.StepDir, 1);
}

void TestRun::replayStoppedAndRestarted()
{
    Simulation d = circlingDrift();
    d.start();
    const int forward = runToStop(d);

    d.start();
    for (int i = 0; i < 200; ++i)
        d.step();
    d.stop();  // the learner stops the replay half-way
    const RunState& s = d.state();
    QCOMPARE(s.LastStepCount, forward - 200);
    QVERIFY(s.LastOffZ < 0);

    QCOMPARE(d.start(), StartKind::Replay);
    QCOMPARE(s.StepCount, forward - 200);
    const int rest = runToStop(d, 2 * forward);
    QCOMPARE(rest, forward - 200);
    QCOMPARE(s.StepCount, 0);
}

void TestRun::replayOfLongRunAbove16Bit()
{
    // A slow sink keeps the circling particle in view for 40000 passes.
    Simulation d = circlingDrift(PathStyle::Shading, -1);
    d.start();
    for (int i = 0; i < 40000; ++i)
        QCOMPARE(d.step(), StopReason::None);
    d.stop();
    QCOMPARE(d.state().LastStepCount, 40000);
    QCOMPARE(d.start(), StartKind::Replay);
    QCOMPARE(d.state().StepCount, 40000);
    QCOMPARE(runToStop(d, 50000), 40000);
    QCOMPARE(d.state().StepCount, 0);
}

void TestRun::noReplayInDottedStyleOrAboveStart()
{
    Simulation dotted = circlingDrift(PathStyle::Dotted);
    dotted.start();
    runToStop(dotted);
    QVERIFY(dotted.state().LastOffZ < 0);
    QCOMPARE(dotted.start(), StartKind::Prepared);
    QCOMPARE(dotted.state().StepCount, 0);

    Simulation rising = circlingDrift(PathStyle::Shading, 100);
    rising.start();
    runToStop(rising);
    QVERIFY(rising.state().LastOffZ > 0);
    QCOMPARE(rising.start(), StartKind::Prepared);
    QCOMPARE(rising.state().TimeStep, 0.2);
}

QTEST_APPLESS_MAIN(TestRun)
#include "test_sim_run.moc"
