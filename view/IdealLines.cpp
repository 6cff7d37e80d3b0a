#include "view/IdealLines.h"

#include "steps/ChangeRecord.h"
#include "steps/StepSides.h"
#include "view/MarkWidths.h"

#include <QColor>
#include <QMargins>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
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

int IdealLines::LineWidth(int CellSize, int Stroke) {
    // Under a third of a cell: a steep side's pixels are a cell wide, and must show beside it.
    return std::max(1, std::min(Stroke, (CellSize - 1) / 3));
}

void IdealLines::PaintStep(QPainter& Painter, const ViewGeometry& Geometry, int Stroke,
                           const StepSides& Sides, int Index) {
    const ChangeRecord::SideSteps* Side = Index >= 0 ? Sides.SideOf(Index) : nullptr;
    if (!Side || !Sides.Within(Sides.SideIndexOf(Index))) {
        return;
    }
    Paint(Painter, Geometry, Stroke, {Side->Side});
}

void IdealLines::PaintMidpoint(QPainter& Painter, const ViewGeometry& Geometry, int Stroke,
                               const StepSides& Sides, int Index) {
    const std::optional<QPointF> Midpoint = Index >= 0 ? Sides.MidpointAfter(Index) : std::nullopt;
    if (!Midpoint || Geometry.Factor() < MidpointFrom) {
        return;
    }
    Painter.save();
    InDevicePixels(Painter, Geometry);
    // On the edge the two pixels share, in the gap their outlines leave about it.
    const QPointF At = OnScreen(*Midpoint, Geometry);
    const int Half = MarkWidths::For(Geometry.CellSize(), Stroke).MidpointHalf;
    const QPoint Corner(static_cast<int>(std::lround(At.x())) - Half,
                        static_cast<int>(std::lround(At.y())) - Half);
    Painter.fillRect(QRect(Corner, QSize(2 * Half, 2 * Half)), QColor::fromRgb(MidpointColour));
    Painter.restore();
}

namespace {

// How far inside its cell each side of the outline of Pixel, one of the rule's two, lies: off
// the margin where the cell across that side is the step's, whose ring lies there, or the other
// pixel's, on whose shared edge the midpoint lies; and where the step's cell touches it by a
// corner only, off the margin on the side above or below that corner, which the ring's corner
// reaches into. Its other sides lie on the cell's edges.
QMargins OutlineInset(QPoint Pixel, QPoint Other, QRect Step, int Margin) {
    const auto Marked = [&](QPoint Across) { return Across == Other || Step.contains(Across); };
    QMargins Inset(
        Marked(Pixel + QPoint(-1, 0)) ? Margin : 0, Marked(Pixel + QPoint(0, -1)) ? Margin : 0,
        Marked(Pixel + QPoint(1, 0)) ? Margin : 0, Marked(Pixel + QPoint(0, 1)) ? Margin : 0);
    for (const int Across : {-1, 1}) {
        for (const int Down : {-1, 1}) {
            const bool Clear = (Across < 0 ? Inset.left() : Inset.right()) > 0 ||
                               (Down < 0 ? Inset.top() : Inset.bottom()) > 0;
            if (!Clear && Step.contains(Pixel + QPoint(Across, Down))) {
                (Down < 0 ? Inset.setTop(Margin) : Inset.setBottom(Margin));
            }
        }
    }
    return Inset;
}

} // namespace

void IdealLines::PaintChoice(QPainter& Painter, const ViewGeometry& Geometry, int Stroke,
                             const StepSides& Sides, int Index, QRect StepArea, bool Told) {
    const std::optional<StepSides::Choice> Choice =
        Index >= 0 ? Sides.ChoiceAfter(Index) : std::nullopt;
    if (!Choice || Geometry.Factor() < MidpointFrom) {
        return;
    }
    Painter.save();
    InDevicePixels(Painter, Geometry);
    const QColor Colour = QColor::fromRgb(ChoiceColour);
    const MarkWidths Widths = MarkWidths::For(Geometry.CellSize(), Stroke);
    const auto Outline = [&](QPoint Pixel, QPoint Other, bool Chosen) {
        const QRect Cell = Geometry.OnScreen(QRect(Pixel, QSize(1, 1)))
                               .marginsRemoved(OutlineInset(Pixel, Other, StepArea, Widths.Margin));
        const int Thick = Chosen ? 2 * Widths.Outline : Widths.Outline;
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
            for (int From = 0; From < Length; From += 2 * Widths.Dash) {
                const int Part = std::min(Widths.Dash, Length - From);
                Painter.fillRect(Across ? QRect(Side.left() + From, Side.top(), Part, Thick)
                                        : QRect(Side.left(), Side.top() + From, Thick, Part),
                                 Colour);
            }
        }
    };
    Outline(Choice->Keeps, Choice->Moves, Told && !Choice->MovesNext);
    Outline(Choice->Moves, Choice->Keeps, Told && Choice->MovesNext);
    Painter.restore();
}

void IdealLines::Paint(QPainter& Painter, const ViewGeometry& Geometry, int Stroke,
                       const std::vector<TSide>& Sides) {
    Painter.save();
    InDevicePixels(Painter, Geometry);
    // One device pixel is the finest line; wider ones, square-ended, end at the pixels' middles.
    const int Width = LineWidth(Geometry.CellSize(), Stroke);
    Painter.setPen(Width > 1 ? QPen(QColor::fromRgb(Colour), Width, Qt::SolidLine, Qt::FlatCap)
                             : QPen(QColor::fromRgb(Colour), 0));
    for (const TSide& Side : Sides) {
        Painter.drawLine(OnScreen(QPointF(Side.X1, Side.Y1), Geometry),
                         OnScreen(QPointF(Side.X2, Side.Y2), Geometry));
    }
    Painter.restore();
}
