// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A run as data: one CSV row per pass, as `simtrace` prints it and the simulation
// window saves it, written by the same code so the two agree row for row.
//
//   run,pass,step,pos_x,pos_y,pos_z,vel_x,vel_y,vel_z,acc_x,acc_y,screen_x,screen_y
//
// run counts the runs started (1, 2, ...), pass the passes of this run, step is the pass
// counter (it counts down in a replay); the numbers have nine significant digits. After
// a run's rows comes the line '# stop run=R reason=REASON passes=N'.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sim/model/Run.h"

namespace sim::model {

class Simulation;

// The header line, with its line end.
std::string_view TraceHeader();
// The row of the pass just made.
void AppendTraceRow(std::string& out, long long run, long long pass, const Simulation& sim);
void AppendTraceStop(std::string& out, long long run, std::string_view reason, long long passes);
// y-edge, x-edge, replay-end; "limit" for None (a pass limit ended the run).
std::string_view StopReasonName(StopReason reason);

// The rows of the window's current or last run, kept for saving. A pass keeps its numbers;
// they become text only when the rows are saved, so a running demonstration pays for no
// formatting. It keeps the first
// kMaxRows passes of a run (about eleven minutes at full speed); a longer run is saved
// as if a pass limit had ended it there. A run the learner stopped ends with reason
// "stop".
class RunTrace {
public:
    static constexpr long long kMaxRows = 200000;

    // A run starts (or a replay): the next run number, no rows yet.
    void begin();
    // After a pass: its row, and how it ended the run if it did.
    void add(const Simulation& sim, StopReason reason);

    long long run() const { return run_; }
    long long rows() const { return static_cast<long long>(rows_.size()); }
    // Header, rows and the stop line.
    std::string csv() const;

private:
    struct Row {
        std::int64_t step;
        std::array<double, 10> values;
    };
    std::vector<Row> rows_;
    long long run_ = 0;
    std::string_view reason_;
};

}  // namespace sim::model
