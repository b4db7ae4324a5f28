// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace sim {

// Drives the passes of a run from a timer on the event loop, paced by the wall clock:
// at delay 0 a pass is due every 1/300 s, at the slider's end (4000) every 1/30 s, and
// linearly in between. Each tick runs every pass that has come due since the last one,
// at most MaxPassesPerTick (so a stalled event loop does not burst afterwards), then
// reports once so the window repaints once, at most once per refresh of the screen.
// The timer sleeps until the next pass is due and the next frame has begun, so a slow
// run wakes only for its passes. Nothing waits, nothing spins: between ticks the other
// handlers run and change the inputs.
//
// A pass runs only while the loop is started; the pass itself says when the run has
// ended, and from then on no further pass runs, not even later in the same tick. The
// loop is a child of the window, so its timer dies with it.
class RunLoop : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::nanoseconds()>;  // monotonic time

    explicit RunLoop(QObject* parent = nullptr);

    // Tests hand in a clock they move themselves.
    void setClock(Clock clock);

    // The delay slider (0 to 4000), read before every pass.
    std::function<int()> delay;
    // One pass; false when the run has ended with it.
    std::function<bool()> pass;
    // After the passes of a tick, once.
    std::function<void()> passesDone;

    void start();
    void stop();
    bool isActive() const { return active_; }

    // Timer1_Timer: runs the passes that are due now. Returns how many ran.
    int Timer1_Timer();

    static constexpr int MaxPassesPerTick = 50;
    static std::chrono::nanoseconds passInterval(int delayCount);

    // The shortest time between two reports: the screen's refresh interval (the window's
    // screen when the run starts, 60 Hz when it is not known).
    std::chrono::nanoseconds frameInterval() const { return frameInterval_; }
    // When the timer wakes next, on the loop's clock.
    std::chrono::nanoseconds nextWake() const { return nextWake_; }

private:
    void report(std::chrono::nanoseconds now);
    void sleepUntilDue(std::chrono::nanoseconds now);

    Clock clock_;
    QTimer timer_{this};  // a child: the window registry stops a closed window's timers
    bool active_ = false;
    bool reportPending_ = false;
    std::chrono::nanoseconds nextDue_{0};
    std::chrono::nanoseconds lastReport_{0};
    std::chrono::nanoseconds nextWake_{0};
    std::chrono::nanoseconds frameInterval_{16'666'667};
};

}  // namespace sim
