// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/RunLoop.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace sim {

namespace {

std::chrono::nanoseconds steadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

RunLoop::RunLoop(QObject* parent) : QObject(parent), clock_(steadyNow)
{
    setObjectName(QStringLiteral("Timer1"));
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RunLoop::Timer1_Timer);
}

void RunLoop::setClock(Clock clock)
{
    clock_ = std::move(clock);
}

std::chrono::nanoseconds RunLoop::passInterval(int delayCount)
{
    using namespace std::chrono;
    const double fastest = 1.0 / 300.0, slowest = 1.0 / 30.0;
    const double t = std::clamp(delayCount, 0, 4000) / 4000.0;
    return duration_cast<nanoseconds>(duration<double>(fastest + (slowest - fastest) * t));
}

void RunLoop::start()
{
    const auto* window = qobject_cast<const QWidget*>(parent());
    const QScreen* screen = window ? window->screen() : nullptr;
    const qreal hertz = screen ? screen->refreshRate() : 0;
    frameInterval_ = std::chrono::nanoseconds(static_cast<std::int64_t>(1e9 / (hertz >= 1 ? hertz : 60.0)));
    active_ = true;
    reportPending_ = false;
    // The first pass is due at once, as the click that starts the run is answered.
    nextDue_ = clock_();
    lastReport_ = nextDue_ - frameInterval_;
    nextWake_ = nextDue_;
    timer_.start(0);
}

void RunLoop::stop()
{
    active_ = false;
    timer_.stop();
    // What the last passes drew still reaches the screen.
    if (reportPending_)
        report(clock_());
}

void RunLoop::report(std::chrono::nanoseconds now)
{
    reportPending_ = false;
    lastReport_ = now;
    if (passesDone)
        passesDone();
}

void RunLoop::sleepUntilDue(std::chrono::nanoseconds now)
{
    // Passes that come due within a frame wait for its end and run together.
    const auto nextFrame = lastReport_ + frameInterval_;
    nextWake_ = reportPending_ ? nextFrame : std::max(nextDue_, nextFrame);
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(nextWake_ - now, decltype(now){0}));
    timer_.start(static_cast<int>(wait.count()));
}

int RunLoop::Timer1_Timer()
{
    if (!active_ || !pass)
        return 0;
    const auto now = clock_();
    int ran = 0;
    while (active_ && now >= nextDue_ && ran < MaxPassesPerTick) {
        nextDue_ += passInterval(delay ? delay() : 0);
        ++ran;
        if (!pass())
            stop();
    }
    // A stall leaves the backlog behind instead of catching up in bursts.
    if (active_ && now >= nextDue_)
        nextDue_ = now + passInterval(delay ? delay() : 0);
    if (ran > 0) {
        reportPending_ = true;
        if (passesRan)
            passesRan();
    }
    // The end of a run is shown at once.
    if (reportPending_ && (!active_ || now - lastReport_ >= frameInterval_))
        report(now);
    if (active_)
        sleepUntilDue(now);
    return ran;
}

}  // namespace sim
