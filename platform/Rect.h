#pragma once

// A rectangle of device pixels; Right and Bottom are one past the last column and row.
struct TRect {
    constexpr TRect() = default;
    constexpr TRect(int ALeft, int ATop, int ARight, int ABottom)
        : Left(ALeft), Top(ATop), Right(ARight), Bottom(ABottom) {}

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }

    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};
