#pragma once

#include "grading/Asked.h"

// A student's run, in the program's tree (or on the folder --ficheiros names): the six figures,
// or the one asked, each line of the report out as soon as it and those before it are known; its
// exit code, the highest of its figures'.
int GradeTree(const Asked& What);
