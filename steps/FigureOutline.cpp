#include "steps/FigureOutline.h"

// An outline the build refuses: a side of no length that is no mark, or two corners at one point.
static_assert(SoundAtSmallest(FigureOutlines[0]), "the rectangle's outline meets itself");
static_assert(SoundAtSmallest(FigureOutlines[1]), "the triangle's outline meets itself");
static_assert(SoundAtSmallest(FigureOutlines[2]), "the rhombus's outline meets itself");
static_assert(SoundAtSmallest(FigureOutlines[3]), "the parallelogram's outline meets itself");
static_assert(SoundAtSmallest(FigureOutlines[4]), "the trapezoid's outline meets itself");
static_assert(SoundAtSmallest(FigureOutlines[5]), "the chevron's outline meets itself");

std::string TermFormula(const TOutlineTerm& Term, bool Row) {
    std::string Sum;
    const auto Add = [&Sum](int Coefficient, const char* Name) {
        if (Coefficient == 0) {
            return;
        }
        const int Size = Coefficient < 0 ? -Coefficient : Coefficient;
        const std::string Times = Size == 1 ? Name : std::to_string(Size) + "·" + Name;
        if (Sum.empty()) {
            Sum = Coefficient < 0 ? "−" + Times : Times;
        } else {
            Sum += (Coefficient < 0 ? " − " : " + ") + Times;
        }
    };
    Add(Term.A1, Row ? "Y1" : "X1");
    Add(Term.A2, Row ? "Y2" : "X2");
    Add(Term.A3, "X3");
    if (Sum.empty()) {
        Sum = "0";
    }
    return Term.Divisor == 1 ? Sum : "(" + Sum + ") / " + std::to_string(Term.Divisor);
}

namespace {

std::string CornerText(const TOutlineCorner& Corner) {
    return "(" + TermFormula(Corner.X, false) + ", " + TermFormula(Corner.Y, true) + ")";
}

} // namespace

std::string OutlineFormulas(const TFigureOutline& Outline) {
    std::string Text;
    for (int S = 0; S < Outline.SideCount; ++S) {
        const TOutlineSide& Side = Outline.Sides[static_cast<std::size_t>(S)];
        Text += (S > 0 ? "; " : "") + std::string(Side.Name) +
                (Side.Mark ? " em " + CornerText(Side.From)
                           : " de " + CornerText(Side.From) + " a " + CornerText(Side.To));
    }
    return Text;
}

const TFigureOutline* OutlineOf(int Figure) {
    return Figure >= 0 && Figure < FigureCount ? &FigureOutlines[static_cast<std::size_t>(Figure)]
                                               : nullptr;
}
