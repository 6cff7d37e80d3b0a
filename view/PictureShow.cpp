#include "platform/PictureShow.h"

#include "view/PictureView.h"

// The picture control's view is the magnifying one.

namespace {

PictureView* ViewOf(QWidget* View) { return static_cast<PictureView*>(View); }

} // namespace

QWidget* PictureShow::Make(QWidget* Parent) { return new PictureView(Parent); }

void PictureShow::SetCanvas(QWidget* View, const TCanvas* Canvas) {
    ViewOf(View)->SetCanvas(Canvas);
}

void PictureShow::PictureChanged(QWidget* View) { ViewOf(View)->PictureChanged(); }

void PictureShow::EventBegins(QWidget* View) { ViewOf(View)->EndReplay(); }

void PictureShow::SetStretch(QWidget* View, bool Stretch) { ViewOf(View)->SetStretch(Stretch); }

int PictureShow::PaintCount(const QWidget* View) {
    return static_cast<const PictureView*>(View)->PaintCount();
}
