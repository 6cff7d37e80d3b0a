/*
 * Draws the ideal sides over the magnified picture, with the midpoint and the two pixels of the
 * rule's next choice. The public painters pick what there is to show and return without a mark
 * when there is nothing; Paint and PaintMidpoint do the drawing. Coordinates are turned into
 * device pixels, and InDevicePixels sets the painter to match. Since that replaces the painter's
 * transform, the drawing stands between save and restore, and the caller gets its painter back as
 * it was.
 */
#include "view/IdealLines.h"

#include "steps/ChangeRecord.h"
#include "steps/StepSides.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <optional>

namespace {

// A point of the picture, pixel centres at whole numbers, on the view's device pixels.
QPointF OnScreen(QPointF Point, const ViewGeometry& Geometry) {
    const double Cell = Geometry.CellSize();
    // The half leads from a pixel's corner to its middle: with cells of 8 and the origin at 0,
    // pixel 3 lands on 28, the middle of the cell that starts at 24.
    return {(Point.x() + 0.5) * Cell - Geometry.Origin().x(),
            (Point.y() + 0.5) * Cell - Geometry.Origin().y()};
}

// Paints in device pixels, without smoothing: every pixel of a line is the line's colour.
void InDevicePixels(QPainter& Painter, const ViewGeometry& Geometry) {
    Painter.resetTransform();
    // Undoes the device's own ratio, so that one unit is one device pixel: at a ratio of 2 the
    // scale is a half.
    Painter.scale(1 / Geometry.Ratio(), 1 / Geometry.Ratio());
    Painter.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace

void IdealLines::PaintAll(QPainter& Painter, const ViewGeometry& Geometry, int Stroke,
                          const ChangeRecord& Record) {
    std::vector<TSide> Sides;
    for (const ChangeRecord::SideSteps& Side : Record.Sides()) {
        // A side with an end outside the picture has no line to show.
        if (EndsWithin(Side.Side, Geometry.Picture().width(), Geometry.Picture().height())) {
            Sides.push_back(Side.Side);
        }
    }
    Paint(Painter, Geometry, Stroke, Sides);
}

void IdealLines::PaintStep(QPainter& Painter, const ViewGeometry& Geometry, int Stroke,
                           const StepSides& Sides, int Index) {
    const ChangeRecord::SideSteps* Side = Index >= 0 ? Sides.SideOf(Index) : nullptr;
    // A negative Index or a step without a side ends here, before SideIndexOf is asked about it.
    if (!Side || !Sides.Within(Sides.SideIndexOf(Index))) {
        return;
    }
    Paint(Painter, Geometry, Stroke, {Side->Side});
    if (const std::optional<QPointF> Midpoint = Sides.MidpointAfter(Index);
        Midpoint && Geometry.Factor() >= MidpointFrom) {
        PaintMidpoint(Painter, Geometry, Stroke, *Midpoint);
    }
}

void IdealLines::PaintChoice(QPainter& Painter, const ViewGeometry& Geometry, int Stroke,
                             const StepSides& Sides, int Index, bool Told) {
    const std::optional<StepSides::Choice> Choice =
        Index >= 0 ? Sides.ChoiceAfter(Index) : std::nullopt;
    if (!Choice || Geometry.Factor() < MidpointFrom) {
        return;
    }
    Painter.save();
    InDevicePixels(Painter, Geometry);
    const QColor Colour = QColor::fromRgb(ChoiceColour);
    const int Width = Stroke;
    // An eighth of the cell, but at least twice the stroke: with a stroke of 1, cells of 32 give 4
    // and cells of 8 give 2.
    const int Dash = std::max(2 * Width, Geometry.CellSize() / 8);
    const auto Outline = [&](QPoint Pixel, bool Chosen) {
        const QRect Cell = Geometry.OnScreen(QRect(Pixel, QSize(1, 1)));
        const int Thick = Chosen ? 2 * Width : Width;
        // QRect's bottom() and right() are the last row and column inside it, hence the + 1: in a
        // cell 16 high from 0, with Thick 2, the lower strip starts at 14.
        const QRect Sides[] = {
            {Cell.left(), Cell.top(), Cell.width(), Thick},
            {Cell.left(), Cell.bottom() + 1 - Thick, Cell.width(), Thick},
            {Cell.left(), Cell.top(), Thick, Cell.height()},
            {Cell.right() + 1 - Thick, Cell.top(), Thick, Cell.height()},
        };
        for (const QRect& Side : Sides) {
            if (Chosen) {
                Painter.fillRect(Side, Colour);
                continue;
            }
            // Dashes along the side, a dash and a gap of the same length.
            const bool Across = Side.width() > Side.height();
            const int Length = Across ? Side.width() : Side.height();
            for (int From = 0; From < Length; From += 2 * Dash) {
                // The last dash is cut at the side's end: with Length 10 and Dash 4 the dashes are
                // 4 and 2 long.
                const int Part = std::min(Dash, Length - From);
                Painter.fillRect(Across ? QRect(Side.left() + From, Side.top(), Part, Thick)
                                        : QRect(Side.left(), Side.top() + From, Thick, Part),
                                 Colour);
            }
        }
    };
    // Without Told both calls pass false, so the two outlines look alike and do not give the
    // answer away.
    Outline(Choice->Keeps, Told && !Choice->MovesNext);
    Outline(Choice->Moves, Told && Choice->MovesNext);
    Painter.restore();
}

void IdealLines::Paint(QPainter& Painter, const ViewGeometry& Geometry, int Stroke,
                       const std::vector<TSide>& Sides) {
    Painter.save();
    InDevicePixels(Painter, Geometry);
    // One device pixel is the finest line; wider ones, square-ended, end at the pixels' middles.
    Painter.setPen(Stroke > 1 ? QPen(QColor::fromRgb(Colour), Stroke, Qt::SolidLine, Qt::FlatCap)
                              : QPen(QColor::fromRgb(Colour), 0));
    for (const TSide& Side : Sides) {
        Painter.drawLine(OnScreen(QPointF(Side.X1, Side.Y1), Geometry),
                         OnScreen(QPointF(Side.X2, Side.Y2), Geometry));
    }
    Painter.restore();
}

void IdealLines::PaintMidpoint(QPainter& Painter, const ViewGeometry& Geometry, int Stroke,
                               QPointF Midpoint) {
    Painter.save();
    InDevicePixels(Painter, Geometry);
    const QPointF At = OnScreen(Midpoint, Geometry);
    // Cells of 32 give 4, a square 9 across; the odd width leaves a pixel in the middle, on the
    // midpoint itself.
    const int Half = std::max({2, Stroke, Geometry.CellSize() / 8});
    Painter.fillRect(QRectF(At.x() - Half, At.y() - Half, 2 * Half + 1, 2 * Half + 1).toRect(),
                     QColor::fromRgb(Colour));
    Painter.restore();
}
