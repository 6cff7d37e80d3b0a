#pragma once

#include <QString>

class PictureView;
class TImage;

// The view of a picture control.
PictureView* ViewOf(TImage* Image);

// Compares every screen pixel the picture control shows, as it is painted for the screen, with
// what it must be: the colour of the picture pixel it belongs to, the grid's grey on the grid's
// lines, and the window's colour where the picture does not reach; the readout, where it shows,
// is left out. Empty when all agree;
// otherwise how many differ and the first.
QString ViewDifferences(TImage* Image);
