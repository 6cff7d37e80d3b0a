/*
 * Checks a canvas pixel by pixel against a sparse map of coloured points or a second canvas, and
 * returns the disagreement as text. Both comparisons hand Compare a function that gives the wanted
 * colour at a column and row, so they share one loop and one report format. The sparse map is
 * first spread over a white grid, so a stray mark on a pixel the map does not name is reported
 * too.
 */
#include "support/PictureCheck.h"

#include <cstdio>
#include <vector>

namespace {

std::string Describe(int Col, int Row, TColor Actual, TColor Wanted) {
    char Line[96];
    std::snprintf(Line, sizeof Line, "(%d, %d) is 0x%06X, expected 0x%06X\n", Col, Row, Actual,
                  Wanted);
    return Line;
}

// Compares every pixel of the canvas with Wanted(column, row).
template <class TWanted> std::string Compare(const TCanvas& Canvas, TWanted Wanted) {
    std::string Report;
    int Count = 0;
    for (int Row = 0; Row < Canvas.Height(); ++Row) {
        for (int Col = 0; Col < Canvas.Width(); ++Col) {
            const TColor Want = Wanted(Col, Row);
            const TColor Actual = Canvas.GetPixel(Col, Row);
            // The count goes on past ten, but only the first ten get a line: 25 wrong pixels give
            // ten lines and then "25 pixel(s) differ".
            if (Actual != Want && ++Count <= 10) {
                Report += Describe(Col, Row, Actual, Want);
            }
        }
    }
    if (Count > 0) {
        Report += std::to_string(Count) + " pixel(s) differ";
    }
    return Report;
}

} // namespace

std::string PictureDifferences(const TCanvas& Canvas, const ExpectedPicture& Expected) {
    const int Width = Canvas.Width();
    const int Height = Canvas.Height();
    std::vector<TColor> Wanted(static_cast<std::size_t>(Width * Height), clWhite);
    for (const auto& [Point, Color] : Expected) {
        const auto& [Col, Row] = Point;
        // A column past the right edge would otherwise land in the next row of Wanted, and other
        // stray points outside it altogether.
        if (Col < 0 || Col >= Width || Row < 0 || Row >= Height) {
            return "expected pixel outside the picture";
        }
        Wanted[static_cast<std::size_t>(Row * Width + Col)] = Color;
    }
    return Compare(Canvas, [&](int Col, int Row) {
        return Wanted[static_cast<std::size_t>(Row * Width + Col)];
    });
}

std::string PictureDifferences(const TCanvas& Canvas, const TCanvas& Expected) {
    if (Canvas.Width() != Expected.Width() || Canvas.Height() != Expected.Height()) {
        return "the pictures differ in size";
    }
    return Compare(Canvas, [&](int Col, int Row) { return Expected.GetPixel(Col, Row); });
}

void Expect(ExpectedPicture& Picture, std::initializer_list<std::pair<int, int>> Points,
            TColor Color) {
    for (const auto& Point : Points) {
        Picture[Point] = Color;
    }
}

ExpectedPicture LargestRectangle() {
    ExpectedPicture Border;
    for (int Row = 0; Row < 480; ++Row) {
        for (int Col = 0; Col < 640; ++Col) {
            if (Row == 0 || Row == 479 || Col == 0 || Col == 639) {
                Border[{Col, Row}] = clRed;
            }
        }
    }
    // Has to follow the loop, so that black replaces the red already set at these two corners.
    Expect(Border, {{0, 479}, {639, 0}}, clBlack);
    return Border;
}
