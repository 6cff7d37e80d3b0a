#include "support/SystemFonts.h"

// Windows' own outline twin of MS Sans Serif, and its Courier New; under Wine, Wine's Tahoma, and
// Liberation Mono from the host.
QString ExpectedWindowFamily() { return FirstInstalled({"Microsoft Sans Serif", "Tahoma"}); }
QString ExpectedMessageFamily() { return FirstInstalled({"Courier New", "Liberation Mono"}); }
