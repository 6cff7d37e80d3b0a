#pragma once

// One pixel an event set, as the canvas keeps it to show the change again: where in the bitmap
// (row times the row's length plus column) in the low 32 bits, the pixel it was in the high 32.
// The colour it took is what the picture shows there after the event, or what the next step
// there found, so it need not be kept. The type is one no other counter or size of the canvas
// has, so that writing a step never makes the compiler read them again.
using PixelStep = unsigned long long;
