#include "Comparisons.h"
#include "RunLength.h"

#include "platform/Application.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstring>
#include <vector>

// Runs every measurement once and sets each against its floor. The window measured in this
// process is headless; the programs whose start-up is measured are shown on the X display.
int main(int argc, char** argv) {
    RunLength Length;
    // Repetitions of different measurements take turns in a random order, so that a measurement
    // and its floor meet the machine in the same state; a flag given later overrides this.
    std::vector<char*> Arguments{argv[0],
                                 const_cast<char*>("--benchmark_enable_random_interleaving=true")};
    for (int I = 1; I < argc; ++I) {
        if (std::strcmp(argv[I], "--quick") == 0) {
            Length = {1, 0.01, 1};
        } else {
            Arguments.push_back(argv[I]);
        }
    }
    int Count = static_cast<int>(Arguments.size());
    Arguments.push_back(nullptr);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Toolkit(Count, Arguments.data());
    Application->Initialize();

    RegisterPixelBenchmarks(Length);
    RegisterCommandBenchmarks(Length);
    RegisterStartUpBenchmarks(Length);
    RegisterViewBenchmarks(Length);
    RegisterStepsBenchmarks(Length);
    RegisterProjectorBenchmarks(Length);
    benchmark::Initialize(&Count, Arguments.data());
    if (benchmark::ReportUnrecognizedArguments(Count, Arguments.data())) {
        return 2;
    }
    ComparisonReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return Reporter.AllHeld() ? 0 : 1;
}
