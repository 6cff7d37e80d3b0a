#include "support/PictureCheck.h"

#include <QTest>
#include <QWidget>

#include <cstdio>
#include <vector>

namespace {

std::string Describe(int Col, int Row, TColor Actual, TColor Wanted) {
    char Line[96];
    std::snprintf(Line, sizeof Line, "(%d, %d) is 0x%06X, expected 0x%06X\n", Col, Row, Actual,
                  Wanted);
    return Line;
}

} // namespace

std::string PictureDifferences(const TCanvas& Canvas, const ExpectedPicture& Expected) {
    const int Width = Canvas.Width();
    const int Height = Canvas.Height();
    std::string Report;
    int Count = 0;
    std::vector<TColor> Wanted(static_cast<std::size_t>(Width * Height), clWhite);
    for (const auto& [Point, Color] : Expected) {
        const auto& [Col, Row] = Point;
        if (Col < 0 || Col >= Width || Row < 0 || Row >= Height) {
            Report += "expected pixel outside the picture\n";
            ++Count;
        } else {
            Wanted[static_cast<std::size_t>(Row * Width + Col)] = Color;
        }
    }
    for (int Row = 0; Row < Height; ++Row) {
        for (int Col = 0; Col < Width; ++Col) {
            const TColor Want = Wanted[static_cast<std::size_t>(Row * Width + Col)];
            const TColor Actual = Canvas.GetPixel(Col, Row);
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
    Expect(Border, {{0, 479}, {639, 0}}, clBlack);
    return Border;
}

void ClickOption(QWidget* Option) {
    QTest::mouseClick(Option, Qt::LeftButton, Qt::NoModifier, QPoint(6, Option->height() / 2));
}
