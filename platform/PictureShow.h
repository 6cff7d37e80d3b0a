#pragma once

class QWidget;
class TCanvas;

// What shows a picture control's picture on the screen, and what it is told of the picture. The
// view, in a folder of its own above this one, registers itself here as the program starts; the
// control only makes its view and tells it.
struct TPictureShow {
    // The view of a picture control, in Parent.
    QWidget* (*MakeView)(QWidget* Parent);
    // The picture it shows: the canvas's, once the canvas is in being.
    void (*Show)(QWidget* View, TCanvas* Canvas);
    // An event changed the picture.
    void (*Changed)(QWidget* View);
    // An event is about to run: what the view shows of an earlier change ends first.
    void (*EventBegins)(QWidget* View);
    // With Stretch the picture fills the view; without it, it sits at its top-left corner.
    void (*StretchTo)(QWidget* View, bool Stretch);
    // How many times it has painted the picture.
    int (*Paints)(const QWidget* View);
};

// For the view, once, before any picture control is made.
bool RegisterPictureShow(const TPictureShow& Show);
// The view registered; throws Exception where a program was built without one.
const TPictureShow& PictureShow();
