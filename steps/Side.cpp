#include "steps/Side.h"

#include <cstdlib>

namespace {

// An extent, wide enough for any two ends a routine may give.
long long Extent(int From, int To) { return std::llabs(static_cast<long long>(To) - From); }

} // namespace

TSideRule RuleOf(const TSide& Side) {
    const long long Across = Extent(Side.X1, Side.X2);
    const long long Down = Extent(Side.Y1, Side.Y2);
    if (Down == 0) {
        return TSideRule::Row;
    }
    if (Across == 0) {
        return TSideRule::Column;
    }
    return Across > Down ? TSideRule::ByColumns : TSideRule::ByRows;
}

bool EndsWithin(const TSide& Side, int Width, int Height) {
    const auto In = [](int Value, int Size) { return Value >= 0 && Value < Size; };
    return In(Side.X1, Width) && In(Side.X2, Width) && In(Side.Y1, Height) && In(Side.Y2, Height);
}

namespace {

int Direction(int From, int To) { return To > From ? 1 : To < From ? -1 : 0; }

} // namespace

SideRule::SideRule(const TSide& Side) : Rule_(RuleOf(Side)) {
    const bool Columns = DrivenByColumns();
    MajorStart_ = Columns ? Side.X1 : Side.Y1;
    MinorStart_ = Columns ? Side.Y1 : Side.X1;
    const int MajorEnd = Columns ? Side.X2 : Side.Y2;
    const int MinorEnd = Columns ? Side.Y2 : Side.X2;
    if (Extent(MajorStart_, MajorEnd) > MaxExtent || Extent(MinorStart_, MinorEnd) > MaxExtent) {
        Usable_ = false;
        MajorStep_ = 1;
        MinorStep_ = 0;
        return;
    }
    Major_ = static_cast<int>(Extent(MajorStart_, MajorEnd));
    Minor_ = static_cast<int>(Extent(MinorStart_, MinorEnd));
    MajorStep_ = Major_ == 0 ? 1 : Direction(MajorStart_, MajorEnd);
    MinorStep_ = Direction(MinorStart_, MinorEnd);
}

int SideRule::MinorStepsAt(int K) const {
    return Major_ == 0 ? 0 : static_cast<int>((2LL * K * Minor_ + Major_ - 1) / (2LL * Major_));
}

int SideRule::DecisionAt(int K) const {
    // The value starts at 2·d − D and grows by 2·d a step, less 2·D for each step that moved.
    return static_cast<int>(2LL * Minor_ * (K + 1) - Major_ - 2LL * Major_ * MinorStepsAt(K));
}

SideRule::Pixel SideRule::FromSteps(int T, int U) const {
    const int MajorAt = MajorStart_ + MajorStep_ * T;
    const int MinorAt = MinorStart_ + MinorStep_ * U;
    return DrivenByColumns() ? Pixel{MajorAt, MinorAt} : Pixel{MinorAt, MajorAt};
}

SideRule::Pixel SideRule::PixelAt(int K) const { return FromSteps(K, MinorStepsAt(K)); }

SideRule::Pixel SideRule::DoubledMidpointAfter(int K) const {
    // Half a pixel along the minor coordinate from the pixel that keeps it, at the next step.
    const Pixel Next = FromSteps(K + 1, MinorStepsAt(K));
    const int MajorTwice = 2 * (DrivenByColumns() ? Next.X : Next.Y);
    const int MinorTwice = 2 * (DrivenByColumns() ? Next.Y : Next.X) + MinorStep_;
    return DrivenByColumns() ? Pixel{MajorTwice, MinorTwice} : Pixel{MinorTwice, MajorTwice};
}

SideRule::Choices SideRule::ChoicesAfter(int K) const {
    const int U = MinorStepsAt(K);
    return {FromSteps(K + 1, U), FromSteps(K + 1, U + 1)};
}

int SideRule::StepOf(Pixel At) const {
    return ((DrivenByColumns() ? At.X : At.Y) - MajorStart_) * MajorStep_;
}

long long SideRule::OffsetOf(Pixel At) const {
    const long long T = StepOf(At);
    // Minor steps towards the last end; on a side whose minor coordinate does not change, any
    // way off it is away from it.
    const long long U = (static_cast<long long>(DrivenByColumns() ? At.Y : At.X) - MinorStart_) *
                        (MinorStep_ == 0 ? 1 : MinorStep_);
    if (Major_ == 0) {
        return U;
    }
    // The segment is at T·d/D minor steps: the pixel is U·D − T·d D-ths of a pixel off.
    return U * Major_ - T * Minor_;
}

bool SideRule::Nearest(Pixel At) const {
    const int T = StepOf(At);
    if (T < 0 || T > Major_) {
        return false;
    }
    const long long Offset = std::llabs(OffsetOf(At));
    return Major_ == 0 ? Offset == 0 : 2 * Offset <= Major_;
}

std::vector<SideRule::Pixel> SideRule::NearestAt(int T) const {
    if (Major_ == 0) {
        return {FromSteps(0, 0)};
    }
    // Rounding T·d/D half up; where it is exactly half-way, the one below is as near.
    const long long Twice = 2LL * T * Minor_ + Major_;
    const int Up = static_cast<int>(Twice / (2LL * Major_));
    if (Twice % (2LL * Major_) == 0 && Up > 0) {
        return {FromSteps(T, Up - 1), FromSteps(T, Up)};
    }
    return {FromSteps(T, Up)};
}
