/*
 * Judges each pixel step of a change against the midpoint rule of the side it is on. The
 * constructor does the work in two passes: the first collects the pixels set and the steps of no
 * side, the second gives the sides' steps their verdicts and then looks for columns (rows) left
 * empty. The second needs the whole set first, since a later side's pixel may fill an earlier
 * side's column. The methods below only read the stored result.
 */
#include "steps/SideCheck.h"

#include <cstdint>
#include <cstdlib>
#include <unordered_set>

namespace {

// Going through 32 unsigned bits keeps a negative Y from spreading its sign over X's half: (1, −1)
// gives 0x00000001FFFFFFFF.
std::uint64_t KeyOf(int X, int Y) {
    return std::uint64_t{static_cast<std::uint32_t>(X)} << 32 | static_cast<std::uint32_t>(Y);
}

} // namespace

SideCheck::SideCheck(const StepSides& Sides)
    : Steps_(static_cast<std::size_t>(Sides.Record().StepCount())),
      Sides_(static_cast<std::size_t>(Sides.Count())) {
    const ChangeRecord& Record = Sides.Record();
    // Every pixel the change set, whichever side set it.
    std::unordered_set<std::uint64_t> Set;
    for (int Index = 0; Index < Record.StepCount(); ++Index) {
        const ChangeRecord::Step Step = Record.StepAt(Index);
        if (Step.What != ChangeRecord::Operation::Pixel) {
            continue;
        }
        Set.insert(KeyOf(Step.At.x(), Step.At.y()));
        if (Sides.SideIndexOf(Index) < 0) {
            Unchecked_.push_back(Index);
        }
    }
    for (int Side = 0; Side < Sides.Count(); ++Side) {
        const SideRule& Rule = Sides.Rule(Side);
        SideVerdict& Result = Sides_[static_cast<std::size_t>(Side)];
        Result.Pixels = static_cast<int>(Sides.PixelSteps(Side).size());
        // With an end outside, the rule is not consulted: the side's steps are all Beyond and
        // Missing stays empty.
        if (!Sides.Within(Side)) {
            Result.EndsOutside = true;
            for (const int Index : Sides.PixelSteps(Side)) {
                Steps_[static_cast<std::size_t>(Index)].What = Verdict::Beyond;
                Result.Beyond.push_back(Index);
            }
            continue;
        }
        // The side's step in each of its columns (rows), once it has one.
        std::vector<int> StepIn(static_cast<std::size_t>(Rule.Pixels()), -1);
        for (const int Index : Sides.PixelSteps(Side)) {
            const QPoint At = Record.StepAt(Index).At;
            const SideRule::Pixel Pixel{At.x(), At.y()};
            StepVerdict& Step = Steps_[static_cast<std::size_t>(Index)];
            const int T = Rule.StepOf(Pixel);
            if (T < 0 || T >= Rule.Pixels()) {
                Step.What = Verdict::Beyond;
                Result.Beyond.push_back(Index);
                continue;
            }
            if (!Rule.Nearest(Pixel)) {
                Step.What = Verdict::OffLine;
                const double Offset = static_cast<double>(std::llabs(Rule.OffsetOf(Pixel)));
                // The offset counts MajorExtent-ths of a pixel: 20 on an extent of 25 is 0.8
                // pixel. With an extent of 0 it is whole pixels already, and dividing would be by
                // zero.
                Step.Distance = Rule.MajorExtent() == 0 ? Offset : Offset / Rule.MajorExtent();
                Step.RulePixel = Rule.PixelAt(T);
                Result.OffLine.push_back(Index);
            } else if (StepIn[static_cast<std::size_t>(T)] >= 0) {
                Step.What = Verdict::Again;
                Step.EarlierStep = StepIn[static_cast<std::size_t>(T)];
                Result.Again.push_back(Index);
            } else {
                Step.What = Verdict::Right;
            }
            // An off-line pixel takes its column (row) too, so a nearest one set there later is
            // Again, with the off-line step as its EarlierStep.
            if (StepIn[static_cast<std::size_t>(T)] < 0) {
                StepIn[static_cast<std::size_t>(T)] = Index;
            }
        }
        for (int T = 0; T < Rule.Pixels(); ++T) {
            bool Found = false;
            for (const SideRule::Pixel& Nearest : Rule.NearestAt(T)) {
                Found = Found || Set.contains(KeyOf(Nearest.X, Nearest.Y));
            }
            // An off-line pixel does not fill its column (row), which is then listed here as well.
            if (!Found) {
                const SideRule::Pixel Where = Rule.PixelAt(T);
                Result.Missing.push_back(Rule.DrivenByColumns() ? Where.X : Where.Y);
            }
        }
    }
    FirstFault_ = NextFaultAfter(-1);
}

bool SideCheck::Faults(int Index) const {
    const Verdict What = Of(Index).What;
    return What != Verdict::NoStep && What != Verdict::Right;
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
    return !EndsOutside && OffLine.empty() && Beyond.empty() && Again.empty() && Missing.empty();
}

// A change with neither sides nor pixels passes.
bool SideCheck::AllRight() const {
    if (!Unchecked_.empty()) {
        return false;
    }
    for (const SideVerdict& Side : Sides_) {
        if (!Side.Right()) {
            return false;
        }
    }
    return true;
}
