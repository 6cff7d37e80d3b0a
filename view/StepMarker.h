#pragma once

#include "view/ViewGeometry.h"

#include <QRect>
#include <QRgb>

class QPainter;

// What is drawn over the magnified picture: the marker of the step being replayed. It outlines
// the cells the step may have changed from a cell of OutlineFrom device pixels up, within the
// margin of the cells around them that the other marks leave it (see MarkWidths); below, a
// single pixel is too small to outline, and a ring goes around it a few pixels away, each ring a
// stroke of the view wide. Both in a colour no figure uses, with white next to what they mark.
// A stroke is a picture pixel at the real size, or more where the view is read from afar.
class StepMarker {
public:
    static constexpr int OutlineFrom = 8;
    static constexpr QRgb Colour = 0xFFFF00FF;

    // The marker of the step that may have changed the picture pixels Area (none at step 0 or
    // for the whole picture), as Geometry shows them, for a view whose strokes are Stroke
    // device pixels wide.
    StepMarker(QRect Area, const ViewGeometry& Geometry, int Stroke);

    // The device pixels the marker covers; empty when there is none.
    QRect Bounds() const;
    // Paints it with Painter, which paints the view in its points.
    void Paint(QPainter& Painter) const;

private:
    // What the marker goes around, in device pixels; empty when there is nothing to mark.
    QRect Inside_;
    // How wide its rings are, white next to what it marks and then its colour.
    int White_ = 0;
    int Ringed_ = 0;
    double Ratio_;
};
