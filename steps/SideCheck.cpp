#include "steps/SideCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <unordered_set>
#include <utility>

namespace {

std::uint64_t KeyOf(int X, int Y) {
    return std::uint64_t{static_cast<std::uint32_t>(X)} << 32 | static_cast<std::uint32_t>(Y);
}

} // namespace

bool ClearsToWhite(const ChangeRecord::Step& Step, QSize Picture) {
    return Step.What == ChangeRecord::Operation::Clear && Step.Area == QRect(QPoint(), Picture) &&
           (Step.Colour & 0xFFFFFF) == 0xFFFFFF;
}

SideCheck::SideCheck(const StepSides& Sides)
    : Outline_(Sides), Steps_(static_cast<std::size_t>(Sides.Record().StepCount())),
      Sides_(static_cast<std::size_t>(Sides.Count())) {
    const ChangeRecord& Record = Sides.Record();
    // Every pixel the change set, whichever side set it.
    std::unordered_set<std::uint64_t> Set;
    std::vector<int> NotPixels;
    for (int Index = 0; Index < Record.StepCount(); ++Index) {
        const ChangeRecord::Step Step = Record.StepAt(Index);
        if (Step.What != ChangeRecord::Operation::Pixel) {
            if (!Set.empty() || !ClearsToWhite(Step, Record.PictureSize())) {
                NotPixels.push_back(Index);
            }
            continue;
        }
        Set.insert(KeyOf(Step.At.x(), Step.At.y()));
        if (Sides.SideIndexOf(Index) < 0) {
            Unchecked_.push_back(Index);
        }
    }
    if (!Set.empty() || Sides.Any()) {
        NotPixels_ = std::move(NotPixels);
    }
    for (int Side = 0; Side < Sides.Count(); ++Side) {
        SideVerdict& Result = Sides_[static_cast<std::size_t>(Side)];
        const std::vector<int>& Steps = Sides.PixelSteps(Side);
        Result.Pixels = static_cast<int>(Steps.size());
        Result.Reversed = Sides.Reversed(Side);
        if (Result.Reversed) {
            Steps_[static_cast<std::size_t>(Steps.front())].StartsReversed = true;
        }
        if (!Sides.Within(Side)) {
            Result.EndsOutside = true;
            Result.TooLong = Sides.TooLong(Side);
            for (const int Index : Steps) {
                Steps_[static_cast<std::size_t>(Index)].What = Verdict::Beyond;
                Result.Beyond.push_back(Index);
            }
            continue;
        }
        const TSide& Declared = Record.Sides()[static_cast<std::size_t>(Side)].Side;
        // A side along a side of the outline, not with its ends, is held to that side's segment,
        // between its own ends.
        const int Along = Outline_.AlongOf(Side); // −1 where the change is of no figure, too
        if (Outline_.Applies() && Along < 0) {
            Result.Extra = true;
            for (const int Index : Steps) {
                Steps_[static_cast<std::size_t>(Index)].What = Verdict::Extra;
            }
            continue;
        }
        const bool Piece = Along >= 0 && !Outline_.Sides()[static_cast<std::size_t>(Along)].Exact;
        const SideRule Rule(Piece ? Outline_.Sides()[static_cast<std::size_t>(Along)].Device
                                  : Declared);
        const int From = std::min(Rule.StepOf({Declared.X1, Declared.Y1}),
                                  Rule.StepOf({Declared.X2, Declared.Y2}));
        const int To = std::max(Rule.StepOf({Declared.X1, Declared.Y1}),
                                Rule.StepOf({Declared.X2, Declared.Y2}));
        Result.ByColumns = Rule.DrivenByColumns();
        // The side's step in each of its columns (rows), once it has one.
        std::vector<int> StepIn(static_cast<std::size_t>(To - From + 1), -1);
        std::vector<int> StepsAlong;
        for (const int Index : Steps) {
            const QPoint At = Record.StepAt(Index).At;
            const SideRule::Pixel Pixel{At.x(), At.y()};
            StepVerdict& Step = Steps_[static_cast<std::size_t>(Index)];
            const int T = Rule.StepOf(Pixel);
            StepsAlong.push_back(T);
            if (T < From || T > To) {
                Step.What = Verdict::Beyond;
                Result.Beyond.push_back(Index);
                continue;
            }
            int& First = StepIn[static_cast<std::size_t>(T - From)];
            if (!Rule.Nearest(Pixel)) {
                Step.What = Verdict::OffLine;
                const double Offset = static_cast<double>(std::llabs(Rule.OffsetOf(Pixel)));
                Step.Distance = Rule.MajorExtent() == 0 ? Offset : Offset / Rule.MajorExtent();
                Step.RulePixel = Rule.PixelAt(T);
                Result.OffLine.push_back(Index);
            } else if (First >= 0) {
                Step.What = Verdict::Again;
                Step.EarlierStep = First;
                Result.Again.push_back(Index);
            } else {
                Step.What = Verdict::Right;
            }
            if (First < 0) {
                First = Index;
            }
        }
        // Which way its pixels go along the segment it is held to.
        const int Way = StepsAlong.size() >= 2 && StepsAlong.front() > StepsAlong.back() ? -1 : 1;
        for (int T = From; T <= To; ++T) {
            bool Found = false;
            for (const SideRule::Pixel& Nearest : Rule.NearestAt(T)) {
                Found = Found || Set.contains(KeyOf(Nearest.X, Nearest.Y));
            }
            if (Found) {
                continue;
            }
            const SideRule::Pixel Where = Rule.PixelAt(T);
            const int Line = Rule.DrivenByColumns() ? Where.X : Where.Y;
            Result.Missing.push_back(Line);
            if (Steps.empty()) {
                continue;
            }
            // The gap is seen at the side's first step past it, or after its last.
            std::size_t Past = 0;
            while (Past < Steps.size() && (StepsAlong[Past] - T) * Way <= 0) {
                ++Past;
            }
            StepVerdict& At =
                Steps_[static_cast<std::size_t>(Past < Steps.size() ? Steps[Past] : Steps.back())];
            At.GapAfter = Past == Steps.size();
            At.GapByColumns = Rule.DrivenByColumns();
            At.Gap.push_back(Line);
        }
    }
    FirstFault_ = NextFaultAfter(-1);
}

bool SideCheck::Faults(int Index) const {
    const StepVerdict& Step = Of(Index);
    return (Step.What != Verdict::NoStep && Step.What != Verdict::Right) || !Step.Gap.empty() ||
           Step.StartsReversed;
}

int SideCheck::NextFaultAfter(int Index) const {
    for (int Next = Index + 1; Next < static_cast<int>(Steps_.size()); ++Next) {
        if (Faults(Next)) {
            return Next;
        }
    }
    return -1;
}

bool SideCheck::SideVerdict::Right() const {
    return !EndsOutside && !Reversed && !Extra && OffLine.empty() && Beyond.empty() &&
           Again.empty() && Missing.empty();
}

bool SideCheck::AllRight() const {
    if (!Unchecked_.empty() || !NotPixels_.empty()) {
        return false;
    }
    for (const SideVerdict& Side : Sides_) {
        if (!Side.Right()) {
            return false;
        }
    }
    if (Outline_.Applies()) {
        for (const OutlineMatch::OutlineSide& Side : Outline_.Sides()) {
            if (Side.Missing() || !Side.Uncovered.empty()) {
                return false;
            }
        }
    }
    return true;
}
