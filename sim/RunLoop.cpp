// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/RunLoop.h"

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
    timer_.setInterval(TickInterval);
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
    active_ = true;
    // The first pass is due at once, as the click that starts the run is answered.
    nextDue_ = clock_();
    timer_.start();
}

void RunLoop::stop()
{
    active_ = false;
    timer_.stop();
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
    if (ran > 0 && passesDone)
        passesDone();
    return ran;
}

}  // namespace sim
