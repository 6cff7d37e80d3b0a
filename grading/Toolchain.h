#pragma once

#include "grading/Figures.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// What a student's figure file is built into figuras-conferir with: the compiler, the program's
// headers, and its objects and libraries built once from the program's own files, each of the
// four figures a class writes as shipped (writing the notice) beside them. Paths as the process
// that uses them sees them: in the build folder, or staged for the sandbox.
struct Toolchain {
    std::string Compiler;
    std::string Source;  // the program's tree, whose raster/ holds the figures of one student
    std::string Include; // where the headers are
    std::vector<std::string> Objects;
    std::vector<std::string> Archives;
    std::vector<std::string> Libraries;
    std::array<std::string, OwnFigures.size()> Shipped;
    bool Gold = false;
};

// Read from the list the build writes; nothing (and why, in Problem) when it is not whole.
std::optional<Toolchain> ReadToolchain(const std::string& List, std::string& Problem);

// Copied, with the headers, into Folder (readable by anyone), and seen there as SeenAs.
std::optional<Toolchain> Stage(const Toolchain& Built, const std::string& Folder,
                               const std::string& SeenAs, std::string& Problem);

// The command that compiles File (as the compiler is to name it) into Object.
std::vector<std::string> CompileCommand(const Toolchain& With, const std::string& File,
                                        const std::string& Object);

// The command that links figuras-conferir into Program, with Own (the object of the figure
// graded, or nothing) in place of that figure's shipped one.
std::vector<std::string> LinkCommand(const Toolchain& With, int Graded, const std::string& Own,
                                     const std::string& Program);
