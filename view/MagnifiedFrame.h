#pragma once

#include "view/ViewGeometry.h"

#include <QImage>

#include <cstdint>

// The magnified picture as the view shows it, one device pixel of the frame per device pixel of
// the view: each picture pixel a cell of its colour, the grid's grey on the first row and column
// of each cell where the grid shows, the window's colour where the picture does not reach. It is
// made again only as far as what it shows changed: where only some pixels of the picture did,
// only their cells.
class MagnifiedFrame {
public:
    // Between the cells, where the grid shows: a neutral grey, lighter than blue and red, darker
    // than white.
    static constexpr QRgb GridColour = 0xFFA0A0A0;

    // The frame of Picture, whose state Generation names (another state, another number), as
    // Geometry places it, with the grid or not, on Window where the picture does not reach.
    const QImage& Update(const QImage& Picture, std::uint64_t Generation,
                         const ViewGeometry& Geometry, bool Grid, QRgb Window);
    // The frame is made anew on its next update, as after the view changed size.
    void Forget() { Frame_ = QImage(); }
    // How many cells the last update made again on their own; every cell in sight is counted
    // where it made the whole frame.
    int CellsMadeLast() const { return CellsMadeLast_; }

private:
    void MakeFrame(const QImage& Picture, const ViewGeometry& Geometry, bool Grid, QRgb Window);
    void MakeCell(int Column, int Row, QRgb Colour, const ViewGeometry& Geometry, bool Grid);

    QImage Frame_;
    // The picture pixels the frame shows, as they were when it was made.
    QRect SeenArea_;
    QImage Seen_;
    struct Source {
        std::uint64_t Generation = ~std::uint64_t{0};
        QPoint Origin;
        int Cell = 0;
        bool Grid = false;
    } MadeFrom_;
    int CellsMadeLast_ = 0;
};
