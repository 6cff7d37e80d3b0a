#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>

#include <cstddef>
#include <utility>
#include <vector>

// The textbook midpoint line from one end to the other, in device columns and rows, worked here
// apart from the program's own: in the first octant along the longer extent (along the rows where
// both are equal), then turned to the side's own direction.
struct TextbookLine {
    bool ByRows = false;
    // The extents along the longer coordinate and the shorter.
    int Long = 0;
    int Short = 0;
    std::vector<QPoint> Pixels;
    std::vector<int> Decisions;
    // After each pixel but the last, half-way between the two that can come next, and those
    // two: the one across from the pixel and the one a step nearer the far end.
    std::vector<QPointF> Midpoints;
    std::vector<std::pair<QPoint, QPoint>> Candidates;
};

TextbookLine Textbook(QPoint From, QPoint To);

// How the textbook works out the value at pixel K, in the names of the side's own extents (the
// short one is Dy where the line steps along the columns), with minus signs: "2·Dy − Dx = 2·4 −
// 10 = −2", "−2 + 2·Dy = 6", "6 + 2·Dy − 2·Dx = −6".
QString Working(const TextbookLine& Line, std::size_t K);
