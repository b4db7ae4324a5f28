// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing throughput of a run: one model pass, the sprite step and the trail dot on the
// simulation window's surface (552 x 372), without a screen. Target: at least 200 000
// rendered passes per second on one core. Also the shading style for comparison.

#include <benchmark/benchmark.h>

#include "sim/draw/DrawnRun.h"

namespace {

using namespace sim;

void renderedPasses(benchmark::State& st, model::PathStyle style)
{
    // A circle in a magnetic field never leaves the view: every pass is a full pass.
    DrawnRun run(model::AreaSize{537, 297});
    model::Simulation& s = run.simulation();
    model::Sliders sliders;
    sliders.bz = 100;
    sliders.vx = 300;
    s.setSliders(sliders);
    s.setPathMode(style);
    run.surface().resize(552, 372, qRgb(255, 255, 255));
    run.start();
    std::int64_t restarts = 0;
    for (auto _ : st) {
        const DrawnRun::Pass pass = run.pass();
        benchmark::DoNotOptimize(pass.changed);
        if (pass.stop != model::StopReason::None) {
            ++restarts;
            run.start();
        }
    }
    st.counters["passes/s"] = benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
    st.counters["restarts"] = static_cast<double>(restarts);
}

void BM_DottedPass(benchmark::State& st)
{
    renderedPasses(st, model::PathStyle::Dotted);
}
void BM_ShadingPass(benchmark::State& st)
{
    renderedPasses(st, model::PathStyle::Shading);
}
BENCHMARK(BM_DottedPass);
BENCHMARK(BM_ShadingPass);

}  // namespace

BENCHMARK_MAIN();
