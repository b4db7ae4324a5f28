// SPDX-License-Identifier: GPL-3.0-or-later
// The pacing of a run by the wall clock, on a clock the test moves.

#include <QtTest>

#include "sim/RunLoop.h"

#include <chrono>

using namespace std::chrono_literals;

class TestRunLoop : public QObject {
    Q_OBJECT
private slots:
    void passesPerSecondFollowTheDelay_data();
    void passesPerSecondFollowTheDelay();
    void wakesOnlyWhenAPassOrAFrameIsDue_data();
    void wakesOnlyWhenAPassOrAFrameIsDue();
    void aStallDoesNotBurst();
    void noPassAfterTheRunEnded();
    void nothingRunsWhenStopped();
};

namespace {

struct Loop {
    sim::RunLoop loop;
    std::chrono::nanoseconds now{0};
    int delay = 0;
    int passes = 0;
    int repaints = 0;
    std::chrono::nanoseconds shortestBetweenRepaints = std::chrono::hours(1);
    std::chrono::nanoseconds lastRepaint{-1};
    int endAfter = -1;  // the pass that ends the run, or -1
    int unfinished = 0;  // passes since the last passesRan
    int shownUnfinished = 0;  // repaints that came before the passesRan of their passes

    Loop()
    {
        loop.setClock([this] { return now; });
        loop.delay = [this] { return delay; };
        loop.pass = [this] {
            ++unfinished;
            return ++passes != endAfter;
        };
        loop.passesRan = [this] { unfinished = 0; };
        loop.passesDone = [this] {
            if (unfinished > 0)
                ++shownUnfinished;
            ++repaints;
            if (lastRepaint.count() >= 0)
                shortestBetweenRepaints = std::min(shortestBetweenRepaints, now - lastRepaint);
            lastRepaint = now;
        };
    }
    // Ticks every 10 ms for the given time.
    void run(std::chrono::milliseconds span)
    {
        for (auto t = 0ms; t < span; t += 10ms) {
            now += 10ms;
            loop.Timer1_Timer();
        }
    }
};

}  // namespace

void TestRunLoop::passesPerSecondFollowTheDelay_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("perSecond");
    QTest::newRow("0: 300 a second") << 0 << 300;
    QTest::newRow("4000: 30 a second") << 4000 << 30;
    QTest::newRow("2000: halfway in interval") << 2000 << 54;  // 1 / (1/300 + (1/30 - 1/300) / 2)
}

void TestRunLoop::passesPerSecondFollowTheDelay()
{
    QFETCH(int, delay);
    QFETCH(int, perSecond);
    Loop l;
    l.delay = delay;
    l.loop.start();
    l.run(10s);
    QVERIFY2(std::abs(l.passes - 10 * perSecond) <= 10, qPrintable(QString::number(l.passes)));
    // One repaint per tick that ran passes, never one per pass, and never two within one
    // refresh of the screen.
    QVERIFY(l.repaints <= 1000);
    if (delay == 0)
        QVERIFY(l.repaints < l.passes);
    QVERIFY(l.repaints > 0);
    QVERIFY(l.shortestBetweenRepaints >= l.loop.frameInterval());
    // Every tick's passes are finished (the charge drawn) before anything is shown, also
    // those of a tick that shows nothing.
    QCOMPARE(l.shownUnfinished, 0);
    QCOMPARE(l.unfinished, 0);
}

void TestRunLoop::wakesOnlyWhenAPassOrAFrameIsDue_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("perSecond");
    QTest::newRow("0: a frame of passes at a time") << 0 << 300;
    QTest::newRow("4000: one pass at a time") << 4000 << 30;
}

void TestRunLoop::wakesOnlyWhenAPassOrAFrameIsDue()
{
    // The clock jumps to each wake-up the loop asks for, as its timer would.
    QFETCH(int, delay);
    QFETCH(int, perSecond);
    Loop l;
    l.delay = delay;
    l.loop.start();
    int wakes = 0, empty = 0;
    while (l.now < 10s) {
        l.now = std::max(l.now, l.loop.nextWake());
        const int repaintsBefore = l.repaints;
        ++wakes;
        if (l.loop.Timer1_Timer() == 0 && l.repaints == repaintsBefore)
            ++empty;
    }
    QCOMPARE(empty, 0);
    QVERIFY2(std::abs(l.passes - 10 * perSecond) <= 10, qPrintable(QString::number(l.passes)));
    const auto frames = static_cast<int>(10s / l.loop.frameInterval());
    QVERIFY2(wakes <= std::min(l.passes, frames + 2), qPrintable(QString::number(wakes)));
    QVERIFY(l.shortestBetweenRepaints >= l.loop.frameInterval());
}

void TestRunLoop::aStallDoesNotBurst()
{
    Loop l;
    l.loop.start();
    l.run(100ms);
    const int before = l.passes;
    l.now += 5s;  // the event loop was held up
    l.loop.Timer1_Timer();
    QCOMPARE(l.passes - before, sim::RunLoop::MaxPassesPerTick);
    const int afterStall = l.passes;
    l.run(1s);
    QVERIFY2(std::abs(l.passes - afterStall - 300) <= 4, qPrintable(QString::number(l.passes - afterStall)));
}

void TestRunLoop::noPassAfterTheRunEnded()
{
    Loop l;
    l.endAfter = 7;
    l.loop.start();
    l.now += 1s;  // many passes due in one tick
    l.loop.Timer1_Timer();
    QCOMPARE(l.passes, 7);
    QVERIFY(!l.loop.isActive());
    QCOMPARE(l.unfinished, 0);
    QCOMPARE(l.shownUnfinished, 0);
    l.run(1s);
    QCOMPARE(l.passes, 7);
}

void TestRunLoop::nothingRunsWhenStopped()
{
    Loop l;
    l.loop.start();
    l.run(100ms);
    l.loop.stop();
    const int before = l.passes;
    l.run(1s);
    QCOMPARE(l.passes, before);
}

QTEST_GUILESS_MAIN(TestRunLoop)
#include "test_run_loop.moc"
