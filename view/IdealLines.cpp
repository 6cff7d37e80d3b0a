#include "view/IdealLines.h"

#include "steps/ChangeRecord.h"
#include "steps/StepSides.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

// A point of the picture, pixel centres at whole numbers, on the view's device pixels.
QPointF OnScreen(QPointF Point, const ViewGeometry& Geometry) {
    const double Cell = Geometry.CellSize();
    return {(Point.x() + 0.5) * Cell - Geometry.Origin().x(),
            (Point.y() + 0.5) * Cell - Geometry.Origin().y()};
}

// Paints in device pixels, without smoothing: every pixel of a line is the line's colour.
void InDevicePixels(QPainter& Painter, const ViewGeometry& Geometry) {
    Painter.resetTransform();
    Painter.scale(1 / Geometry.Ratio(), 1 / Geometry.Ratio());
    Painter.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace

void IdealLines::PaintAll(QPainter& Painter, const ViewGeometry& Geometry,
                          const ChangeRecord& Record) {
    std::vector<TSide> Sides;
    for (const ChangeRecord::SideSteps& Side : Record.Sides()) {
        // A side with an end outside the picture has no line to show.
        if (EndsWithin(Side.Side, Geometry.Picture().width(), Geometry.Picture().height())) {
            Sides.push_back(Side.Side);
        }
    }
    Paint(Painter, Geometry, Sides);
}

void IdealLines::PaintStep(QPainter& Painter, const ViewGeometry& Geometry, const StepSides& Sides,
                           int Index) {
    const ChangeRecord::SideSteps* Side = Index >= 0 ? Sides.SideOf(Index) : nullptr;
    if (!Side || !Sides.Within(Sides.SideIndexOf(Index))) {
        return;
    }
    Paint(Painter, Geometry, {Side->Side});
    if (const std::optional<QPointF> Midpoint = Sides.MidpointAfter(Index);
        Midpoint && Geometry.Factor() >= MidpointFrom) {
        PaintMidpoint(Painter, Geometry, *Midpoint);
    }
}

void IdealLines::Paint(QPainter& Painter, const ViewGeometry& Geometry,
                       const std::vector<TSide>& Sides) {
    Painter.save();
    InDevicePixels(Painter, Geometry);
    Painter.setPen(QPen(QColor::fromRgb(Colour), 0));
    for (const TSide& Side : Sides) {
        Painter.drawLine(OnScreen(QPointF(Side.X1, Side.Y1), Geometry),
                         OnScreen(QPointF(Side.X2, Side.Y2), Geometry));
    }
    Painter.restore();
}

void IdealLines::PaintMidpoint(QPainter& Painter, const ViewGeometry& Geometry, QPointF Midpoint) {
    Painter.save();
    InDevicePixels(Painter, Geometry);
    const QPointF At = OnScreen(Midpoint, Geometry);
    const int Half = std::max(2, Geometry.CellSize() / 8);
    Painter.fillRect(QRectF(At.x() - Half, At.y() - Half, 2 * Half + 1, 2 * Half + 1).toRect(),
                     QColor::fromRgb(Colour));
    Painter.restore();
}
