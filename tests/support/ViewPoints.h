#pragma once

// Where the picture's pixels lie under the window's points, worked out from what a test knows of
// the screen: its density, the view's factor and the device pixel at the view's corner. Mouse
// events and widget geometry are in points; the view's cells, its origin and the pixels of a
// grab are in device pixels.

#include "view/PictureView.h"

#include <QPoint>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <optional>

// The device pixels of a point of the window: 1, 1.5, 2.
inline double Density(const PictureView* View) { return View->devicePixelRatioF(); }

// The view's size in device pixels.
inline QSize DeviceSize(const PictureView* View) {
    const double Ratio = Density(View);
    return QSize(static_cast<int>(std::lround(View->width() * Ratio)),
                 static_cast<int>(std::lround(View->height() * Ratio)));
}

// The device pixel at the view's bottom-right corner.
inline QPoint LastDevicePixel(const PictureView* View) {
    const QSize Size = DeviceSize(View);
    return QPoint(Size.width() - 1, Size.height() - 1);
}

// The device pixel a whole point of the view falls in.
inline QPoint DeviceOf(const PictureView* View, QPoint Point) {
    const double Ratio = Density(View);
    return QPoint(static_cast<int>(std::floor(Point.x() * Ratio)),
                  static_cast<int>(std::floor(Point.y() * Ratio)));
}

// Device pixels per picture pixel: the whole device pixels of a point (one at 1.5, where a
// stretched picture would have cells of two widths), times the factor.
inline int CellOf(const PictureView* View) {
    return std::max(1, static_cast<int>(std::floor(Density(View)))) * View->Factor();
}

namespace view_points {

// Along one axis: the whole point whose device pixel lies in the cell starting at device pixel
// First of the view; none where the cell falls between two points' device pixels.
inline std::optional<int> AxisPoint(int First, int Cell, double Ratio, int DeviceSide) {
    const int Point = static_cast<int>(std::ceil(std::max(First, 0) / Ratio));
    const int Device = static_cast<int>(std::floor(Point * Ratio));
    if (Device < First || Device >= First + Cell || Device >= DeviceSide) {
        return std::nullopt;
    }
    return Point;
}

} // namespace view_points

// The whole point of the view over a picture pixel at the view's factor and place; none where the
// pixel is out of view, or no whole point falls on it (at 1.5 and the real size, one pixel in
// three along each axis).
inline std::optional<QPoint> PointOn(const PictureView* View, QPoint Pixel) {
    const int Cell = CellOf(View);
    const QPoint First = Pixel * Cell - View->Origin();
    const QSize Side = DeviceSize(View);
    const auto X = view_points::AxisPoint(First.x(), Cell, Density(View), Side.width());
    const auto Y = view_points::AxisPoint(First.y(), Cell, Density(View), Side.height());
    if (!X || !Y) {
        return std::nullopt;
    }
    return QPoint(*X, *Y);
}

// The same, but along an axis where no whole point falls on the pixel, over the pixel before it.
inline std::optional<QPoint> PointNear(const PictureView* View, QPoint Pixel) {
    for (const QPoint Back : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        if (const auto Point = PointOn(View, Pixel - Back)) {
            return Point;
        }
    }
    return std::nullopt;
}
