#pragma once

#include "steps/ChangeRecord.h"
#include "steps/CheckText.h"
#include "steps/ReplayReading.h"
#include "steps/SideCheck.h"
#include "steps/StepSides.h"

#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>

// What the person reads about the picture's pixels and the steps of its last change, in the
// program's coordinates (Y counted upward from the bottom row) beside the device's (column and
// row, counted downward).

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

// The readout of a replay: the step, why (see ExplainStep), what the check says of it, and then
// how the replay goes and its keys, a line each; held at the end, "fim · Esc volta à imagem"
// instead. Guessing, the answers so far, and at a question the question instead of the keys.
QString DescribeReplayStep(const StepSides& Sides, const SideCheck& Check,
                           const ReplayReading& Now);

// The question before pixel step Index, in its side's words: "Adivinha: 1 fica na linha · 2 sobe
// uma linha".
QString GuessQuestion(const StepSides& Sides, int Index);
// What is said of the decision of pixel step Index: answered right, "certo"; wrong, "não: p = 10
// > 0: o seguinte sobe uma linha"; its answer shown with none given, "p = 10 > 0: o seguinte sobe
// uma linha · sem resposta".
QString GuessVerdict(const StepSides& Sides, int Index, GuessOutcome Outcome);
// The answers at the end: "Acertou 17 de 20 decisões · 3 vistas sem resposta".
QString GuessSummary(int Right, int Answered, int Unanswered, bool AnyDecision);

// How the replay goes: "em pausa · 10 passos por segundo", or the pace alone while it runs.
QString DescribeReplay(bool Paused, double StepsPerSecond);

// The replay's keys, in a line; with the key to the next faulty step where the check faults any.
QString ReplayKeys(bool WithFaults = false);

// The steps as tab-separated lines under a header, one step a line, for a spreadsheet: with
// each step's side, its decision value, whether the check finds it right ("sim", "não"), and on
// a slanted side its extents and how the value came (see DecisionSum), where it has them.
QString StepsTable(const ChangeRecord& Record, QSize Picture);
