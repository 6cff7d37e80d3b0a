#include "support/PictureCheck.h"

#include <QTest>
#include <QWidget>

#include <cstdio>

namespace {

std::string Describe(int Col, int Row, TColor Actual, TColor Wanted) {
    char Line[96];
    std::snprintf(Line, sizeof Line, "(%d, %d) is 0x%06X, expected 0x%06X\n", Col, Row, Actual,
                  Wanted);
    return Line;
}

} // namespace

std::string PictureDifferences(const TCanvas& Canvas, const ExpectedPicture& Expected) {
    std::string Report;
    int Count = 0;
    for (int Row = 0; Row < Canvas.Height(); ++Row) {
        for (int Col = 0; Col < Canvas.Width(); ++Col) {
            const auto Found = Expected.find({Col, Row});
            const TColor Wanted = Found == Expected.end() ? clWhite : Found->second;
            const TColor Actual = Canvas.GetPixel(Col, Row);
            if (Actual != Wanted && ++Count <= 10) {
                Report += Describe(Col, Row, Actual, Wanted);
            }
        }
    }
    for (const auto& [Point, Color] : Expected) {
        if (Point.first < 0 || Point.first >= Canvas.Width() || Point.second < 0 ||
            Point.second >= Canvas.Height()) {
            Report += "expected pixel outside the picture\n";
            ++Count;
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

void ClickOption(QWidget* Option) {
    QTest::mouseClick(Option, Qt::LeftButton, Qt::NoModifier, QPoint(6, Option->height() / 2));
}
