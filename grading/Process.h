#pragma once

#include "grading/Limits.h"

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

// A program run apart: in a process group of its own, under limits, as another user if asked,
// with what it writes kept (up to a bound) and, on descriptor 3, a channel it reports on.
struct Command {
    std::vector<std::string> Arguments; // the program's path first
    std::vector<std::string> Environment;
    std::string Folder;
    Limits Bounds = StudentLimits;
    // The user and group it runs as; the caller's own when not given.
    std::optional<std::pair<uid_t, gid_t>> User;
};

struct Outcome {
    bool Started = false;
    // Its exit code, or the signal that ended it (0 when it exited).
    int ExitCode = -1;
    int Signal = 0;
    // Ended for running past the wall-clock limit.
    bool OutOfTime = false;
    std::string Output;  // what it wrote to its standard output
    std::string Errors;  // and to its standard error
    std::string Channel; // and on descriptor 3
};

// Runs it to its end, or to the wall-clock limit, and then ends whatever it left running in its
// group.
Outcome Run(const Command& What);
