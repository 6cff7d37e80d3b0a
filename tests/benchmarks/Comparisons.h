#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// The console report, followed by each measurement set against its floor and its goal.
class ComparisonReporter : public benchmark::ConsoleReporter {
public:
    // In colour only on a terminal.
    ComparisonReporter();

    void ReportRuns(const std::vector<Run>& Runs) override;
    void Finalize() override;

    // False when a measurement that must hold a value did not, or one could not be taken.
    bool AllHeld() const { return AllHeld_; }

private:
    // What a measurement is compared by: the least of its repetitions where it has that, the
    // median otherwise, or its one run.
    struct Figures {
        double Seconds = 0; // per iteration
        std::map<std::string, double> Counters;
    };
    const Figures* Find(const std::string& Name) const;

    // By measurement, then by statistic ("" for a run that was not repeated).
    std::map<std::string, std::map<std::string, Figures>> Figures_;
    bool AllHeld_ = true;
};
