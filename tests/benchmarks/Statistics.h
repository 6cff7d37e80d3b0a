#pragma once

#include <algorithm>
#include <vector>

// The least of a measurement's repetitions: what it costs when nothing else on the machine
// disturbs it, which is what an in-process measurement and its floor are compared by.
inline double Least(const std::vector<double>& Repetitions) {
    return Repetitions.empty() ? 0 : *std::min_element(Repetitions.begin(), Repetitions.end());
}
