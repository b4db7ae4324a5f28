// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/model/Trace.h"

#include <cstdio>

#include "sim/model/Simulation.h"

namespace sim::model {

namespace {

// Nine significant digits; negative zero is printed as 0.
void Num(std::string& out, double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, ",%.9g", v + 0.0);
    out += buf;
}

}  // namespace

std::string_view TraceHeader()
{
    return "run,pass,step,pos_x,pos_y,pos_z,vel_x,vel_y,vel_z,acc_x,acc_y,screen_x,screen_y\n";
}

namespace {

std::array<double, 10> rowValues(const RunState& s)
{
    return {s.PosX, s.PosY, s.PosZ, s.VelX, s.VelY, s.VelZ, s.AccX, s.AccY, s.ScreenX, s.ScreenY};
}

void appendRow(std::string& out, long long run, long long pass, std::int64_t step, const std::array<double, 10>& values)
{
    out += std::to_string(run);
    out += ',';
    out += std::to_string(pass);
    out += ',';
    out += std::to_string(step);
    for (double v : values)
        Num(out, v);
    out += '\n';
}

}  // namespace

void AppendTraceRow(std::string& out, long long run, long long pass, const Simulation& sim)
{
    appendRow(out, run, pass, sim.state().StepCount, rowValues(sim.state()));
}

void AppendTraceStop(std::string& out, long long run, std::string_view reason, long long passes)
{
    out += "# stop run=" + std::to_string(run) + " reason=";
    out += reason;
    out += " passes=" + std::to_string(passes) + '\n';
}

std::string_view StopReasonName(StopReason reason)
{
    switch (reason) {
    case StopReason::YEdge:
        return "y-edge";
    case StopReason::XEdge:
        return "x-edge";
    case StopReason::ReplayEnd:
        return "replay-end";
    case StopReason::None:
        break;
    }
    return "limit";
}

void RunTrace::begin()
{
    ++run_;
    rows_.clear();
    // Room for every row a run may keep, taken once: the system hands out the memory as
    // rows reach it, and a pass never copies the rows before it to a larger block (at the
    // last such step some 10 MB within one frame).
    rows_.reserve(static_cast<std::size_t>(kMaxRows));
    reason_ = {};
}

void RunTrace::add(const Simulation& sim, StopReason reason)
{
    if (rows() >= kMaxRows)
        return;
    rows_.push_back({sim.state().StepCount, rowValues(sim.state())});
    if (reason != StopReason::None)
        reason_ = StopReasonName(reason);
}

std::string RunTrace::csv() const
{
    std::string out(TraceHeader());
    long long pass = 0;
    for (const Row& row : rows_)
        appendRow(out, run_, ++pass, row.step, row.values);
    if (run_ > 0) {
        const std::string_view reason = !reason_.empty() ? reason_ : rows() >= kMaxRows ? "limit" : "stop";
        AppendTraceStop(out, run_, reason, rows());
    }
    return out;
}

}  // namespace sim::model
