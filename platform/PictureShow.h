#pragma once

class QWidget;
class TCanvas;

// What shows a picture control's picture on the screen, and what it is told of the picture. The
// view does it, in a folder of its own that defines these, as the per-system files define what
// WindowSystem.h declares: the control only makes its view and tells it.
namespace PictureShow {

// The view of a picture control, in Parent.
QWidget* Make(QWidget* Parent);
// The picture it shows: the canvas's, once the canvas is in being.
void SetCanvas(QWidget* View, const TCanvas* Canvas);
// An event changed the picture.
void PictureChanged(QWidget* View);
// An event is about to run: what the view shows of an earlier change ends first.
void EventBegins(QWidget* View);
// With Stretch the picture fills the view; without it, it sits at its top-left corner.
void SetStretch(QWidget* View, bool Stretch);
// How many times it has painted the picture.
int PaintCount(const QWidget* View);

} // namespace PictureShow
