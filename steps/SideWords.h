#pragma once

#include "steps/Side.h"
#include "steps/StepSides.h"

#include <QString>

#include <optional>

// How a step's explanation, the steps' table and the replay's questions put a slanted side's
// rule in numbers and words, so that each says it the same way.

// A whole number with a minus sign, as the working of a value writes it: "−20".
QString Signed(long long Value);

// A slanted side's extents by their names, whichever coordinate drives it.
struct Extents {
    explicit Extents(const SideRule& Rule);
    int Dx;
    int Dy;
};
// The extents of the slanted side step Index is on; none off one.
std::optional<Extents> ExtentsAt(const StepSides& Sides, int Index);

// What the side's next pixel does, where the minor coordinate moves and where it stays: "sobe
// uma linha", "fica na coluna". Rows count downward on the device: a side whose rows go down
// climbs up the screen.
QString NextMoves(const SideRule& Rule, bool Moves);
// What a decision value decides: " ≤ 0: o seguinte fica na linha", " > 0: o seguinte sobe uma
// linha".
QString Decides(const SideRule& Rule, int Decision);
