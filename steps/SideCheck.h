#pragma once

#include "steps/OutlineMatch.h"
#include "steps/Side.h"
#include "steps/StepSides.h"

#include <QSize>

#include <vector>

// Whether a step clears the whole picture to white, as Apaga Imagem does: before a drawing's first
// pixel, it leaves nothing of its own.
bool ClearsToWhite(const ChangeRecord::Step& Step, QSize Picture);

// The check of a change's sides against their ideal segments: for each side its routine declared,
// every pixel it sets is one nearest the segment at its column (at its row, for a side driven by
// rows), either one where the segment passes exactly half-way between two, the distance measured
// along the other coordinate; every column (row) of the side's extent has such a pixel set by the
// change, by that side or by another (a corner another side owns counts); no column (row) has
// two pixels of the same side; and its pixels go the way it was declared. Where the change drew
// a figure of the outline table, the drawing is held to the outline as well (see OutlineMatch):
// a declared side along a side of the outline is held to that side's segment, a side of the
// outline no declaration covers is a fault, and so is a declared side that is none of it. Pixels
// set before any side was declared are checked by nothing. A figure is drawn pixel by pixel: what
// a drawing puts on the picture otherwise (a text, say) is no side's, and the drawing is not right.
class SideCheck {
public:
    explicit SideCheck(const StepSides& Sides);

    enum class Verdict {
        NoStep,  // not a pixel, or a pixel of no side: nothing to check
        Right,   // nearest the ideal segment, in a column (row) of its own
        OffLine, // not one of the nearest
        Beyond,  // in a column (row) outside the side's extent
        Again,   // in a column (row) where the side has a pixel already
        Extra,   // of a declared side that is no side of the figure's outline
    };
    struct StepVerdict {
        Verdict What = Verdict::NoStep;
        // For a pixel off the line: how far from it, in pixels, and the rule's pixel there.
        double Distance = 0;
        SideRule::Pixel RulePixel;
        // For a pixel again in a column (row): the index of the side's earlier step there.
        int EarlierStep = -1;
        // The columns (device rows) its side lacks just before this step, as the side goes; or,
        // where GapAfter, just after it, the side's last.
        std::vector<int> Gap;
        bool GapAfter = false;
        bool GapByColumns = true;
        // The first step of a side drawn against its declaration.
        bool StartsReversed = false;
    };
    const StepVerdict& Of(int Index) const { return Steps_[static_cast<std::size_t>(Index)]; }
    // Whether the check faults the step, or finds a fault of its side just before or after it.
    bool Faults(int Index) const;
    // The first faulty step after Index, or −1.
    int NextFaultAfter(int Index) const;
    // Whether it faults any step.
    bool FaultsAnyStep() const { return FirstFault_ >= 0; }

    struct SideVerdict {
        int Pixels = 0;
        std::vector<int> OffLine, Beyond, Again; // step indices
        // The columns (rows, as device rows) of the extent where no nearest pixel is set.
        std::vector<int> Missing;
        // Whether an end of the side lies outside the picture: then all its pixels are beyond;
        // and whether it is longer than the rule reaches.
        bool EndsOutside = false;
        bool TooLong = false;
        // Drawn from its declared last end back to its first.
        bool Reversed = false;
        // No side of the figure's outline.
        bool Extra = false;
        // Whether its columns or its rows are counted, as the segment it is held to is driven.
        bool ByColumns = true;
        bool Right() const;
    };
    const std::vector<SideVerdict>& Sides() const { return Sides_; }
    // The pixel steps of no side.
    const std::vector<int>& Unchecked() const { return Unchecked_; }
    // The steps of a drawing (a change that set a pixel or declared a side) that are no pixel: a
    // text, a fill, a rectangle painted, and a clear once a pixel is set. A clear of the whole
    // picture to white before the first pixel, as Apaga Imagem makes, leaves nothing of its own;
    // and a change of no pixel and no side (a notice) is no drawing.
    const std::vector<int>& NotPixels() const { return NotPixels_; }
    // How the declared sides meet the figure's outline; it applies only to a change of a figure.
    const OutlineMatch& Outline() const { return Outline_; }
    // Whether every declared side is right and every pixel on one; and, for a figure, every side
    // of its outline declared.
    bool AllRight() const;

private:
    // Every pixel the change set, and the segment a side is held to, with its extent along it.
    struct PixelsSet;
    struct HeldSegment;
    PixelsSet SortSteps(const StepSides& Sides);
    void CheckSide(const StepSides& Sides, int Side, const PixelsSet& Set);
    void MarkAll(const std::vector<int>& Steps, Verdict What, std::vector<int>* Listed);
    HeldSegment HeldTo(const TSide& Declared, int Along) const;
    std::vector<int> CheckPixels(const ChangeRecord& Record, const HeldSegment& Held,
                                 const std::vector<int>& Steps, SideVerdict& Result);
    void FindGaps(const HeldSegment& Held, const std::vector<int>& Steps,
                  const std::vector<int>& StepsAlong, const PixelsSet& Set, SideVerdict& Result);

    OutlineMatch Outline_;
    std::vector<StepVerdict> Steps_;
    std::vector<SideVerdict> Sides_;
    std::vector<int> Unchecked_;
    std::vector<int> NotPixels_;
    int FirstFault_ = -1;
};
