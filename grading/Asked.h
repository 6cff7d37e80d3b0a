#pragma once

#include "app/PointSets.h"

#include <stdexcept>
#include <string>

// What figuras-corrigir is asked: a class's folder, or the folder of one student's files (the
// tree's raster/ when none is named); one figure or all; whether a figure left as shipped is a
// fault; whether a class's code may run unconfined; the seed of the random point sets.
struct Asked {
    std::string Class;
    std::string Files; // where the student's run takes the four figures' files from
    int Figure = -1;
    bool Demand = false;
    bool Unconfined = false;
    unsigned Seed = RandomSeed;
};

inline constexpr int CannotStart = 4;

// What was asked, from the command line; a word it does not know, or a value it cannot take,
// ends the run, saying why.
Asked ReadAsked(int Count, char** Words);

// Ends the run, with the exit code of a run that could not start, and why: thrown to main, so
// that what the run made on its way (its temporary folder) is removed.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};
[[noreturn]] void Refuse(const std::string& Why);
