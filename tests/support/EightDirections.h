#pragma once

#include <QPoint>
#include <QTest>

#include <vector>

// Every side up to 40 by 40, in all eight directions and from either end, as a table of cases: a
// row for each quarter round (100, 100) the side's far end lies in, right or left and below or
// above, drawn from (100, 100) or towards it; and in each row, every side of that quarter.

// The table's columns, towardsX and towardsY (1 or -1) and inward, and its eight rows.
inline void EightDirectionsData() {
    QTest::addColumn<int>("towardsX");
    QTest::addColumn<int>("towardsY");
    QTest::addColumn<bool>("inward");
    for (const bool Inward : {false, true}) {
        for (const int Sx : {1, -1}) {
            for (const int Sy : {1, -1}) {
                QTest::addRow("far end %s and %s, drawn %s", Sx > 0 ? "right" : "left",
                              Sy > 0 ? "below" : "above",
                              Inward ? "towards (100, 100)" : "from (100, 100)")
                    << Sx << Sy << Inward;
            }
        }
    }
}

// A side of a row: its extents along the columns and the rows, and its ends.
struct DirectedSide {
    int Dx = 0;
    int Dy = 0;
    QPoint From;
    QPoint To;
};

// The sides of a row, Dx from 0 to 40 and for each Dy from 0 to 40, but the side of no length.
inline std::vector<DirectedSide> EverySide(int TowardsX, int TowardsY, bool Inward) {
    std::vector<DirectedSide> Sides;
    const QPoint Centre(100, 100);
    for (int Dx = 0; Dx <= 40; ++Dx) {
        for (int Dy = Dx == 0 ? 1 : 0; Dy <= 40; ++Dy) {
            const QPoint Far = Centre + QPoint(TowardsX * Dx, TowardsY * Dy);
            Sides.push_back({Dx, Dy, Inward ? Far : Centre, Inward ? Centre : Far});
        }
    }
    return Sides;
}
