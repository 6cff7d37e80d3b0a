#include "view/ViewGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds down for a positive B, where plain division rounds toward zero: −1 by 4 gives −1, not 0.
// Origins are negative around a centred picture, so the difference matters there.
int FloorDiv(int A, int B) { return A >= 0 ? A / B : -((-A + B - 1) / B); }

} // namespace

void ViewGeometry::SetPicture(QSize Picture) {
    if (Picture != Picture_) {
        Picture_ = Picture;
        Clamp(true);
    }
}

void ViewGeometry::SetView(QSize DeviceSize, double Ratio, bool Stretched) {
    if (DeviceSize != View_ || Ratio != Ratio_ || Stretched != Stretched_) {
        View_ = DeviceSize;
        Ratio_ = Ratio;
        Stretched_ = Stretched;
        Clamp(true);
    }
}

// A ratio below 1 would floor to 0, and CellSize, which other methods divide by, would be 0 too.
int ViewGeometry::DeviceScale() const { return std::max(1, static_cast<int>(std::floor(Ratio_))); }

int ViewGeometry::CellSize() const {
    // At a fractional scale (1.5, say) the real size is one device pixel per picture pixel, the
    // picture centred: stretching it would make some of its pixels wider than others.
    return (Stretched_ ? DeviceScale() : 1) * Factor();
}

bool ViewGeometry::Fits(bool Across) const {
    return Across ? Picture_.width() * CellSize() <= View_.width()
                  : Picture_.height() * CellSize() <= View_.height();
}

void ViewGeometry::Clamp(bool Centre) {
    if (Picture_.isEmpty()) {
        return;
    }
    const int Cell = CellSize();
    const auto Axis = [&](int Origin, int PictureSide, int ViewSide) {
        const int Shown = PictureSide * Cell;
        if (Shown > ViewSide) {
            return std::clamp(Origin, 0, Shown - ViewSide);
        }
        if (!Stretched_) {
            return 0;
        }
        // Smaller than the view: whole inside it.
        return Centre ? -(ViewSide - Shown) / 2 : std::clamp(Origin, Shown - ViewSide, 0);
    };
    Origin_ = QPoint(Axis(Origin_.x(), Picture_.width(), View_.width()),
                     Axis(Origin_.y(), Picture_.height(), View_.height()));
}

bool ViewGeometry::ZoomBy(int Steps, QPoint Anchor) {
    const int Wanted = std::clamp(FactorIndex_ + Steps, 0, FactorCount - 1);
    if (Wanted == FactorIndex_ || Picture_.isEmpty()) {
        return false;
    }
    const int Before = CellSize();
    FactorIndex_ = Wanted;
    const int After = CellSize();
    // The device pixel of the whole magnified picture under the anchor stays under it.
    const auto Keep = [&](int Origin, int At) {
        const int Under = Origin + At;
        return (After > Before ? Under * (After / Before) : FloorDiv(Under, Before / After)) - At;
    };
    Origin_ = QPoint(Keep(Origin_.x(), Anchor.x()), Keep(Origin_.y(), Anchor.y()));
    // Magnified but still smaller than the view (2x in a large window), the picture is not
    // centred again, which would move the pixel from under the anchor; at the real size it is,
    // as at first.
    Clamp(FactorIndex_ == 0);
    return true;
}

void ViewGeometry::ShowWhole(QRect Pixels) {
    FactorIndex_ = 0;
    for (int Index = FactorCount - 1; Index > 0; --Index) {
        const int Cell = (Stretched_ ? DeviceScale() : 1) * Factors[Index];
        if (Pixels.width() * Cell <= View_.width() && Pixels.height() * Cell <= View_.height()) {
            FactorIndex_ = Index;
            break;
        }
    }
    const QRect Cells(Pixels.topLeft() * CellSize(), Pixels.size() * CellSize());
    Origin_ = Cells.center() - Centre();
    Clamp(true);
}

void ViewGeometry::MoveBy(QPoint Delta) {
    Origin_ -= QPoint(Fits(true) ? 0 : Delta.x(), Fits(false) ? 0 : Delta.y());
    Clamp(false);
}

bool ViewGeometry::Follow(QRect Pixels) {
    const QRect Cells = OnScreen(Pixels);
    // Along each axis on its own: where the cells are within the margin of that axis's edges, or
    // the view cannot go that way (the picture's edge stops it), it stays; so a step along the
    // picture's edge never moves the view across it at every step.
    const auto Axis = [](int Origin, int First, int Last, int Side, bool Fits) {
        const int Margin = Side / 8;
        if (Fits || (First >= Margin && Last < Side - Margin)) {
            return Origin;
        }
        return Origin + (First + Last) / 2 - Side / 2;
    };
    const QPoint Before = Origin_;
    Origin_ = QPoint(Axis(Origin_.x(), Cells.left(), Cells.right(), View_.width(), Fits(true)),
                     Axis(Origin_.y(), Cells.top(), Cells.bottom(), View_.height(), Fits(false)));
    Clamp(false);
    return Origin_ != Before;
}

QPoint ViewGeometry::PixelAt(QPoint DevicePoint) const {
    const int Cell = CellSize();
    const QPoint Pixel(FloorDiv(DevicePoint.x() + Origin_.x(), Cell),
                       FloorDiv(DevicePoint.y() + Origin_.y(), Cell));
    return QRect(QPoint(), Picture_).contains(Pixel) ? Pixel : QPoint(-1, -1);
}

QRect ViewGeometry::VisiblePixels() const {
    const int Cell = CellSize();
    const int FirstColumn = std::max(0, FloorDiv(Origin_.x(), Cell));
    const int FirstRow = std::max(0, FloorDiv(Origin_.y(), Cell));
    // The pixel under the view's last device column, plus one, is the end. With origin 10, width
    // 100 and cell 8, columns 1 to 13 show, since 109 / 8 is 13.
    const int EndColumn =
        std::min(Picture_.width(), FloorDiv(Origin_.x() + View_.width() - 1, Cell) + 1);
    const int EndRow =
        std::min(Picture_.height(), FloorDiv(Origin_.y() + View_.height() - 1, Cell) + 1);
    return QRect(FirstColumn, FirstRow, EndColumn - FirstColumn, EndRow - FirstRow);
}

QRect ViewGeometry::OnScreen(QRect Pixels) const {
    const int Cell = CellSize();
    return QRect(Pixels.left() * Cell - Origin_.x(), Pixels.top() * Cell - Origin_.y(),
                 Pixels.width() * Cell, Pixels.height() * Cell);
}

QPoint ViewGeometry::Centre() const { return QPoint(View_.width() / 2, View_.height() / 2); }

QPoint ViewGeometry::ToDevice(QPointF Point) const {
    return QPoint(static_cast<int>(std::floor(Point.x() * Ratio_)),
                  static_cast<int>(std::floor(Point.y() * Ratio_)));
}

// At a ratio of 1.5, device pixel 100 gives point 66, which ToDevice turns into 99: the two do not
// undo each other exactly.
QPoint ViewGeometry::ToPoint(QPoint DevicePoint) const {
    return QPoint(static_cast<int>(DevicePoint.x() / Ratio_),
                  static_cast<int>(DevicePoint.y() / Ratio_));
}
