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
        // The person may see the last change again, step by step; any event ends that first.
        Canvas_->RecordChanges();
        Canvas_->SetOnEventBegins([View] { View->EndReplay(); });
    }
    return Canvas_.get();
}

void TImage::SetStretch(bool Stretch) {
    Stretch_ = Stretch;
    Handle()->update();
}
