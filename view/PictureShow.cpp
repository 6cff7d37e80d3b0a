#include "platform/PictureShow.h"

#include "view/DialogPicture.h"
#include "view/PictureView.h"

// The picture control's view is the magnifying one: it registers itself as the program starts
// (its objects are in every program with a window, see the top CMakeLists.txt).

namespace {

PictureView* ViewOf(QWidget* View) { return static_cast<PictureView*>(View); }

const TPictureShow Magnifying{
    [](QWidget* Parent) -> QWidget* {
        auto* View = new PictureView(Parent);
        new DialogPicture(*View);
        return View;
    },
    [](QWidget* View, TCanvas* Canvas) { DialogPicture::Of(*ViewOf(View))->SetCanvas(Canvas); },
    [](QWidget* View) { ViewOf(View)->PictureChanged(); },
    [](QWidget* View) { ViewOf(View)->EndReplay(); },
    [](QWidget* View, bool Stretch) { ViewOf(View)->SetStretch(Stretch); },
    [](const QWidget* View) { return static_cast<const PictureView*>(View)->PaintCount(); },
};

[[maybe_unused]] const bool Registered = RegisterPictureShow(Magnifying);

} // namespace
