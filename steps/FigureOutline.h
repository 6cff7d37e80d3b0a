#pragma once

#include "steps/FigurePoints.h"

#include <array>
#include <string>

// Each figure's outline as its points define it: the sides, by their ends, in the person's
// coordinates (Y upward), with exact integer arithmetic, halves rounded down. One table for the
// six figures: the check holds a drawing to it, and the README and the guide show it. A teacher
// who wants another exercise changes it here, and the build refuses an outline that has a side
// of no length (other than a mark) or two corners at one point.

// A coordinate of a corner: (A1·P1 + A2·P2 + A3·X3) / Divisor, rounded down, where P1 and P2 are
// X1 and X2 for a column, Y1 and Y2 for a row.
struct TOutlineTerm {
    int A1 = 0, A2 = 0, A3 = 0, Divisor = 1;
    constexpr bool operator==(const TOutlineTerm&) const = default;
};
struct TOutlineCorner {
    TOutlineTerm X, Y;
    constexpr bool operator==(const TOutlineCorner&) const = default;
};
struct TOutlineSide {
    const char* Name = "";
    TOutlineCorner From, To;
    // A point marked by a pixel of its own (the rectangle's given corners): a side of one pixel.
    bool Mark = false;
};

// What the draw command accepts of a figure: the largest X1 and Y1, the smallest extents, and
// whether X3 is read, strictly between X1 and X2 (for the trapezoid, strictly right of their
// middle).
struct TAcceptedPoints {
    int MaxX1 = 0, MaxY1 = 0, MinWidth = 0, MinHeight = 0;
    bool Point3 = false, RightOfMiddle = false;
};

struct TFigureOutline {
    const char* Figure = "";
    TAcceptedPoints Accepted;
    int SideCount = 0;
    std::array<TOutlineSide, 6> Sides{};
};

namespace OutlineTerms {
// The terms the outlines are made of.
inline constexpr TOutlineTerm P1{1, 0, 0, 1};
inline constexpr TOutlineTerm P2{0, 1, 0, 1};
inline constexpr TOutlineTerm X3{0, 0, 1, 1};
inline constexpr TOutlineTerm Half{1, 1, 0, 2};      // (X1 + X2) / 2, (Y1 + Y2) / 2
inline constexpr TOutlineTerm Mirrored{1, 1, -1, 1}; // X1 + X2 − X3
} // namespace OutlineTerms

inline constexpr std::array<TFigureOutline, FigureCount> FigureOutlines = [] {
    using namespace OutlineTerms;
    constexpr TOutlineCorner Point1{P1, P1}, Point2{P2, P2};
    std::array<TFigureOutline, FigureCount> Table{};
    Table[0] = {"Rectangulo",
                {638, 478, 1, 1, false, false},
                6,
                {{{"base", Point1, {P2, P1}},
                  {"topo", {P1, P2}, Point2},
                  {"lado esquerdo", Point1, {P1, P2}},
                  {"lado direito", {P2, P1}, Point2},
                  {"ponto 1", Point1, Point1, true},
                  {"ponto 2", Point2, Point2, true}}}};
    Table[1] = {"Triangulo",
                {638, 477, 1, 2, false, false},
                3,
                {{{"base", Point1, {P2, P1}},
                  {"lado esquerdo", Point1, {Half, P2}},
                  {"lado direito", {P2, P1}, {Half, P2}}}}};
    Table[2] = {"Losango",
                {637, 477, 2, 2, false, false},
                4,
                {{{"lado inferior direito", {Half, P1}, {P2, Half}},
                  {"lado superior direito", {P2, Half}, {Half, P2}},
                  {"lado superior esquerdo", {Half, P2}, {P1, Half}},
                  {"lado inferior esquerdo", {P1, Half}, {Half, P1}}}}};
    Table[3] = {"Paralelogramo",
                {637, 478, 2, 1, true, false},
                4,
                {{{"base", Point1, {Mirrored, P1}},
                  {"topo", {X3, P2}, Point2},
                  {"lado esquerdo", Point1, {X3, P2}},
                  {"lado direito", {Mirrored, P1}, Point2}}}};
    Table[4] = {"Trapézio",
                {636, 478, 3, 1, true, true},
                4,
                {{{"base", Point1, {P2, P1}},
                  {"topo", {Mirrored, P2}, {X3, P2}},
                  {"lado esquerdo", Point1, {Mirrored, P2}},
                  {"lado direito", {P2, P1}, {X3, P2}}}}};
    Table[5] = {"Divisa",
                {637, 477, 2, 2, true, false},
                6,
                {{{"topo", {P1, P2}, {X3, P2}},
                  {"base", Point1, {X3, P1}},
                  {"ponta de cima", {P2, Half}, {X3, P2}},
                  {"ponta de baixo", {P2, Half}, {X3, P1}},
                  {"reentrância de cima", {Mirrored, Half}, {P1, P2}},
                  {"reentrância de baixo", {Mirrored, Half}, Point1}}}};
    return Table;
}();

// A term's value for these points, rounded down; where it is a half that is not whole, Up gives
// the value above instead, which the outline takes as well.
constexpr int ValueOf(const TOutlineTerm& Term, int P1, int P2, int X3, bool Up = false) {
    const int Sum = Term.A1 * P1 + Term.A2 * P2 + Term.A3 * X3;
    const int Down = Sum >= 0 ? Sum / Term.Divisor : -((-Sum + Term.Divisor - 1) / Term.Divisor);
    return Down + (Up && Sum % Term.Divisor != 0 ? 1 : 0);
}
constexpr bool Halves(const TOutlineTerm& Term, int P1, int P2, int X3) {
    return (Term.A1 * P1 + Term.A2 * P2 + Term.A3 * X3) % Term.Divisor != 0;
}

// A side's ends in the person's coordinates.
struct TOutlineEnds {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    constexpr bool operator==(const TOutlineEnds&) const = default;
};

// Where a column half is not whole, UpX takes the column above it, and UpY likewise for a row.
constexpr TOutlineEnds EndsOf(const TOutlineSide& Side, const TFigurePoints& P, bool UpX = false,
                              bool UpY = false) {
    return {ValueOf(Side.From.X, P.X1, P.X2, P.X3, UpX), ValueOf(Side.From.Y, P.Y1, P.Y2, 0, UpY),
            ValueOf(Side.To.X, P.X1, P.X2, P.X3, UpX), ValueOf(Side.To.Y, P.Y1, P.Y2, 0, UpY)};
}

// Whether the figure's outline has a half of a column (a row) that is not whole at these points.
constexpr bool HalvesAt(const TFigureOutline& Outline, const TFigurePoints& P, bool Column) {
    for (int S = 0; S < Outline.SideCount; ++S) {
        for (const TOutlineCorner& C : {Outline.Sides[S].From, Outline.Sides[S].To}) {
            if (Column ? Halves(C.X, P.X1, P.X2, P.X3) : Halves(C.Y, P.Y1, P.Y2, 0)) {
                return true;
            }
        }
    }
    return false;
}
constexpr bool HalvesColumn(const TFigureOutline& Outline, const TFigurePoints& P) {
    return HalvesAt(Outline, P, true);
}
constexpr bool HalvesRow(const TFigureOutline& Outline, const TFigurePoints& P) {
    return HalvesAt(Outline, P, false);
}

// Whether the outline is sound at these points, with either value of each half: every side but a
// mark has a length, and two corners of different terms never meet.
constexpr bool SoundAt(const TFigureOutline& Outline, const TFigurePoints& P) {
    for (const bool UpX : {false, true}) {
        for (const bool UpY : {false, true}) {
            // Each side's two corners, by their terms and their values.
            std::array<TOutlineCorner, 12> Terms{};
            std::array<int, 12> Xs{}, Ys{};
            const int Corners = 2 * Outline.SideCount;
            for (int S = 0; S < Outline.SideCount; ++S) {
                const TOutlineSide& Side = Outline.Sides[static_cast<std::size_t>(S)];
                const TOutlineEnds E = EndsOf(Side, P, UpX, UpY);
                if ((E.X1 == E.X2 && E.Y1 == E.Y2) != Side.Mark) {
                    return false;
                }
                const auto At = static_cast<std::size_t>(2 * S);
                Terms[At] = Side.From;
                Terms[At + 1] = Side.To;
                Xs[At] = E.X1;
                Ys[At] = E.Y1;
                Xs[At + 1] = E.X2;
                Ys[At + 1] = E.Y2;
            }
            for (int A = 0; A < Corners; ++A) {
                for (int B = A + 1; B < Corners; ++B) {
                    const auto I = static_cast<std::size_t>(A), J = static_cast<std::size_t>(B);
                    if (!(Terms[I] == Terms[J]) && Xs[I] == Xs[J] && Ys[I] == Ys[J]) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

// The smallest point sets the draw command accepts, with X3 anywhere in its range, and a column
// and a row more, where an outline meets itself first if ever.
constexpr bool SoundAtSmallest(const TFigureOutline& Outline) {
    const TAcceptedPoints& A = Outline.Accepted;
    for (int W = A.MinWidth; W <= A.MinWidth + 2; ++W) {
        for (int H = A.MinHeight; H <= A.MinHeight + 1; ++H) {
            const int X1 = 0, X2 = W;
            const int Lowest = !A.Point3 ? 0 : A.RightOfMiddle ? (X1 + X2) / 2 + 1 : X1 + 1;
            const int Highest = A.Point3 ? X2 - 1 : 0;
            for (int X3 = Lowest; X3 <= Highest; ++X3) {
                if (!SoundAt(Outline, {X1, 0, X2, H, X3})) {
                    return false;
                }
            }
        }
    }
    return true;
}

// The sides' ends, as the README and the guide write them: "base de (X1, Y1) a (X2, Y1); lado
// esquerdo de (X1, Y1) a ((X1 + X2) / 2, Y2); ...".
std::string OutlineFormulas(const TFigureOutline& Outline);
// A term as the guide writes it: "X1", "(X1 + X2) / 2", "X1 + X2 − X3"; with the rows' names
// where Row.
std::string TermFormula(const TOutlineTerm& Term, bool Row);
// The figure's outline, or null for an index of none.
const TFigureOutline* OutlineOf(int Figure);
