#pragma once

#include <algorithm>

// How wide the replay's marks are over cells of a size, in device pixels, once a cell is large
// enough to outline: the step's ring, the outlines of the two pixels the rule chooses between
// and the square at the midpoint between them. The two pixels are next to the step's, so the
// marks share the cells there: the ring takes the outer band of the cells around the step's, its
// margin, and keeps the rest of them in sight; the outlines keep off that band where they face
// the step's cell or each other; and the midpoint, on the edge the two share, lies in the gap
// between their outlines, clear of the ring. Each is a stroke of the view wide where the cells
// have room for it and thinner where they are small, never less than a device pixel.
struct MarkWidths {
    // An outline of one of the two pixels, in dashes; the one the rule chooses is twice as wide.
    int Outline;
    // The band of the cells around the step's that the ring takes: a quarter of a cell at most.
    int Margin;
    // The ring: white next to the cell it goes around, so the cell's own colour shows, as wide as
    // an outline; then the marker's colour, the rest of the margin, as wide as the white or
    // wider (twice where the cells have room for the strokes).
    int RingWhite;
    int RingColour;
    // Half the side of the midpoint's square, which leaves RingWhite between it and each outline
    // (and more between it and the ring).
    int MidpointHalf;
    // The length of a dash of the dashed outline, and of the gap after it.
    int Dash;

    static constexpr MarkWidths For(int CellSize, int Stroke) {
        MarkWidths Widths{};
        Widths.Outline = std::max(1, std::min(Stroke, CellSize / 8));
        Widths.Margin = std::max(2, std::min(3 * Widths.Outline, CellSize / 4));
        Widths.RingWhite = Widths.Outline;
        Widths.RingColour = Widths.Margin - Widths.RingWhite;
        Widths.MidpointHalf = Widths.RingColour;
        Widths.Dash = std::max(2 * Widths.Outline, CellSize / 8);
        return Widths;
    }
};
