#include "view/IdealLines.h"

#include "platform/ChangeRecord.h"
#include "view/StepSides.h"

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

QPointF IdealLines::MidpointAfter(QPoint Pixel, TSideRule Rule) {
    return Rule == TSideRule::ByColumns ? QPointF(Pixel.x() + 1, Pixel.y() - 0.5)
                                        : QPointF(Pixel.x() + 0.5, Pixel.y() - 1);
}

void IdealLines::PaintAll(QPainter& Painter, const ViewGeometry& Geometry,
                          const ChangeRecord& Record) {
    std::vector<TSide> Sides;
    for (const ChangeRecord::SideSteps& Side : Record.Sides()) {
        Sides.push_back(Side.Side);
    }
    Paint(Painter, Geometry, Sides);
}

void IdealLines::PaintStep(QPainter& Painter, const ViewGeometry& Geometry,
                           const ChangeRecord& Record, const StepSides& Sides, int Index) {
    const ChangeRecord::SideSteps* Side = Index >= 0 ? Sides.SideOf(Index) : nullptr;
    if (!Side) {
        return;
    }
    Paint(Painter, Geometry, {Side->Side});
    const bool Slanted =
        Side->Side.Rule == TSideRule::ByColumns || Side->Side.Rule == TSideRule::ByRows;
    if (Slanted && Geometry.Factor() >= MidpointFrom && Index + 1 < Side->First + Side->Count()) {
        PaintMidpoint(Painter, Geometry, MidpointAfter(Record.StepAt(Index).At, Side->Side.Rule));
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
