// SPDX-License-Identifier: GPL-3.0-or-later
// One pass of the simulation without drawing: time step, projection, counter, stop tests.

#include <benchmark/benchmark.h>

#include "sim/model/Run.h"

namespace {

using namespace sim::model;

void BM_SimPass(benchmark::State& st)
{
    // A charge circling in a magnetic field never leaves the view, so every pass is a
    // full pass and the run never has to be restarted.
    const AreaSize area{537, 305};
    const Bounds bounds = SetBounds(area);
    Sliders sliders;
    sliders.bz = 100;
    sliders.vx = 100;
    RunState s;
    InitRun(s, sliders, 0, area);
    std::int64_t stops = 0;
    for (auto _ : st) {
        const StopReason r = Pass(s, bounds, PathStyle::Shading);
        if (r != StopReason::None) {
            ++stops;
            InitRun(s, sliders, 0, area);
        }
        benchmark::DoNotOptimize(s.ScreenX);
        benchmark::DoNotOptimize(s.ScreenY);
    }
    st.SetItemsProcessed(st.iterations());
    st.counters["passes/s"] = benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
    st.counters["restarts"] = static_cast<double>(stops);
}
BENCHMARK(BM_SimPass);

}  // namespace

BENCHMARK_MAIN();
