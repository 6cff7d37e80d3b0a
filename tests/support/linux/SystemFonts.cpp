#include "support/SystemFonts.h"

// The families of the same metrics as the Windows ones.
QString ExpectedWindowFamily() { return FirstInstalled({"Liberation Sans"}); }
QString ExpectedMessageFamily() { return FirstInstalled({"Liberation Mono"}); }
