#pragma once

#include "steps/ChangeRecord.h"
#include "steps/Side.h"

#include <QPoint>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

// The sides of a change's figure as its routine declared them, and which of them each step is
// on: a side's steps are the pixels set from its declaration up to the next one. With each side's
// rule (see Side.h) it says, for the pixel steps of a slanted side, the decision value the rule
// holds at the same pixel of its own and the midpoint it looks at next. What a routine's pixels
// do is the check's to judge (SideCheck.h); what this explains is the rule's. Worked out once,
// for every step.
class StepSides {
public:
    explicit StepSides(const ChangeRecord& Record);

    const ChangeRecord& Record() const { return Record_; }
    // Whether the change declares any side.
    bool Any() const { return !Record_.Sides().empty(); }
    // The number of sides, and a side's name: as its routine named it ("base", "lado direito"),
    // or by its ends in the program's coordinates, "lado de (10, 10) a (35, 40)".
    int Count() const { return static_cast<int>(Rules_.size()); }
    QString Name(int Side) const { return Names_[static_cast<std::size_t>(Side)]; }
    // Its ends in the program's coordinates (Y upward): "(10, 10) a (35, 40)".
    QString Ends(int Side) const;
    const SideRule& Rule(int Side) const { return Rules_[static_cast<std::size_t>(Side)]; }
    // Whether both ends of a side lie in the picture: of a side that does not, nothing of its
    // rule is told, and the check faults every pixel of it.
    bool Within(int Side) const { return Within_[static_cast<std::size_t>(Side)]; }
    // Whether it is longer than the rule reaches (see SideRule::MaxExtent).
    bool TooLong(int Side) const { return !Rule(Side).Usable(); }
    // Whether its pixels go from its declared last end back to its first: then nothing of the
    // rule is told of its steps, which would be for a direction its pixels do not go.
    bool Reversed(int Side) const { return Reversed_[static_cast<std::size_t>(Side)]; }
    // The pixel steps of a side, in order.
    const std::vector<int>& PixelSteps(int Side) const {
        return Pixels_[static_cast<std::size_t>(Side)];
    }

    // The side pixel step Index is on, or −1 (a clear, a text, a pixel set before any side was
    // declared).
    int SideIndexOf(int Index) const { return Of_[static_cast<std::size_t>(Index)]; }
    // Its name, "base", "topo", "lado esquerdo", ...; empty for a step of no side.
    QString NameOf(int Index) const;
    // The side step Index is on, or null.
    const ChangeRecord::SideSteps* SideOf(int Index) const;
    // Which pixel of its side the step is, from 0; −1 for a step of no side.
    int PixelOfSide(int Index) const { return K_[static_cast<std::size_t>(Index)]; }
    // The step along its side's rule of the pixel's own column (row, for a side driven by rows),
    // from the first end; −1 where there is no rule to tell (a step of no side, a side outside
    // the picture).
    int RuleStepOf(int Index) const { return T_[static_cast<std::size_t>(Index)]; }
    // On a slanted side, the midpoint rule's decision value at the step's pixel, as the rule
    // holds it at the pixel's own column (row); none off a slanted side, beyond its ends, or on
    // a side drawn against its declaration.
    std::optional<int> DecisionOf(int Index) const;
    // The midpoint the rule looks at after the step's pixel to choose the side's next one, in
    // picture pixels (pixel centres at whole numbers); none where the side has no next pixel.
    std::optional<QPointF> MidpointAfter(int Index) const;
    // The two pixels the rule chooses between there, and which it chooses.
    struct Choice {
        QPoint Keeps;
        QPoint Moves;
        bool MovesNext = false;
    };
    std::optional<Choice> ChoiceAfter(int Index) const;
    // Whether pixel step Index is one the rule decided: a pixel of a slanted side beyond its
    // first column (row), within its ends. What it decided is whether the minor coordinate moved
    // from the column (row) before.
    bool Decided(int Index) const;
    bool MovedAt(int Index) const;
    // The number (from 1) of the first earlier step of the change that set the same pixel as
    // pixel step Index; 0 when there is none.
    int EarlierStepAt(int Index) const { return Earlier_[static_cast<std::size_t>(Index)]; }

private:
    // Whether the rule says anything of step Index: a pixel of a slanted side, within its ends,
    // drawn in the direction it was declared.
    bool Told(int Index) const;
    // Whether the side of step Index has a next pixel, by its rule and in the change.
    bool HasNext(int Index) const;

    const ChangeRecord& Record_;
    std::vector<SideRule> Rules_;
    std::vector<bool> Within_;
    std::vector<bool> Reversed_;
    std::vector<QString> Names_;
    std::vector<std::vector<int>> Pixels_;
    std::vector<int> Of_;
    std::vector<int> K_;
    std::vector<int> T_;
    std::vector<int> Earlier_;
};
