#pragma once

#include <QString>

class PictureView;
class ProjectorWindow;
class QImage;
class RoomReport;
class TImage;

// The view of a picture control.
PictureView* ViewOf(TImage* Image);
// The dialog's window for the back of a room, opened or brought to the front; and while it is
// open, or null.
ProjectorWindow* ShowProjector(const PictureView* View);
ProjectorWindow* ProjectorOf(const PictureView* View);
// The check's report over the picture of the room's view, while one shows; null otherwise.
const RoomReport* ReportOf(const PictureView* RoomView);

// Compares every screen pixel the picture control shows, as it is painted for the screen, with
// what it must be: the colour of the picture pixel it belongs to, the grid's grey on the grid's
// lines, and the window's colour where the picture does not reach; the readout, where it shows,
// is left out, and so are the marker of a step being replayed, the outlines of the two pixels
// the rule chooses between, the midpoint and the ideal lines. Empty when all agree; otherwise how
// many differ and the first. The picture is the control's own, or the one given.
QString ViewDifferences(TImage* Image);
QString ViewDifferences(TImage* Image, const QImage& Picture);
// The same of any view of a picture.
QString ViewDifferences(PictureView* View, const QImage& Picture);
