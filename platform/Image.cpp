#include "platform/Image.h"

#include "platform/PictureView.h"

TCanvas* TCanvasProperty::operator->() const { return Image_->GetCanvas(); }

TCanvasProperty::operator TCanvas*() const { return Image_->GetCanvas(); }

TImage::TImage(TWinControl* Parent)
    : TControl(Parent, new PictureView(this, ParentWidget(Parent))) {}

TImage::~TImage() = default;

TCanvas* TImage::GetCanvas() {
    if (!Canvas_) {
        Canvas_ = std::make_unique<TCanvas>(GetWidth(), GetHeight());
        auto* View = static_cast<PictureView*>(Handle());
        Canvas_->SetOnChange([View] { View->PictureChanged(); });
    }
    return Canvas_.get();
}

void TImage::SetStretch(bool Stretch) {
    Stretch_ = Stretch;
    Handle()->update();
}
