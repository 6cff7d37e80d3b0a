/*
 * Keeps the magnified picture as an image and redoes as little of it as it can. Update compares
 * the geometry, the grid and the generation with those of the last frame, then has MakeFrame redo
 * the whole view, MakeCell single pixels, or neither. Seen_ holds the picture pixels the frame was
 * made from, so it has to change together with Frame_. Pixels are read and written as 32-bit
 * values, so Picture has to be in a 32-bit format.
 */
#include "view/MagnifiedFrame.h"

#include <algorithm>
#include <cstring>

const QImage& MagnifiedFrame::Update(const QImage& Picture, std::uint64_t Generation,
                                     const ViewGeometry& Geometry, bool Grid, QRgb Window) {
    const Source Now{Generation, Geometry.Origin(), Geometry.CellSize(), Grid};
    if (Frame_.size() != Geometry.View() || Now.Origin != MadeFrom_.Origin ||
        Now.Cell != MadeFrom_.Cell || Now.Grid != MadeFrom_.Grid) {
        MakeFrame(Picture, Geometry, Grid, Window);
    } else if (Now.Generation != MadeFrom_.Generation) {
        // The picture changed: only the cells of the pixels that changed are made again, which
        // costs little at a high factor, where few pixels show; past a quarter of them, all.
        int Changed = 0;
        // With 40 by 20 pixels in sight this is 200. The count is checked between rows only, so it
        // can run past the limit before the loop stops.
        const int Most = SeenArea_.width() * SeenArea_.height() / 4;
        for (int Y = 0; Y < SeenArea_.height() && Changed <= Most; ++Y) {
            const auto* Now =
                reinterpret_cast<const QRgb*>(Picture.constScanLine(SeenArea_.top() + Y)) +
                SeenArea_.left();
            auto* Then = reinterpret_cast<QRgb*>(Seen_.scanLine(Y));
            for (int X = 0; X < SeenArea_.width(); ++X) {
                if (Now[X] != Then[X]) {
                    // Kept in step with the cell, or the next update would compare with a colour
                    // the frame no longer shows.
                    Then[X] = Now[X];
                    MakeCell(SeenArea_.left() + X, SeenArea_.top() + Y, Now[X], Geometry, Grid);
                    ++Changed;
                }
            }
        }
        CellsMadeLast_ = Changed;
        // The rows after the stop were not compared, so only a whole frame is right here; it sets
        // CellsMadeLast_ again.
        if (Changed > Most) {
            MakeFrame(Picture, Geometry, Grid, Window);
        }
    } else {
        CellsMadeLast_ = 0;
    }
    MadeFrom_ = Now;
    return Frame_;
}

void MagnifiedFrame::MakeFrame(const QImage& Picture, const ViewGeometry& Geometry, bool Grid,
                               QRgb Window) {
    const QSize View = Geometry.View();
    if (Frame_.size() != View) {
        Frame_ = QImage(View, QImage::Format_RGB32);
    }
    const int Cell = Geometry.CellSize();
    const QPoint Origin = Geometry.Origin();
    // The device pixels the picture covers in the view.
    const int Left = std::max(0, -Origin.x());
    const int Top = std::max(0, -Origin.y());
    // A negative origin is a margin: with Origin.x() at -30, a picture 100 wide in cells of 4 and
    // a view 460 wide, Left is 30 and Right 430.
    const int Right = std::min(View.width(), Picture.width() * Cell - Origin.x());
    const int Bottom = std::min(View.height(), Picture.height() * Cell - Origin.y());
    if (Left > 0 || Top > 0 || Right < View.width() || Bottom < View.height()) {
        Frame_.fill(Window);
    }
    int LastRow = -1;
    const std::uint32_t* LastLine = nullptr;
    for (int Y = Top; Y < Bottom; ++Y) {
        auto* Line = reinterpret_cast<std::uint32_t*>(Frame_.scanLine(Y));
        const int Row = (Y + Origin.y()) / Cell;
        const bool GridRow = Grid && (Y + Origin.y()) % Cell == 0;
        // Lines of one picture row are alike but for the grid's grey one, which is not remembered
        // in LastLine. With cells of 8 and the grid on, a row in full sight takes one grey line,
        // one built line and six copies.
        if (Row == LastRow && !GridRow && LastLine) {
            std::memcpy(Line + Left, LastLine + Left, sizeof(std::uint32_t) * (Right - Left));
            continue;
        }
        const auto* Source = reinterpret_cast<const std::uint32_t*>(Picture.constScanLine(Row));
        for (int X = Left; X < Right;) {
            const int Column = (X + Origin.x()) / Cell;
            // The view's edge may cut a cell: with cells of 8 and Origin.x() at 5, the first one
            // ends at 3 and its grey column is out of sight.
            const int End = std::min(Right, (Column + 1) * Cell - Origin.x());
            std::fill(Line + X, Line + End, Source[Column]);
            if (Grid && (X + Origin.x()) % Cell == 0) {
                Line[X] = GridColour;
            }
            X = End;
        }
        if (GridRow) {
            std::fill(Line + Left, Line + Right, GridColour);
        } else {
            LastRow = Row;
            LastLine = Line;
        }
    }
    Frame_.setDevicePixelRatio(Geometry.Ratio());
    SeenArea_ = Geometry.VisiblePixels();
    Seen_ = Picture.copy(SeenArea_);
    CellsMadeLast_ = SeenArea_.width() * SeenArea_.height();
}

void MagnifiedFrame::MakeCell(int Column, int Row, QRgb Colour, const ViewGeometry& Geometry,
                              bool Grid) {
    const QSize View = Geometry.View();
    const QRect Cell = Geometry.OnScreen(QRect(Column, Row, 1, 1));
    const int Left = std::max(0, Cell.left()), Top = std::max(0, Cell.top());
    const int Right = std::min(View.width(), Cell.left() + Cell.width());
    const int Bottom = std::min(View.height(), Cell.top() + Cell.height());
    for (int Y = Top; Y < Bottom; ++Y) {
        auto* Line = reinterpret_cast<std::uint32_t*>(Frame_.scanLine(Y));
        // Where the view cuts off the cell's top, Y starts below Cell.top() and no grey line is
        // drawn. MakeFrame does the same, and the two have to agree on each pixel of a cell.
        if (Grid && Y == Cell.top()) {
            std::fill(Line + Left, Line + Right, GridColour);
            continue;
        }
        std::fill(Line + Left, Line + Right, Colour);
        if (Grid && Left == Cell.left()) {
            Line[Left] = GridColour;
        }
    }
}
