// SPDX-License-Identifier: GPL-3.0-or-later
// One pass of the simulation without drawing: time step, projection, counter, stop tests.

#include <benchmark/benchmark.h>

#include "sim/model/Simulation.h"

namespace {

using namespace sim::model;

void BM_SimPass(benchmark::State& st)
{
    // A charge circling in a magnetic field never leaves the view, so every pass is a
    // full pass and the run never has to be restarted.
    Simulation sim(AreaSize{537, 305});
    Sliders sliders;
    sliders.bz = 100;
    sliders.vx = 100;
    sim.setSliders(sliders);
    sim.setPathMode(PathStyle::Shading);
    sim.start();
    std::int64_t stops = 0;
    for (auto _ : st) {
        if (sim.step() != StopReason::None) {
            ++stops;
            sim.start();
        }
        benchmark::DoNotOptimize(sim.state().ScreenX);
        benchmark::DoNotOptimize(sim.state().ScreenY);
    }
    st.SetItemsProcessed(st.iterations());
    st.counters["passes/s"] = benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
    st.counters["restarts"] = static_cast<double>(stops);
}
BENCHMARK(BM_SimPass);

}  // namespace

BENCHMARK_MAIN();
