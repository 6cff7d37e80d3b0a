#pragma once

#include <QFont>

// The readout's font: one that has every character the readout's texts use (the arrows of its
// keys, "·", "−", "≤", the accented letters) on this system, so that none of them is drawn from a
// fallback font, faint or out of line; otherwise as Base, the view's. At LinePixels a line of
// text where that is above 0, at Base's size otherwise.
QFont ReadoutFont(const QFont& Base, int LinePixels = 0);
