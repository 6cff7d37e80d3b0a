#pragma once

// How long each measurement runs. A full run reports medians over several repetitions; a quick
// run (--quick) only shows that every measurement works, and its figures mean nothing.
struct RunLength {
    int Repetitions = 9;
    double MinSeconds = 0.2; // per repetition of an in-process measurement
    int Launches = 21;       // of each program, one per repetition
};

// The benchmarks of each subject, registered with the run's length.
void RegisterPixelBenchmarks(const RunLength& Length);
void RegisterCommandBenchmarks(const RunLength& Length);
void RegisterStartUpBenchmarks(const RunLength& Length);
void RegisterViewBenchmarks(const RunLength& Length);
void RegisterStepsBenchmarks(const RunLength& Length);
void RegisterProjectorBenchmarks(const RunLength& Length);
