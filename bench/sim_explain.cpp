// SPDX-License-Identifier: GPL-3.0-or-later
// What the Besaran view and Simpan add to a pass: the row kept for saving, the sample
// the turn measurement takes, and the formulas worked out again for the view.

#include <benchmark/benchmark.h>

#include "sim/model/PathMeasure.h"
#include "sim/model/Quantities.h"
#include "sim/model/Simulation.h"
#include "sim/model/Trace.h"

namespace {

using namespace sim::model;

Simulation Circling()
{
    Simulation sim(AreaSize{537, 305});
    Sliders sliders;
    sliders.bz = 100;
    sliders.vx = 500;
    sim.setSliders(sliders);
    sim.start();
    return sim;
}

// A pass with its row kept; the trace starts afresh when full, so each pass pays the
// same. The figure "bytes/row" is the memory a kept pass takes.
void BM_PassWithTraceRow(benchmark::State& st)
{
    Simulation sim = Circling();
    RunTrace trace;
    trace.begin();
    for (auto _ : st) {
        const StopReason r = sim.step();
        if (trace.rows() == RunTrace::kMaxRows)
            trace.begin();
        trace.add(sim, r);
    }
    st.counters["passes/s"] = benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
    st.counters["bytes/row"] = static_cast<double>(trace.csv().size()) / static_cast<double>(trace.rows());
}
BENCHMARK(BM_PassWithTraceRow);

// A pass with the measurement's sample; a new run each time a turn has been found.
void BM_PassWithMeasure(benchmark::State& st)
{
    Simulation sim = Circling();
    PathMeasure measure;
    measure.sample(sim);
    std::int64_t turns = 0;
    for (auto _ : st) {
        sim.step();
        measure.sample(sim);
        if (measure.turn()) {
            ++turns;
            sim.stop();
            sim.start();
            measure.sample(sim);
        }
    }
    st.counters["passes/s"] = benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
    st.counters["turns"] = static_cast<double>(turns);
}
BENCHMARK(BM_PassWithMeasure);

// The formulas for the sliders, as the view works them out on every refresh.
void BM_Quantities(benchmark::State& st)
{
    const Simulation sim = Circling();
    for (auto _ : st)
        benchmark::DoNotOptimize(QuantitiesFor(sim).radius);
}
BENCHMARK(BM_Quantities);

}  // namespace

BENCHMARK_MAIN();
