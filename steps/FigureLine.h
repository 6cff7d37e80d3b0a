#pragma once

#include "steps/FigurePoints.h"

#include <QString>

// The line that names a change's figure and the points its routine was given, in the person's
// coordinates, for the room to read: "Paralelogramo · (50, 30) (500, 400) · X3 300"; for a figure
// that takes no X3, without it: "Rectangulo · (50, 30) (500, 400)". Empty for a change of no
// figure (figure −1) or an index of none.
QString FigureLine(const TFigureDrawn& Drawn);
