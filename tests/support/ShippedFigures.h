#pragma once

#include <QTest>

// Which of the four figures a class writes itself are, in this build, the files Figuras ships,
// writing the notice: known when the build was configured (raster/CMakeLists.txt). A test of the
// notice holds for those; a figure a class has drawn is held by the check of its sides instead.
constexpr bool ShippedFigure(int Figure) {
    switch (Figure) {
    case 1:
        return FIGURAS_SHIPPED_TRIANGULO;
    case 2:
        return FIGURAS_SHIPPED_LOSANGO;
    case 4:
        return FIGURAS_SHIPPED_TRAPEZIO;
    case 5:
        return FIGURAS_SHIPPED_DIVISA;
    default:
        return false;
    }
}

// For a test that needs the figure's notice.
#define SKIP_UNLESS_SHIPPED(Figure)                                                                \
    do {                                                                                           \
        if (!ShippedFigure(Figure)) {                                                              \
            QSKIP("a class's own routine stands in this figure's file: the check holds it");       \
        }                                                                                          \
    } while (false)
