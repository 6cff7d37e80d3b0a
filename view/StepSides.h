#pragma once

#include "platform/ChangeRecord.h"

#include <QString>

#include <optional>
#include <vector>

// The sides of a change's figure and which of them each step is on: the lower and the upper run
// are the base and the top, then the side further left and the one further right; pixels of the
// figure on no side are the points it marks, in order. Worked out once, for every step.
class StepSides {
public:
    explicit StepSides(const ChangeRecord& Record);

    // "base", "topo", "lado esquerdo", "lado direito", "ponto 1", ...; empty for a step of no
    // side and no point (a clear, a text, a change without sides).
    QString NameOf(int Index) const;
    // The side step Index is on, or null.
    const ChangeRecord::SideSteps* SideOf(int Index) const;
    // The midpoint rule's decision value when step Index was set; none off a slanted side. On a
    // side stepping by columns (wider than high), 2·Dy − Dx at its first pixel, then, from one
    // pixel to the next, + 2·Dy where the next keeps the row and + 2·Dy − 2·Dx where it climbs
    // one, which it does when the value is above 0; on a side stepping by rows, the same with Dx
    // and Dy swapped.
    std::optional<int> DecisionOf(int Index) const;
    // The number (from 1) of the first earlier step of the change that set the same pixel as
    // pixel step Index; 0 when there is none.
    int EarlierStepAt(int Index) const { return Earlier_[static_cast<std::size_t>(Index)]; }

private:
    const ChangeRecord& Record_;
    std::vector<QString> Names_;
    // For each step: the index of its side; or, below 0, −1 − the number of the point it marks
    // counted from 0; or NoSide.
    std::vector<int> Of_;
    static constexpr int NoSide = -1000000;
    std::vector<std::optional<int>> Decisions_;
    std::vector<int> Earlier_;
};
