#pragma once

#include "steps/ChangeRecord.h"
#include "steps/StepSides.h"

#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QString>

// What the person reads about the picture's pixels and the steps of its last change, in the
// program's coordinates (Y counted upward from the bottom row) beside the device's (column and
// row, counted downward): a pixel, a step, and why the step set its pixel. What the check says of
// a step is in CheckText.h, and the steps as a table in StepsTable.h; what a replay adds to a
// step's explanation is the view's.

// The colours of the palette a figure's routine draws with by their names, any other as #RRGGBB.
QString ColourName(QRgb Colour);

// "X 160  Y 109   coluna 160, linha 370   branco".
QString DescribePixel(QPoint Pixel, int PictureHeight, QRgb Colour);

// "Passo 12 de 44: X 21  Y 14 ..."; step 0 is the picture before the change.
QString DescribeStep(const ChangeRecord& Record, int Position, QSize Picture);

// Why step Position (from 1) set its pixel, a line each: the side it is on, and whether an
// earlier step of the change set that pixel already, "lado esquerdo (já no passo 1)"; on a
// slanted side its extents, "Dx = 30, Dy = 5", and the midpoint rule's value, how it came and
// what it decides, "p = −20 + 2·Dy = −10 ≤ 0: o seguinte fica na linha", in the side's direction
// (a row up or down, a column on or back), or at its last pixel "último pixel do lado". Without
// WithDecision, the value's line is left out. Empty for a step of no side.
QString ExplainStep(const StepSides& Sides, int Position, bool WithDecision = true);

// A slanted side's extents at step Position, "Dx = 30, Dy = 5"; empty off a slanted side.
QString SideExtents(const StepSides& Sides, int Position);
// How the rule's value at step Position came, as the readout writes it: "2·Dy − Dx = 2·5 − 30 =
// −20" at the side's first pixel, "−20 + 2·Dy = −10" after a pixel that kept the row, "10 + 2·Dy
// − 2·Dx = −40" after one that moved (Dx and Dy the other way round on a side driven by rows);
// empty where the step has no value.
QString DecisionSum(const StepSides& Sides, int Position);
