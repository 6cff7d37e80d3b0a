/*
 * Makes a picture control's canvas on first demand and passes what happens to it on to the
 * registered PictureShow. Both TCanvasProperty operators go through GetCanvas, so using either can
 * create the picture.
 */
#include "platform/Image.h"

#include "platform/PictureShow.h"

TCanvas* TCanvasProperty::operator->() const { return Image_->GetCanvas(); }

TCanvasProperty::operator TCanvas*() const { return Image_->GetCanvas(); }

TImage::TImage(TWinControl* Parent)
    : TControl(Parent, PictureShow().MakeView(ParentWidget(Parent))) {}

TImage::~TImage() = default;

TCanvas* TImage::GetCanvas() {
    if (!Canvas_) {
        // The size is taken once: resizing the control afterwards leaves the canvas as it was
        // made.
        Canvas_ = std::make_unique<TCanvas>(GetWidth(), GetHeight());
        QWidget* View = Handle();
        PictureShow().Show(View, Canvas_.get());
        Canvas_->SetOnChange([View] { PictureShow().Changed(View); });
        // The person may see the last change again, step by step; any event ends that first.
        Canvas_->RecordChanges();
        Canvas_->SetOnEventBegins([View] { PictureShow().EventBegins(View); });
    }
    return Canvas_.get();
}

void TImage::SetStretch(bool Stretch) {
    Stretch_ = Stretch;
    PictureShow().StretchTo(Handle(), Stretch);
}

int TImage::PaintCount() const { return PictureShow().Paints(Handle()); }
