#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <iterator>

// Where the magnified picture lies in a view of it: each picture pixel a square cell of whole
// device pixels, the factor the person chose times the whole device pixels a point of the screen
// has, and the view's top-left corner at a device pixel of the whole magnified picture. Along each
// axis the view always stays inside the picture, or, where the picture is smaller than the view,
// the picture stays whole inside the view: centred at the real size and when the view is new,
// and magnified where a zoom about a point put it to keep the pixel there in its place.
// All in device pixels but for the points the window system gives, which ToDevice turns into them.
class ViewGeometry {
public:
    static constexpr int Factors[] = {1, 2, 4, 8, 16, 32};
    static constexpr int FactorCount = static_cast<int>(std::size(Factors));

    // The picture's size in pixels; empty while there is none.
    void SetPicture(QSize Picture);
    // The view's size in device pixels, the device pixels of a point of the screen, and whether
    // the picture fills the view (centred, its cells as many device pixels as fit a point) or
    // sits at its top-left corner one device pixel per pixel.
    void SetView(QSize DeviceSize, double Ratio, bool Stretched);

    QSize Picture() const { return Picture_; }
    QSize View() const { return View_; }
    double Ratio() const { return Ratio_; }
    int FactorIndex() const { return FactorIndex_; }
    int Factor() const { return Factors[FactorIndex_]; }
    // The whole device pixels of a point, at least one: at a scale of 1.5, one.
    int DeviceScale() const;
    // Device pixels per picture pixel.
    int CellSize() const;
    // The device pixel of the magnified picture at the view's top-left corner; negative where
    // the picture is smaller than the view and centred in it.
    QPoint Origin() const { return Origin_; }

    // One factor in (+1) or out (-1) per step, within the factors, keeping the picture pixel at
    // Anchor (a device pixel of the view) where it is, as far as the picture's edges let it, but
    // at the real size, where the picture is centred as at first; false when the factor stays.
    bool ZoomBy(int Steps, QPoint Anchor);
    // The largest factor at which the cells of Pixels fit the view whole (at least the first),
    // the view centred on them, as far as it goes.
    void ShowWhole(QRect Pixels);
    // The picture moves with the pointer by Delta device pixels, as far as it goes: along an
    // axis where it is smaller than the view, it stays where it is.
    void MoveBy(QPoint Delta);
    // Along each axis where the cells of Pixels are not inside the view with a margin of an
    // eighth of it at that axis's edges, the view moves to have them in its middle along it, as
    // far as it goes (never along an axis where the picture is smaller than the view, where
    // they are in sight anyway); true if it moved.
    bool Follow(QRect Pixels);

    // The picture pixel under a device pixel of the view; (-1, -1) outside the picture.
    QPoint PixelAt(QPoint DevicePoint) const;
    // The picture pixels the view shows, whole or in part.
    QRect VisiblePixels() const;
    // Picture pixels as the device pixels of the view they cover.
    QRect OnScreen(QRect Pixels) const;
    // The middle of the view: where the keys and the menu zoom about.
    QPoint Centre() const;
    // A point of the window system's, in the view, as the device pixel it falls in.
    QPoint ToDevice(QPointF Point) const;
    // A device pixel of the view as the point of the window system's it lies in.
    QPoint ToPoint(QPoint DevicePoint) const;

private:
    // The view back within its bounds: along an axis where the picture is smaller than the view,
    // with Centre the picture in the middle, otherwise as near where it is as stays whole.
    void Clamp(bool Centre);
    // Whether the magnified picture is no larger than the view across (or down).
    bool Fits(bool Across) const;

    QSize Picture_;
    QSize View_;
    double Ratio_ = 1.0;
    bool Stretched_ = false;
    int FactorIndex_ = 0;
    QPoint Origin_;
};
