#pragma once

#include "RunLength.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// The least of a measurement's repetitions: what it costs when nothing else on the machine
// disturbs it, which is what an in-process measurement and its floor are compared by.
inline double Least(const std::vector<double>& Repetitions) {
    return Repetitions.empty() ? 0 : *std::min_element(Repetitions.begin(), Repetitions.end());
}

// An in-process measurement, in microseconds, repeated as the run's length says and compared by
// the least of its repetitions.
inline benchmark::internal::Benchmark* Repeated(benchmark::internal::Benchmark* Measured,
                                                const RunLength& Length) {
    return Measured->Unit(benchmark::kMicrosecond)
        ->MinTime(Length.MinSeconds)
        ->Repetitions(Length.Repetitions)
        ->ComputeStatistics("least", Least)
        ->ReportAggregatesOnly(Length.Repetitions > 1);
}
