#include "platform/Image.h"

#include "view/PictureView.h"

TCanvas* TCanvasProperty::operator->() const { return Image_->GetCanvas(); }

TCanvasProperty::operator TCanvas*() const { return Image_->GetCanvas(); }

namespace {

PictureView* ViewOf(const TImage* Image) { return static_cast<PictureView*>(Image->Handle()); }

} // namespace

TImage::TImage(TWinControl* Parent) : TControl(Parent, new PictureView(ParentWidget(Parent))) {}

TImage::~TImage() = default;

TCanvas* TImage::GetCanvas() {
    if (!Canvas_) {
        Canvas_ = std::make_unique<TCanvas>(GetWidth(), GetHeight());
        PictureView* View = ViewOf(this);
        View->SetCanvas(Canvas_.get());
        Canvas_->SetOnChange([View] { View->PictureChanged(); });
        // The person may see the last change again, step by step; any event ends that first.
        Canvas_->RecordChanges();
        Canvas_->SetOnEventBegins([View] { View->EndReplay(); });
    }
    return Canvas_.get();
}

void TImage::SetStretch(bool Stretch) {
    Stretch_ = Stretch;
    ViewOf(this)->SetStretch(Stretch);
}

int TImage::PaintCount() const { return ViewOf(this)->PaintCount(); }
