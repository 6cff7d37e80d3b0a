#include "grading/Asked.h"
#include "grading/ClassGrading.h"
#include "grading/TreeGrading.h"

#include <exception>
#include <iostream>

// figuras-corrigir: checks a student's figures, or a whole class's, each figure's file compiled
// apart into figuras-conferir and checked in a process of its own, under limits.
//
// In a program's tree (scripts/conferir.sh, as a student runs it), the six figures, each file of
// the four a class writes as raster/ holds it (or the folder --ficheiros names), the report's
// lines as figuras-conferir says them, with a figure that does not compile, crashes or does not
// end told as such. It ends with the highest of 0 (every figure right), 1 (a figure with faults, or
// not implemented where asked), 2 (a figure that does not compile), 3 (one that crashed or did not
// end), and 4 when it cannot start.
//
// With --turma PASTA, each folder of PASTA is a student's, with any of the four figures' files:
// each built and run in a sandbox, as many at once as there are cores, and the report written
// into PASTA (conferencia.csv, conferencia.md). It ends with 0 once the report is written, 4 when
// it cannot be.

int main(int Count, char** Words) {
    try {
        const Asked What = ReadAsked(Count, Words);
        return What.Class.empty() ? GradeTree(What) : GradeClass(What);
    } catch (const std::exception& Error) { // a Refusal, or what could not be done
        std::cerr << "figuras-corrigir: " << Error.what() << '\n';
    }
    return CannotStart;
}
