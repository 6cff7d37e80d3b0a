#pragma once

#include "platform/Canvas.h"

#include <map>
#include <string>
#include <utility>

// Every pixel of a picture that is not white, by (column, row).
using ExpectedPicture = std::map<std::pair<int, int>, TColor>;

// Compares all pixels of the canvas with the expectation; empty when they agree, otherwise the
// first differences and their count.
std::string PictureDifferences(const TCanvas& Canvas, const ExpectedPicture& Expected);

// Compares all pixels of two pictures of the same size, as above.
std::string PictureDifferences(const TCanvas& Canvas, const TCanvas& Expected);

// Sets (column, row) in the expectation for each point listed.
void Expect(ExpectedPicture& Picture, std::initializer_list<std::pair<int, int>> Points,
            TColor Color);

// The largest rectangle, (0, 0) to (639, 479): the picture's border in red, its two given
// corners in black.
ExpectedPicture LargestRectangle();
