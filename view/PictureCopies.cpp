#include "view/PictureCopies.h"

#include "steps/ChangeRecord.h"
#include "steps/StepsTable.h"
#include "view/PictureView.h"
#include "view/SaveFile.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

QString StepsOf(const PictureView& View) {
    return StepsTable(*View.LastChange(), View.Picture()->size());
}

} // namespace

void CopyPicture(const PictureView& View) {
    if (const QImage* Image = View.Picture()) {
        QGuiApplication::clipboard()->setImage(Image->copy());
    }
}

void CopyView(const PictureView& View) {
    if (View.Picture()) {
        QImage Image = View.ViewImage();
        Image.setDevicePixelRatio(1);
        QGuiApplication::clipboard()->setImage(Image);
    }
}

void CopySteps(const PictureView& View) {
    if (View.LastChange()) {
        QGuiApplication::clipboard()->setText(StepsOf(View));
    }
}

void SavePicture(PictureView& View) {
    if (const QImage* Image = View.Picture()) {
        SavePictureFile(&View, *Image);
    }
}

void SaveView(PictureView& View) {
    if (View.Picture()) {
        SaveViewFile(&View, View.ViewImage());
    }
}

void SaveSteps(PictureView& View) {
    if (View.LastChange()) {
        SaveStepsFile(&View, StepsOf(View));
    }
}
