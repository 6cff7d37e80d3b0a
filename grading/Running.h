#pragma once

#include "grading/FigureGrade.h"
#include "grading/Toolchain.h"

#include <cstddef>
#include <functional>
#include <string>

// What both runs, a student's and a class's, share: where they work, how they share the cores,
// and how they say a line.

// A folder of its own under the system's temporary one (TMPDIR, or /tmp), removed when the run
// ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& Path() const { return Path_; }

private:
    std::string Path_;
};

// Runs Count tasks, as many at once as there are cores this process may run on.
void Parallel(std::size_t Count, const std::function<void(std::size_t)>& Task);

// A figure's folder, made, and given to the user its code runs as.
std::string FigureFolder(const std::string& Under, const GradeSetting& Setting);

// What a student's figure is linked with, as the build listed it.
Toolchain BuiltToolchain();

// One line of the report, out at once.
void Say(const std::string& Line);
