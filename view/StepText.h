#pragma once

#include "platform/ChangeRecord.h"
#include "view/StepSides.h"

#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QString>

// What the person reads about the picture's pixels and the steps of its last change, in the
// program's coordinates (Y counted upward from the bottom row) beside the device's (column and
// row, counted downward).

// The colours the figures use by their names, any other as #RRGGBB.
QString ColourName(QRgb Colour);

// "X 160  Y 109   coluna 160, linha 370   branco".
QString DescribePixel(QPoint Pixel, int PictureHeight, QRgb Colour);

// "Passo 12 de 44: X 21  Y 14 ..."; step 0 is the picture before the change.
QString DescribeStep(const ChangeRecord& Record, int Position, QSize Picture);

// Why step Position (from 1) set its pixel, a line each: the side it is on, and whether an
// earlier step of the change set that pixel already, "lado esquerdo (já no passo 1)"; on a
// slanted side, the midpoint rule's value and what it decides, "p = 6 > 0: o seguinte sobe uma
// linha". Empty for a step of no side.
QString ExplainStep(const StepSides& Sides, int Position);

// The readout of a replay at step Position: the step, why (see ExplainStep), how the replay
// goes and its keys, a line each.
QString DescribeReplayStep(const ChangeRecord& Record, const StepSides& Sides, int Position,
                           QSize Picture, bool Paused, double StepsPerSecond);

// How the replay goes: "em pausa · 10 passos por segundo", or the pace alone while it runs.
QString DescribeReplay(bool Paused, double StepsPerSecond);

// The replay's keys, in a line.
QString ReplayKeys();

// The steps as tab-separated lines under a header, one step a line, for a spreadsheet: with
// each step's side and its decision value, where it has them.
QString StepsTable(const ChangeRecord& Record, QSize Picture);
