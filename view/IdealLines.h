#pragma once

#include "steps/Side.h"
#include "view/ViewGeometry.h"

#include <QPoint>
#include <QRgb>

#include <vector>

class ChangeRecord;
class QPainter;
class StepSides;

// Drawn over the magnified picture: the ideal segments of a figure's sides, from the middle of
// each side's first pixel to the middle of its last, a stroke of the view wide (a device pixel on
// an ordinary screen, more where the view is read from afar), and on a slanted side
// the midpoint between the two pixels the rule chooses from next. In a colour no figure, the
// grid or the step's marker uses, which reads on white, red, blue and black.
class IdealLines {
public:
    static constexpr QRgb Colour = 0xFF00B000;
    // The two pixels the rule chooses between, in orange, which no figure uses either.
    static constexpr QRgb ChoiceColour = 0xFFFF8000;
    // The lines show from this factor up, the midpoint from the next.
    static constexpr int LinesFrom = 4;
    static constexpr int MidpointFrom = 8;

    // Every side of the change.
    static void PaintAll(QPainter& Painter, const ViewGeometry& Geometry, int Stroke,
                         const ChangeRecord& Record);
    // The side of the change's step Index, if it has one, and the midpoint its rule looks at
    // after it (see StepSides), from MidpointFrom up.
    static void PaintStep(QPainter& Painter, const ViewGeometry& Geometry, int Stroke,
                          const StepSides& Sides, int Index);
    // From MidpointFrom up, the two pixels the rule chooses between after step Index, outlined
    // inside their cells: with Told, the one it chooses in a solid outline twice as wide and the
    // other dashed; without, both dashed.
    static void PaintChoice(QPainter& Painter, const ViewGeometry& Geometry, int Stroke,
                            const StepSides& Sides, int Index, bool Told);

private:
    static void Paint(QPainter& Painter, const ViewGeometry& Geometry, int Stroke,
                      const std::vector<TSide>& Sides);
    static void PaintMidpoint(QPainter& Painter, const ViewGeometry& Geometry, int Stroke,
                              QPointF Midpoint);
};
