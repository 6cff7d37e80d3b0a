#include "FirstFrame.h"
#include "RunLength.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// From starting the program to its first frame on the screen, with its resident memory then.
void StartUp(benchmark::State& State, const std::vector<std::string>& Command) {
    static FirstFrameWatch Watch;
    if (!Watch.Error().empty()) {
        State.SkipWithError(Watch.Error().c_str());
        return;
    }
    double ResidentKiB = 0;
    for (auto _ : State) {
        const FirstFrame Frame = Watch.Measure(Command);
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
    std::vector<std::pair<std::string, std::vector<std::string>>> Programs{
        {"StartUp/figuras", {FIGURAS_PROGRAM}},
        {"StartUp/bare dialog", {BARE_DIALOG_PROGRAM}},
        {"StartUp/dialog with one label", {LABEL_DIALOG_PROGRAM}}};
    // The Windows build under Wine, when a folder of it is given: its figuras.exe beside the
    // dialog with one label built for Windows the same way, with the same DLLs.
    if (const char* Folder = std::getenv("FIGURAS_WINDOWS_FOLDER"); Folder && *Folder) {
        Programs.push_back(
            {"StartUp/figuras under Wine", {"wine", Folder + std::string("/figuras.exe")}});
        Programs.push_back({"StartUp/dialog with one label under Wine",
                            {"wine", Folder + std::string("/label-dialog.exe")}});
    }
    for (const auto& [Name, Command] : Programs) {
        benchmark::RegisterBenchmark(Name.c_str(), StartUp, Command)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(Length.Launches)
            ->ReportAggregatesOnly(Length.Launches > 1);
    }
}
