#pragma once

#include <cstddef>
#include <vector>

// A side of a figure as its routine declares it: its ideal segment, from the middle of its first
// pixel (X1, Y1) to the middle of its last (X2, Y2), in the picture's columns and rows (rows
// counted downward), in the order the routine draws it.
struct TSide {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
};

// What drives a side's pixels, from its extents: a run along a row (a side of one pixel too), a
// run along a column, or a slanted side that steps one column at a time (it is wider than high)
// or one row at a time (otherwise), choosing the other coordinate by the midpoint rule.
enum class TSideRule { Row, Column, ByColumns, ByRows };

TSideRule RuleOf(const TSide& Side);

// Whether both of the side's ends lie in a picture of that size. A side whose ends do not is
// one no figure has: the check says so, and nothing of its rule is worked out.
bool EndsWithin(const TSide& Side, int Width, int Height);

// The midpoint (Bresenham) rule along a side, in whichever of the eight directions it runs: the
// coordinate that drives (the major one) steps by one from the first end to the last, and the
// other (the minor one) steps towards the last end where the decision value is above 0. The value
// starts at 2·d − D at the first pixel and grows by 2·d where the next pixel keeps the minor
// coordinate, by 2·d − 2·D where it moves, D and d being the major and the minor extents (their
// absolute values); a value of exactly 0 keeps it. The same rule says which pixels are nearest the
// ideal segment at each column (row), which the check of a side holds a routine's pixels to.
class SideRule {
public:
    // A side with an extent beyond what any picture has (a routine's ends gone astray) has a
    // rule of no pixels. The rule is worked out where it is asked, so a side costs the same
    // whatever its length.
    explicit SideRule(const TSide& Side);
    static constexpr long MaxExtent = 1 << 15;
    // Whether the side is within the rule's reach (see MaxExtent).
    bool Usable() const { return Usable_; }

    TSideRule Rule() const { return Rule_; }
    bool Slanted() const { return Rule_ == TSideRule::ByColumns || Rule_ == TSideRule::ByRows; }
    // Whether the major coordinate is the column (a row's run, a side wider than high).
    bool DrivenByColumns() const {
        return Rule_ == TSideRule::Row || Rule_ == TSideRule::ByColumns;
    }
    // The major extent, as an absolute value, and the direction the minor coordinate goes from
    // the first end (+1 or −1; 0 where it does not change).
    int MajorExtent() const { return Major_; }
    int MinorExtent() const { return Minor_; }
    int MinorDirection() const { return MinorStep_; }
    // The pixels the rule sets from end to end: one a column (row) of the side.
    int Pixels() const { return Usable_ ? Major_ + 1 : 0; }

    struct Pixel {
        int X = 0;
        int Y = 0;
        bool operator==(const Pixel&) const = default;
    };
    // The rule's pixel K (from 0, at the first end) and its decision value there.
    Pixel PixelAt(int K) const;
    int DecisionAt(int K) const;
    // The point the rule looks at after its pixel K to choose the next one: half-way between the
    // two pixels it chooses from, in the picture's columns and rows (pixel centres at whole
    // numbers), as twice its coordinates.
    Pixel DoubledMidpointAfter(int K) const;
    // The two pixels the rule chooses between after its pixel K, at the next step: the one that
    // keeps the minor coordinate and the one that moves it towards the last end.
    struct Choices {
        Pixel Keeps;
        Pixel Moves;
    };
    Choices ChoicesAfter(int K) const;

    // Where a pixel lies along the side: its step from the first end along the major coordinate
    // (outside 0 to MajorExtent when beyond the ends).
    int StepOf(Pixel At) const;
    // How far a pixel at one of the side's columns (rows) lies from the ideal segment there, along
    // the minor coordinate, in MajorExtent-ths of a pixel (the whole pixels for a side of one
    // pixel); it is one of the nearest where twice this is at most MajorExtent (exactly
    // MajorExtent: the segment passes half-way between two).
    long long OffsetOf(Pixel At) const;
    bool Nearest(Pixel At) const;
    // The pixels nearest the ideal segment at step T along it: one, or two at an exact tie.
    std::vector<Pixel> NearestAt(int T) const;

private:
    Pixel FromSteps(int T, int U) const;
    // The minor steps of the rule's pixel K from the first end: K·d/D rounded, half-way down.
    int MinorStepsAt(int K) const;

    TSideRule Rule_;
    int MajorStart_ = 0, MinorStart_ = 0;
    // Whether the side has a rule at all (see MaxExtent).
    bool Usable_ = true;
    int Major_ = 0, Minor_ = 0;
    int MajorStep_ = 1, MinorStep_ = 0;
};
