#pragma once

#include <array>

// The four figures a class writes itself: the figure's number in the list, and its file's name
// without ".cpp" (also the name figuras-conferir takes it by).
struct OwnFigure {
    int Figure;
    const char* File;
};

inline constexpr std::array<OwnFigure, 4> OwnFigures{
    {{1, "Triangulo"}, {2, "Losango"}, {4, "Trapezio"}, {5, "Divisa"}}};
