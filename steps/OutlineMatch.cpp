#include "steps/OutlineMatch.h"

#include "steps/StepSides.h"

#include <algorithm>
#include <tuple>

namespace {

bool SameEnds(const TSide& A, const TSide& B) {
    return (A.X1 == B.X1 && A.Y1 == B.Y1 && A.X2 == B.X2 && A.Y2 == B.Y2) ||
           (A.X1 == B.X2 && A.Y1 == B.Y2 && A.X2 == B.X1 && A.Y2 == B.Y1);
}

bool Covers(const std::vector<std::pair<int, int>>& Stretches, int T) {
    return std::any_of(Stretches.begin(), Stretches.end(),
                       [T](const auto& S) { return S.first <= T && T <= S.second; });
}

// The steps from 0 to Last that none of the stretches covers, as stretches.
std::vector<std::pair<int, int>> Uncovered(std::vector<std::pair<int, int>> Stretches, int Last) {
    std::sort(Stretches.begin(), Stretches.end());
    std::vector<std::pair<int, int>> Gaps;
    int Next = 0; // the first step not yet covered
    for (const auto& [From, To] : Stretches) {
        if (From > Next) {
            Gaps.push_back({Next, std::min(From - 1, Last)});
        }
        Next = std::max(Next, To + 1);
        if (Next > Last) {
            break;
        }
    }
    if (Next <= Last) {
        Gaps.push_back({Next, Last});
    }
    return Gaps;
}

// Stretches of a side's steps, from its first end, each from and to a step.
using Stretches = std::vector<std::pair<int, int>>;

// One way of reading the outline: each half not whole taken below or above.
struct Reading {
    std::vector<OutlineMatch::OutlineSide> Sides;
    std::vector<int> Along;
    std::vector<int> Extra;
    int Faults = 0;
};

// The outline's sides at these points, each half taken below or above, in the person's
// coordinates and in the picture's columns and rows.
std::vector<OutlineMatch::OutlineSide> OutlineSides(const StepSides& Steps,
                                                    const TFigureOutline& Outline,
                                                    const TFigurePoints& P, bool UpX, bool UpY) {
    const int Bottom = Steps.Record().PictureSize().height() - 1;
    std::vector<OutlineMatch::OutlineSide> Sides;
    for (int S = 0; S < Outline.SideCount; ++S) {
        OutlineMatch::OutlineSide Side;
        Side.Ends = EndsOf(Outline.Sides[static_cast<std::size_t>(S)], P, UpX, UpY);
        Side.Device = {Side.Ends.X1, Bottom - Side.Ends.Y1, Side.Ends.X2, Bottom - Side.Ends.Y2};
        Sides.push_back(Side);
    }
    return Sides;
}

// The side of the outline a declared side has the ends of, or else the first it lies along,
// both its ends among the nearest pixels of that side's ideal segment (a mark is no side to lie
// along); −1 for none.
int SideAlong(const TSide& Declared, const TFigureOutline& Outline,
              const std::vector<OutlineMatch::OutlineSide>& Sides,
              const std::vector<SideRule>& Rules) {
    int Along = -1;
    for (std::size_t S = 0; S < Sides.size(); ++S) {
        if (SameEnds(Declared, Sides[S].Device)) {
            return static_cast<int>(S);
        }
        if (Along < 0 && !Outline.Sides[S].Mark && Rules[S].Nearest({Declared.X1, Declared.Y1}) &&
            Rules[S].Nearest({Declared.X2, Declared.Y2})) {
            Along = static_cast<int>(S);
        }
    }
    return Along;
}

// Each declared side within the picture to the side of the outline it lies along, or among the
// extra ones. Returns, for each side of the outline, the stretches of its steps the declared
// sides along it cover.
std::vector<Stretches> MatchDeclared(const StepSides& Steps, const TFigureOutline& Outline,
                                     const std::vector<SideRule>& Rules, Reading& Result) {
    Result.Along.assign(static_cast<std::size_t>(Steps.Count()), -1);
    std::vector<Stretches> Covered(Result.Sides.size());
    for (int D = 0; D < Steps.Count(); ++D) {
        const TSide& Declared = Steps.Record().Sides()[static_cast<std::size_t>(D)].Side;
        if (!Steps.Within(D)) {
            continue;
        }
        const int Along = SideAlong(Declared, Outline, Result.Sides, Rules);
        Result.Along[static_cast<std::size_t>(D)] = Along;
        if (Along < 0) {
            Result.Extra.push_back(D);
            continue;
        }
        Result.Sides[static_cast<std::size_t>(Along)].Declared.push_back(D);
        const SideRule& Rule = Rules[static_cast<std::size_t>(Along)];
        const int A = Rule.StepOf({Declared.X1, Declared.Y1});
        const int B = Rule.StepOf({Declared.X2, Declared.Y2});
        Covered[static_cast<std::size_t>(Along)].push_back({std::min(A, B), std::max(A, B)});
    }
    return Covered;
}

// Whether a gap of side S is a corner alone, which another side that ends there covers.
bool CornerCoveredBeside(const std::pair<int, int>& Gap, std::size_t S,
                         const std::vector<OutlineMatch::OutlineSide>& Sides,
                         const std::vector<SideRule>& Rules,
                         const std::vector<Stretches>& Covered) {
    const int Last = Rules[S].MajorExtent();
    if (Gap.first != Gap.second || (Gap.first != 0 && Gap.first != Last)) {
        return false;
    }
    const SideRule::Pixel Corner = Rules[S].PixelAt(Gap.first);
    for (std::size_t O = 0; O < Sides.size(); ++O) {
        const TSide& Other = Sides[O].Device;
        const bool Shares = (Other.X1 == Corner.X && Other.Y1 == Corner.Y) ||
                            (Other.X2 == Corner.X && Other.Y2 == Corner.Y);
        if (O != S && Shares && Covers(Covered[O], Rules[O].StepOf(Corner))) {
            return true;
        }
    }
    return false;
}

// The outline read one way: its sides, the declared sides along each, what of each no
// declaration covers, and the faults the reading counts: two for a side no declaration covers,
// one for a side covered in part, one for each declared side that is none of the outline's.
Reading Read(const StepSides& Steps, const TFigureOutline& Outline, const TFigurePoints& P,
             bool UpX, bool UpY) {
    Reading Result;
    Result.Sides = OutlineSides(Steps, Outline, P, UpX, UpY);
    std::vector<SideRule> Rules;
    for (const OutlineMatch::OutlineSide& Side : Result.Sides) {
        Rules.emplace_back(Side.Device);
    }
    const std::vector<Stretches> Covered = MatchDeclared(Steps, Outline, Rules, Result);
    for (std::size_t S = 0; S < Result.Sides.size(); ++S) {
        auto& Side = Result.Sides[S];
        Side.Exact =
            Side.Declared.size() == 1 &&
            SameEnds(Steps.Record().Sides()[static_cast<std::size_t>(Side.Declared[0])].Side,
                     Side.Device);
        if (!Side.Declared.empty()) {
            Side.Uncovered = Uncovered(Covered[S], Rules[S].MajorExtent());
        }
        // A corner alone left to the side beside it, which covers it.
        std::erase_if(Side.Uncovered, [&](const std::pair<int, int>& Gap) {
            return CornerCoveredBeside(Gap, S, Result.Sides, Rules, Covered);
        });
        Result.Faults += Side.Declared.empty() ? 2 : Side.Uncovered.empty() ? 0 : 1;
    }
    Result.Faults += static_cast<int>(Result.Extra.size());
    return Result;
}

// Whether the change is a drawing: it declared a side or set a pixel (a notice is none).
bool IsDrawing(const StepSides& Steps) {
    bool SetsPixels = Steps.Any();
    for (int Index = 0; Index < Steps.Record().StepCount() && !SetsPixels; ++Index) {
        SetsPixels = Steps.Record().StepAt(Index).What == ChangeRecord::Operation::Pixel;
    }
    return SetsPixels;
}

// Of the readings the halves allow (each half not whole taken below or above), the one the
// declarations meet with the fewest faults; of equals the first, below before above.
Reading BestReading(const StepSides& Steps, const TFigureOutline& Outline, const TFigurePoints& P) {
    const bool HalfColumn = HalvesColumn(Outline, P), HalfRow = HalvesRow(Outline, P);
    Reading Best;
    bool First = true;
    for (const bool UpX : {false, true}) {
        for (const bool UpY : {false, true}) {
            if ((UpX && !HalfColumn) || (UpY && !HalfRow)) {
                continue;
            }
            Reading Next = Read(Steps, Outline, P, UpX, UpY);
            if (First || Next.Faults < Best.Faults) {
                Best = std::move(Next);
                First = false;
            }
        }
    }
    return Best;
}

// Whether a declared side along a side of the outline has an end at the point (X, Y), in the
// person's coordinates.
bool DeclaresEndAt(const StepSides& Steps, const OutlineMatch::OutlineSide& Side, int X, int Y) {
    const int Bottom = Steps.Record().PictureSize().height() - 1;
    return std::any_of(Side.Declared.begin(), Side.Declared.end(), [&](int D) {
        const TSide& Of = Steps.Record().Sides()[static_cast<std::size_t>(D)].Side;
        return (Of.X1 == X && Bottom - Of.Y1 == Y) || (Of.X2 == X && Bottom - Of.Y2 == Y);
    });
}

} // namespace

OutlineMatch::OutlineMatch(const StepSides& Steps) {
    const TFigureDrawn& Drawn = Steps.Record().Figure();
    const TFigureOutline* Outline = OutlineOf(Drawn.Figure);
    if (!Outline || !IsDrawing(Steps)) {
        Along_.assign(static_cast<std::size_t>(Steps.Count()), -1);
        return;
    }
    Outline_ = Outline;
    Reading Best = BestReading(Steps, *Outline, Drawn.Points);
    Sides_ = std::move(Best.Sides);
    Along_ = std::move(Best.Along);
    Extra_ = std::move(Best.Extra);
    for (const bool Column : {true, false}) {
        NoteHalfTaken(Steps, Drawn.Points, Column);
    }
}

// What the declarations took of the half of the columns (rows), where it is not whole: where a
// declared side has an end at a corner the half places, the first such corner tells.
void OutlineMatch::NoteHalfTaken(const StepSides& Steps, const TFigurePoints& P, bool Column) {
    const int P1 = Column ? P.X1 : P.Y1, P2 = Column ? P.X2 : P.Y2, P3 = Column ? P.X3 : 0;
    for (std::size_t S = 0; S < Sides_.size(); ++S) {
        const TOutlineSide& Of = Outline_->Sides[S];
        for (const auto& [Corner, X, Y] :
             {std::tuple{Of.From, Sides_[S].Ends.X1, Sides_[S].Ends.Y1},
              std::tuple{Of.To, Sides_[S].Ends.X2, Sides_[S].Ends.Y2}}) {
            const TOutlineTerm& Term = Column ? Corner.X : Corner.Y;
            if (::Halves(Term, P1, P2, P3) && DeclaresEndAt(Steps, Sides_[S], X, Y)) {
                Halves_.push_back(HalfTaken{
                    Column, Term, Term.A1 * P1 + Term.A2 * P2 + Term.A3 * P3, Column ? X : Y});
                return;
            }
        }
    }
}
