#pragma once

#include <array>
#include <cstddef>

// The four figures a class writes itself: the figure's number in the list, and its file's name
// without ".cpp" (also the name figuras-conferir takes it by).
struct OwnFigure {
    int Figure;
    const char* File;
};

inline constexpr std::array<OwnFigure, 4> OwnFigures{
    {{1, "Triangulo"}, {2, "Losango"}, {4, "Trapezio"}, {5, "Divisa"}}};

// Where a figure stands among them; OwnFigures.size() for one a class does not write.
constexpr std::size_t OwnIndex(int Figure) {
    std::size_t Index = 0;
    while (Index < OwnFigures.size() && OwnFigures[Index].Figure != Figure) {
        ++Index;
    }
    return Index;
}
