#include "steps/SideCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <unordered_set>
#include <utility>

namespace {

// Going through 32 unsigned bits keeps a negative Y from spreading its sign over X's half: (1, −1)
// gives 0x00000001FFFFFFFF.
std::uint64_t KeyOf(int X, int Y) {
    return std::uint64_t{static_cast<std::uint32_t>(X)} << 32 | static_cast<std::uint32_t>(Y);
}

// How far a pixel off the line is from the ideal segment, in pixels, measured along the other
// coordinate: the rule counts its offset in steps of the major extent.
double DistanceOff(const SideRule& Rule, SideRule::Pixel Pixel) {
    const double Offset = static_cast<double>(std::llabs(Rule.OffsetOf(Pixel)));
    return Rule.MajorExtent() == 0 ? Offset : Offset / Rule.MajorExtent();
}

// Which way a side's pixels go along the segment it is held to, as its first and last lie.
int WayAlong(const std::vector<int>& StepsAlong) {
    return StepsAlong.size() >= 2 && StepsAlong.front() > StepsAlong.back() ? -1 : 1;
}

// The first of a side's pixels that lies past step T, going its way; all of them where none does.
std::size_t FirstPast(const std::vector<int>& StepsAlong, int T, int Way) {
    std::size_t Past = 0;
    while (Past < StepsAlong.size() && (StepsAlong[Past] - T) * Way <= 0) {
        ++Past;
    }
    return Past;
}

} // namespace

struct SideCheck::PixelsSet {
    std::unordered_set<std::uint64_t> Keys;
    bool AnyOf(const std::vector<SideRule::Pixel>& Pixels) const {
        return std::any_of(Pixels.begin(), Pixels.end(), [this](const SideRule::Pixel& P) {
            return Keys.contains(KeyOf(P.X, P.Y));
        });
    }
};

struct SideCheck::HeldSegment {
    SideRule Rule;
    // The steps along it of the side's ends, the first the lower.
    int From = 0;
    int To = 0;
};

bool ClearsToWhite(const ChangeRecord::Step& Step, QSize Picture) {
    return Step.What == ChangeRecord::Operation::Clear && Step.Area == QRect(QPoint(), Picture) &&
           (Step.Colour & 0xFFFFFF) == 0xFFFFFF;
}

SideCheck::SideCheck(const StepSides& Sides)
    : Outline_(Sides), Steps_(static_cast<std::size_t>(Sides.Record().StepCount())),
      Sides_(static_cast<std::size_t>(Sides.Count())) {
    const PixelsSet Set = SortSteps(Sides);
    for (int Side = 0; Side < Sides.Count(); ++Side) {
        CheckSide(Sides, Side, Set);
    }
    FirstFault_ = NextFaultAfter(-1);
}

// Every pixel the change set, whichever side set it; on the way, the pixels of no side and the
// steps of a drawing that are no pixel, which no side checks.
SideCheck::PixelsSet SideCheck::SortSteps(const StepSides& Sides) {
    const ChangeRecord& Record = Sides.Record();
    PixelsSet Set;
    std::vector<int> NotPixels;
    for (int Index = 0; Index < Record.StepCount(); ++Index) {
        const ChangeRecord::Step Step = Record.StepAt(Index);
        if (Step.What != ChangeRecord::Operation::Pixel) {
            if (!Set.Keys.empty() || !ClearsToWhite(Step, Record.PictureSize())) {
                NotPixels.push_back(Index);
            }
            continue;
        }
        Set.Keys.insert(KeyOf(Step.At.x(), Step.At.y()));
        if (Sides.SideIndexOf(Index) < 0) {
            Unchecked_.push_back(Index);
        }
    }
    // A change of no pixel and no side (a notice) is no drawing.
    if (!Set.Keys.empty() || Sides.Any()) {
        NotPixels_ = std::move(NotPixels);
    }
    return Set;
}

// One declared side: its pixels against the segment it is held to, then the columns (rows) of
// its extent left without a nearest pixel.
void SideCheck::CheckSide(const StepSides& Sides, int Side, const PixelsSet& Set) {
    SideVerdict& Result = Sides_[static_cast<std::size_t>(Side)];
    const std::vector<int>& Steps = Sides.PixelSteps(Side);
    Result.Pixels = static_cast<int>(Steps.size());
    Result.Reversed = Sides.Reversed(Side);
    if (Result.Reversed) {
        Steps_[static_cast<std::size_t>(Steps.front())].StartsReversed = true;
    }
    if (!Sides.Within(Side)) {
        // An end the picture has not: there is no segment to hold its pixels to.
        Result.EndsOutside = true;
        Result.TooLong = Sides.TooLong(Side);
        MarkAll(Steps, Verdict::Beyond, &Result.Beyond);
        return;
    }
    const int Along = Outline_.AlongOf(Side); // −1 where the change is of no figure, too
    if (Outline_.Applies() && Along < 0) {
        Result.Extra = true;
        MarkAll(Steps, Verdict::Extra, nullptr);
        return;
    }
    const HeldSegment Held =
        HeldTo(Sides.Record().Sides()[static_cast<std::size_t>(Side)].Side, Along);
    Result.ByColumns = Held.Rule.DrivenByColumns();
    const std::vector<int> StepsAlong = CheckPixels(Sides.Record(), Held, Steps, Result);
    FindGaps(Held, Steps, StepsAlong, Set, Result);
}

// The same verdict for every pixel of a side, listed where the side's verdict lists it.
void SideCheck::MarkAll(const std::vector<int>& Steps, Verdict What, std::vector<int>* Listed) {
    for (const int Index : Steps) {
        Steps_[static_cast<std::size_t>(Index)].What = What;
        if (Listed) {
            Listed->push_back(Index);
        }
    }
}

// A side along a side of the outline, not with its ends, is held to that side's segment,
// between its own ends; any other side to its own ideal segment.
SideCheck::HeldSegment SideCheck::HeldTo(const TSide& Declared, int Along) const {
    const bool Piece = Along >= 0 && !Outline_.Sides()[static_cast<std::size_t>(Along)].Exact;
    HeldSegment Held{
        SideRule(Piece ? Outline_.Sides()[static_cast<std::size_t>(Along)].Device : Declared)};
    const int First = Held.Rule.StepOf({Declared.X1, Declared.Y1});
    const int Last = Held.Rule.StepOf({Declared.X2, Declared.Y2});
    Held.From = std::min(First, Last);
    Held.To = std::max(First, Last);
    return Held;
}

// Each of the side's pixels against the midpoint rule, in the order they were set: beyond its
// extent, off the line, again in a column (row) it has a pixel in already, or right. Returns
// where each pixel lies along the segment, the step it is in.
std::vector<int> SideCheck::CheckPixels(const ChangeRecord& Record, const HeldSegment& Held,
                                        const std::vector<int>& Steps, SideVerdict& Result) {
    const SideRule& Rule = Held.Rule;
    // The side's step in each of its columns (rows), once it has one.
    std::vector<int> StepIn(static_cast<std::size_t>(Held.To - Held.From + 1), -1);
    std::vector<int> StepsAlong;
    for (const int Index : Steps) {
        const QPoint At = Record.StepAt(Index).At;
        const SideRule::Pixel Pixel{At.x(), At.y()};
        StepVerdict& Step = Steps_[static_cast<std::size_t>(Index)];
        const int T = Rule.StepOf(Pixel);
        StepsAlong.push_back(T);
        if (T < Held.From || T > Held.To) {
            Step.What = Verdict::Beyond;
            Result.Beyond.push_back(Index);
            continue;
        }
        int& First = StepIn[static_cast<std::size_t>(T - Held.From)];
        if (!Rule.Nearest(Pixel)) {
            Step.What = Verdict::OffLine;
            Step.Distance = DistanceOff(Rule, Pixel);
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
    return StepsAlong;
}

// Every column (row) of the extent needs one of its nearest pixels set by the change, by this
// side or by another (a corner another side owns counts). Each one lacking is told at the
// side's first step past it, or after its last.
void SideCheck::FindGaps(const HeldSegment& Held, const std::vector<int>& Steps,
                         const std::vector<int>& StepsAlong, const PixelsSet& Set,
                         SideVerdict& Result) {
    const SideRule& Rule = Held.Rule;
    const int Way = WayAlong(StepsAlong);
    for (int T = Held.From; T <= Held.To; ++T) {
        if (Set.AnyOf(Rule.NearestAt(T))) {
            continue;
        }
        const SideRule::Pixel Where = Rule.PixelAt(T);
        const int Line = Rule.DrivenByColumns() ? Where.X : Where.Y;
        Result.Missing.push_back(Line);
        if (Steps.empty()) {
            continue;
        }
        const std::size_t Past = FirstPast(StepsAlong, T, Way);
        StepVerdict& At =
            Steps_[static_cast<std::size_t>(Past < Steps.size() ? Steps[Past] : Steps.back())];
        At.GapAfter = Past == Steps.size();
        At.GapByColumns = Rule.DrivenByColumns();
        At.Gap.push_back(Line);
    }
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
