#pragma once

#include <cstdint>

// One pixel an event set, as the canvas keeps it to show the change again: the pixel it was in the
// low 32 bits, and where in the bitmap (row times the row's length plus column) in the high 32,
// which a figure's loop steps along with the pixel's address.
// The colour it took is what the picture shows there after the event, or what the next step
// there found, so it need not be kept. The type is one no other counter or size of the canvas
// has, so that writing a step never makes the compiler read them again.
using PixelStep = unsigned long long;

// Offsets no pixel has: the first of them, below which every pixel's offset must lie, and a step
// that is not one pixel (its low 32 bits tell which).
inline constexpr std::uint32_t NoPixelOffset = 0xFFFFFFFEu;
inline constexpr std::uint32_t AreaOffset = 0xFFFFFFFFu;

constexpr PixelStep MakePixelStep(std::uint32_t Offset, std::uint32_t Before) {
    return PixelStep{Offset} << 32 | Before;
}
constexpr std::uint32_t OffsetOf(PixelStep Step) { return static_cast<std::uint32_t>(Step >> 32); }
constexpr std::uint32_t BeforeOf(PixelStep Step) { return static_cast<std::uint32_t>(Step); }
