#pragma once

#include <cstdint>

// A colour as 0x00BBGGRR: red in the lowest byte, blue in the third, the top byte 0.
using TColor = std::uint32_t;

// The classic palette, for a figure's routine to draw with.
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

// The picture stores opaque 0xAARRGGBB pixels; these two are the only crossings between the
// layouts.
constexpr std::uint32_t ToPicturePixel(TColor Color) {
    return 0xFF000000u | ((Color & 0x0000FFu) << 16) | (Color & 0x00FF00u) |
           ((Color & 0xFF0000u) >> 16);
}

constexpr TColor FromPicturePixel(std::uint32_t Pixel) {
    return ((Pixel & 0xFF0000u) >> 16) | (Pixel & 0x00FF00u) | ((Pixel & 0x0000FFu) << 16);
}
