#pragma once

#include "platform/String.h"

// The text as a signed 32-bit integer: an optional sign and ASCII decimal digits, nothing else
// (no blanks, no other notation). Anything else, and any value outside 32 bits, raises
// EConvertError with a Portuguese message that quotes the text: its first line, of it at most
// 40 characters, followed by "…" when anything was left out.
int StrToInt(const String& S);
