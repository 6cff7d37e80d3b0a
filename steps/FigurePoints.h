#pragma once

// The figures a command draws, by their index in the figure list: Rectangulo, Triangulo, Losango,
// Paralelogramo, Trapézio and Divisa.
inline constexpr int FigureCount = 6;

// The points a figure's routine was given, in the person's coordinates (Y upward): X1, Y1, X2,
// Y2 and X3 (0 where it takes none).
struct TFigurePoints {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0;
    bool operator==(const TFigurePoints&) const = default;
};

// The figure a command drew, and the points its routine was given.
struct TFigureDrawn {
    int Figure = -1;
    TFigurePoints Points;
    bool operator==(const TFigureDrawn&) const = default;
};
