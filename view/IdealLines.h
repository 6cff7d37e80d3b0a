#pragma once

#include "steps/Side.h"
#include "view/ViewGeometry.h"

#include <QPoint>
#include <QRect>
#include <QRgb>

#include <vector>

class ChangeRecord;
class QPainter;
class StepSides;

// Drawn over the magnified picture: the ideal segments of a figure's sides, from the middle of
// each side's first pixel to the middle of its last, a stroke of the view wide (a device pixel on
// an ordinary screen, more where the view is read from afar) but thinner than a third of a cell,
// so that the pixels under it still show; and, on a slanted side, the midpoint the rule looks at
// next and the two pixels it chooses between, sized with the step's marker (see MarkWidths).
// Each in a colour no figure, the grid, the step's marker or another of them uses, which reads
// on white, red, blue and black.
class IdealLines {
public:
    static constexpr QRgb Colour = 0xFF00B000;
    // The two pixels the rule chooses between, in orange.
    static constexpr QRgb ChoiceColour = 0xFFFF8000;
    // The midpoint's square, in sky blue: apart from the line's green, which it sits on.
    static constexpr QRgb MidpointColour = 0xFF00A0E0;
    // The lines show from this factor up, the midpoint and the two pixels from the next.
    static constexpr int LinesFrom = 4;
    static constexpr int MidpointFrom = 8;

    // How wide a line is drawn in cells of CellSize device pixels, for a view whose strokes are
    // Stroke wide.
    static int LineWidth(int CellSize, int Stroke);

    // Every side of the change.
    static void PaintAll(QPainter& Painter, const ViewGeometry& Geometry, int Stroke,
                         const ChangeRecord& Record);
    // The side of the change's step Index, if it has one.
    static void PaintStep(QPainter& Painter, const ViewGeometry& Geometry, int Stroke,
                          const StepSides& Sides, int Index);
    // From MidpointFrom up, the midpoint the rule looks at after step Index (see StepSides).
    static void PaintMidpoint(QPainter& Painter, const ViewGeometry& Geometry, int Stroke,
                              const StepSides& Sides, int Index);
    // From MidpointFrom up, the two pixels the rule chooses between after step Index, which set
    // the picture pixels StepArea, outlined inside their cells: with Told, the one it chooses in
    // a solid outline twice as wide and the other dashed; without, both dashed.
    static void PaintChoice(QPainter& Painter, const ViewGeometry& Geometry, int Stroke,
                            const StepSides& Sides, int Index, QRect StepArea, bool Told);

private:
    static void Paint(QPainter& Painter, const ViewGeometry& Geometry, int Stroke,
                      const std::vector<TSide>& Sides);
};
