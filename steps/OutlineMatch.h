#pragma once

#include "steps/FigureOutline.h"
#include "steps/Side.h"

#include <utility>
#include <vector>

class StepSides;

// How the sides a routine declared meet the outline its figure's points define (see
// FigureOutline.h): which declared side lies along which side of the outline, which sides of the
// outline no declaration covers, and which declared sides are none of the outline's. A declared
// side with the ends of an outline side, in either order, is that side; so are declared sides
// whose ends are both pixels of it, which together cover it from end to end, a corner drawn by
// the side beside it counting. Where a half is not whole, the outline takes the neighbour the
// routine's declarations meet best, the one below where they say nothing of it.
class OutlineMatch {
public:
    explicit OutlineMatch(const StepSides& Sides);

    // Whether the change is held to an outline: its command drew a figure of the table, and it
    // set a pixel or declared a side (a notice is no drawing).
    bool Applies() const { return Outline_ != nullptr; }
    const TFigureOutline& Outline() const { return *Outline_; }

    struct OutlineSide {
        // Its ends in the person's coordinates, in the table's order, and in the picture's
        // columns and rows.
        TOutlineEnds Ends;
        TSide Device;
        // The declared sides along it, in the order they were declared.
        std::vector<int> Declared;
        // One declared side, with its ends.
        bool Exact = false;
        // The stretches of its steps, from its first end, that no declared side covers.
        std::vector<std::pair<int, int>> Uncovered;
        bool Missing() const { return Declared.empty(); }
    };
    const std::vector<OutlineSide>& Sides() const { return Sides_; }
    // The side of the outline a declared side lies along, or −1.
    int AlongOf(int Declared) const { return Along_[static_cast<std::size_t>(Declared)]; }
    // The declared sides that lie along no side of the outline, with both ends in the picture.
    const std::vector<int>& Extra() const { return Extra_; }

    // A half that is not whole at these points, and the value a declared side took of it.
    struct HalfTaken {
        bool Column = true;
        TOutlineTerm Term;
        // What the half's sum comes to (X1 + X2, say), and the value taken.
        int Sum = 0;
        int Taken = 0;
    };
    const std::vector<HalfTaken>& Halves() const { return Halves_; }

private:
    void NoteHalfTaken(const StepSides& Steps, const TFigurePoints& P, bool Column);

    const TFigureOutline* Outline_ = nullptr;
    std::vector<OutlineSide> Sides_;
    std::vector<int> Along_;
    std::vector<int> Extra_;
    std::vector<HalfTaken> Halves_;
};
