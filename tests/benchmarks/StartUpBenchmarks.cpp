#include "FirstFrame.h"
#include "RunLength.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace {

// From starting the program to its first frame on the screen, with its resident memory then.
void StartUp(benchmark::State& State, const char* Program) {
    static FirstFrameWatch Watch;
    if (!Watch.Error().empty()) {
        State.SkipWithError(Watch.Error().c_str());
        return;
    }
    double ResidentKiB = 0;
    for (auto _ : State) {
        const FirstFrame Frame = Watch.Measure(Program);
        if (!Frame.Error.empty()) {
            State.SkipWithError(Frame.Error.c_str());
            break;
        }
        State.SetIterationTime(Frame.Seconds);
        ResidentKiB += static_cast<double>(Frame.ResidentKiB);
    }
    State.counters["resident_KiB"] =
        benchmark::Counter(ResidentKiB, benchmark::Counter::kAvgIterations);
}

} // namespace

void RegisterStartUpBenchmarks(const RunLength& Length) {
    // The program, and the floors built in the same tree: an empty dialog of the window's size,
    // and the same with one label, which is the least that shows text.
    for (const auto& [Name, Program] : {std::pair{"StartUp/figuras", FIGURAS_PROGRAM},
                                        {"StartUp/bare dialog", BARE_DIALOG_PROGRAM},
                                        {"StartUp/dialog with one label", LABEL_DIALOG_PROGRAM}}) {
        benchmark::RegisterBenchmark(Name, StartUp, Program)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(Length.Launches)
            ->ReportAggregatesOnly(Length.Launches > 1);
    }
}
