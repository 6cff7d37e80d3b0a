#pragma once

#include "grading/Toolchain.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

// What one figure of one student came to.
enum class Grade { Right, Faulty, NotImplemented, NotDelivered, NotCompiling, Crashed, Unended };

struct FigureResult {
    int Figure = 0;
    Grade Kind = Grade::NotDelivered;
    // As the class's table says it: "certo", "3 de 211 casos com falhas", "não compila", ...
    std::string Word;
    // The report's lines, as a student's run prints them: the compiler's first errors, a line
    // for each fault of a case, the figure's own line.
    std::vector<std::string> Lines;
    // The case it was drawing when its process ended, if it ended so.
    std::string Case;
    // What was found of the file itself: empty, not text, ...
    std::string Note;
};

// How a figure is built and run: in a sandbox or not, as whom, and what is asked of it.
struct GradeSetting {
    Toolchain With;
    std::optional<std::string> SandboxBase; // the staged toolchain, outside, when sandboxed
    std::optional<std::pair<uid_t, gid_t>> User;
    unsigned Seed = 0;
    bool Demand = false;
};

// Compiles File (a path as the compiler is given it, from Folder, the figure's temporary
// folder outside, where its object and program go), links it and checks the figure. Graded is
// the figure's number; File empty for one a class does not write (its program is the shipped
// one).
FigureResult GradeFigure(const GradeSetting& Setting, int Graded, const std::string& File,
                         const std::string& Compiled, const std::string& Folder);

// The exit code a student's run ends with for it: the highest of all its figures'.
int ExitCodeOf(const FigureResult& Result, bool Demand);

// Not delivered, not compiling...: a result found before anything is run.
FigureResult Found(int Figure, Grade Kind, const std::string& Note);
