#include "steps/FigureOutline.h"

// An outline the build refuses: a side of no length that is no mark, or two corners at one point.
static_assert(SoundAtSmallest(FigureOutlines[0]), "the rectangle's outline meets itself");
static_assert(SoundAtSmallest(FigureOutlines[1]), "the triangle's outline meets itself");
static_assert(SoundAtSmallest(FigureOutlines[2]), "the rhombus's outline meets itself");
static_assert(SoundAtSmallest(FigureOutlines[3]), "the parallelogram's outline meets itself");
static_assert(SoundAtSmallest(FigureOutlines[4]), "the trapezoid's outline meets itself");
static_assert(SoundAtSmallest(FigureOutlines[5]), "the chevron's outline meets itself");

std::string TermFormula(const TOutlineTerm& Term, bool Row) {
    // Appended piece by piece: GCC 12 warns, wrongly, of string sums made of temporaries here.
    std::string Sum;
    const auto Add = [&Sum](int Coefficient, const char* Name) {
        if (Coefficient == 0) {
            return;
        }
        if (Coefficient < 0) {
            Sum.append(Sum.empty() ? "−" : " − ");
        } else if (!Sum.empty()) {
            Sum.append(" + ");
        }
        if (const int Size = Coefficient < 0 ? -Coefficient : Coefficient; Size != 1) {
            Sum.append(std::to_string(Size)).append("·");
        }
        Sum.append(Name);
    };
    Add(Term.A1, Row ? "Y1" : "X1");
    Add(Term.A2, Row ? "Y2" : "X2");
    Add(Term.A3, "X3");
    if (Sum.empty()) {
        Sum.append("0");
    }
    if (Term.Divisor == 1) {
        return Sum;
    }
    std::string Text("(");
    Text.append(Sum).append(") / ").append(std::to_string(Term.Divisor));
    return Text;
}

namespace {

std::string CornerText(const TOutlineCorner& Corner) {
    std::string Text("(");
    Text.append(TermFormula(Corner.X, false)).append(", ").append(TermFormula(Corner.Y, true));
    return Text.append(")");
}

} // namespace

std::string OutlineFormulas(const TFigureOutline& Outline) {
    std::string Text;
    for (int S = 0; S < Outline.SideCount; ++S) {
        const TOutlineSide& Side = Outline.Sides[static_cast<std::size_t>(S)];
        Text.append(S > 0 ? "; " : "").append(Side.Name);
        if (Side.Mark) {
            Text.append(" em ").append(CornerText(Side.From));
        } else {
            Text.append(" de ")
                .append(CornerText(Side.From))
                .append(" a ")
                .append(CornerText(Side.To));
        }
    }
    return Text;
}

const TFigureOutline* OutlineOf(int Figure) {
    return Figure >= 0 && Figure < FigureCount ? &FigureOutlines[static_cast<std::size_t>(Figure)]
                                               : nullptr;
}
