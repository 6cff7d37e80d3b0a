#pragma once

#include "steps/SideCheck.h"
#include "steps/StepSides.h"

#include <QString>
#include <QStringList>

// What the check of a change's sides says (see SideCheck.h), in the program's coordinates (Y
// counted upward from the bottom row): of a step, in the replay's readout; of the whole change,
// in the check's box; and, a line a fault, for a program without a window.

// What the check says of step Position, where it faults it: "fora da linha ideal: a 0,8 pixel;
// a regra punha X 35, Y 31"; where the change declares sides and the step's pixel is on none,
// that it is not checked; on a side drawn against its declaration, that it is; where its side
// lacks a column (row) just before it, "antes deste passo falta a coluna X 598". A line each;
// empty where there is nothing to say.
QString CheckStep(const StepSides& Sides, const SideCheck& Check, int Position);

// The check of the change's sides, a line a side: "base: certa (51 pixels)", "lado direito: 2
// pixels fora da linha ideal (passos 57 e 61); falta a linha Y 33"; for a change of a figure, a
// line for each side of its outline, in its order, "falta o lado de (20, 40) a (50, 40)" for one
// no declaration covers, then the declared sides that are none of it, "lado a mais: de (21, 25)
// a (10, 40)", and the halves the routine took; at most a screenful of sides, then "e mais 12
// lados"; then the pixels of no side.
QString CheckReport(const StepSides& Sides, const SideCheck& Check);
// The same, of the record's last change, worked out once for all that read it (see
// ChangeAnalysis.h).
QString CheckReport(const ChangeRecord& Record);

// A line for each faulty side, its first fault in full and the others counted by kind: "lado
// direito: passo 57 (X 35, Y 31) a 0,8 pixel da linha ideal (e mais 1 pixel fora da linha
// ideal; faltam 2 linhas)"; for a change of a figure, one for each side of its outline missing
// or not covered whole; and one for the pixels of no side, which are faults here.
QStringList FaultLines(const StepSides& Sides, const SideCheck& Check);
