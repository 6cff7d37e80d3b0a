#pragma once

#include "platform/Canvas.h"
#include "platform/Control.h"

#include <memory>

class TImage;

// Image->Canvas->SetPixel(...) reaches the canvas through GetCanvas, as a property would.
class TCanvasProperty {
public:
    explicit TCanvasProperty(TImage* Image) : Image_(Image) {}
    TCanvas* operator->() const;
    operator TCanvas*() const;

private:
    TImage* Image_;
};

// A control that shows a picture. The picture comes into being the first time its canvas is
// asked for, as large as the control and white; it is shown once per event that changed it. The
// person may magnify it, move about it and read its pixels (see view/PictureView.h); that never
// changes the picture.
class TImage : public TControl {
public:
    explicit TImage(TWinControl* Parent);
    ~TImage() override;

    TCanvas* GetCanvas();
    TCanvasProperty Canvas{this};

    // With Stretch the picture fills the control; without it, it sits at the top-left corner.
    void SetStretch(bool Stretch);
    bool GetStretch() const { return Stretch_; }

    // How many times the picture has been painted on the screen.
    int PaintCount() const;

private:
    std::unique_ptr<TCanvas> Canvas_;
    bool Stretch_ = false;
};
