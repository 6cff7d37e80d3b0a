#pragma once

#include "platform/String.h"

#include <cstddef>
#include <vector>

// What a message shows of a text that may be of any length: a field can hold a megabyte of
// pasted text, and a message that quotes all of it is a box taller than the screen. Lengths are
// counted in code points, and a text is never cut inside one; a line ends at a line feed, a
// carriage return or both.

// The text's first line, of it at most Most code points, followed by "…" when anything of the
// text was left out.
String FirstLineExcerpt(const String& Text, std::size_t Most);

// The text's first MostLines lines, each of them cut to at most MostPerLine code points followed
// by "…" where it was longer; More tells whether lines were left out.
struct LinesExcerpt {
    std::vector<String> Lines;
    bool More = false;
};
LinesExcerpt ExcerptLines(const String& Text, std::size_t MostLines, std::size_t MostPerLine);
