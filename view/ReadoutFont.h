#pragma once

#include <QFont>

// The readout's font: one that has every character the readout's texts use (the arrows of its
// keys, "·", "−", "≤", the accented letters) on this system, so that none of them is drawn from a
// fallback font, faint or out of line; otherwise as Base, the view's. At LinePixels a line of
// text where that is above 0, at Base's size otherwise.
QFont ReadoutFont(const QFont& Base, int LinePixels = 0);

// The height of a line of what is read in the window for the back of a room (the readout, the
// figure's line, the check's report): a 28th of the window's height, to be read from its back.
constexpr int RoomLinePixels(int WindowHeight) { return (WindowHeight + 27) / 28; }
