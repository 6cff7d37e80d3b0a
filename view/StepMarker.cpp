#include "view/StepMarker.h"

#include <QColor>
#include <QPainter>

StepMarker::StepMarker(QRect Area, const ViewGeometry& Geometry, int Stroke)
    : Scale_(Stroke), Ratio_(Geometry.Ratio()) {
    if (Area.isNull() || Area == QRect(QPoint(), Geometry.Picture())) {
        return; // nothing changing yet, or the whole picture: nothing to point at
    }
    Inside_ = Geometry.OnScreen(Area);
    if (Geometry.CellSize() < OutlineFrom && Area.width() == 1 && Area.height() == 1) {
        // A pixel too small to outline: a ring a few pixels away, around its neighbours.
        const int Gap = 3 * Scale_;
        Inside_.adjust(-Gap, -Gap, Gap, Gap);
    }
}

QRect StepMarker::Bounds() const {
    const int Width = 3 * Scale_;
    return Inside_.isNull() ? QRect() : Inside_.adjusted(-Width, -Width, Width, Width);
}

void StepMarker::Paint(QPainter& Painter) const {
    if (Inside_.isNull()) {
        return;
    }
    // In device pixels, so that each ring is exactly one or two of them wide.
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
    Ring(Inside_, Scale_, Qt::white);
    Ring(Inside_.adjusted(-Scale_, -Scale_, Scale_, Scale_), 2 * Scale_, QColor::fromRgb(Colour));
    Painter.restore();
}
