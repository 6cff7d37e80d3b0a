#include "view/StepMarker.h"

#include "view/MarkWidths.h"

#include <QColor>
#include <QPainter>

StepMarker::StepMarker(QRect Area, const ViewGeometry& Geometry, int Stroke)
    : Ratio_(Geometry.Ratio()) {
    if (Area.isNull() || Area == QRect(QPoint(), Geometry.Picture())) {
        return; // nothing changing yet, or the whole picture: nothing to point at
    }
    Inside_ = Geometry.OnScreen(Area);
    if (Geometry.CellSize() >= OutlineFrom) {
        const MarkWidths Widths = MarkWidths::For(Geometry.CellSize(), Stroke);
        White_ = Widths.RingWhite;
        Ringed_ = Widths.RingColour;
        return;
    }
    White_ = Stroke;
    Ringed_ = 2 * Stroke;
    if (Area.width() == 1 && Area.height() == 1) {
        // A pixel too small to outline: a ring a few pixels away, around its neighbours.
        const int Gap = 3 * Stroke;
        Inside_.adjust(-Gap, -Gap, Gap, Gap);
    }
}

QRect StepMarker::Bounds() const {
    const int Width = White_ + Ringed_;
    return Inside_.isNull() ? QRect() : Inside_.adjusted(-Width, -Width, Width, Width);
}

void StepMarker::Paint(QPainter& Painter) const {
    if (Inside_.isNull()) {
        return;
    }
    // In device pixels, so that each ring is exactly as many of them wide as it should be.
    Painter.save();
    Painter.resetTransform();
    Painter.scale(1 / Ratio_, 1 / Ratio_);
    const auto Ring = [&Painter](QRect Around, int Width, QColor Colour) {
        const QRect Outside = Around.adjusted(-Width, -Width, Width, Width);
        Painter.fillRect(QRect(Outside.left(), Outside.top(), Outside.width(), Width), Colour);
        Painter.fillRect(QRect(Outside.left(), Around.bottom() + 1, Outside.width(), Width),
                         Colour);
        Painter.fillRect(QRect(Outside.left(), Around.top(), Width, Around.height()), Colour);
        Painter.fillRect(QRect(Around.right() + 1, Around.top(), Width, Around.height()), Colour);
    };
    Ring(Inside_, White_, Qt::white);
    Ring(Inside_.adjusted(-White_, -White_, White_, White_), Ringed_, QColor::fromRgb(Colour));
    Painter.restore();
}
