#pragma once

#include "grading/Asked.h"

// A class's grading: each folder of the class's a student's, each student's figures built and
// checked in the sandbox (unless asked plainly not to), as many at once as there are cores, a
// line a student as each is known, and the report written whole into the class's folder; 0 once
// it is written.
int GradeClass(const Asked& What);
