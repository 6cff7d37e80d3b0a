#include "platform/Image.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

class PictureWidget : public QWidget {
public:
    PictureWidget(TImage* Owner, QWidget* Parent) : QWidget(Parent), Owner_(Owner) {
        // The picture covers the whole control: nothing underneath needs painting first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        TCanvas* Canvas = Owner_->Canvas_.get();
        if (!Canvas) {
            Painter.fillRect(rect(), Qt::white);
            return;
        }
        // Pixels stay sharp squares whatever the scale: no smoothing.
        Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (Owner_->Stretch_) {
            Painter.drawImage(rect(), Canvas->Bitmap());
        } else {
            Painter.fillRect(rect(), palette().window());
            Painter.drawImage(0, 0, Canvas->Bitmap());
        }
        ++Owner_->PaintCount_;
    }

private:
    TImage* Owner_;
};

TCanvas* TCanvasProperty::operator->() const { return Image_->GetCanvas(); }

TCanvasProperty::operator TCanvas*() const { return Image_->GetCanvas(); }

TImage::TImage(TWinControl* Parent)
    : TControl(Parent, new PictureWidget(this, ParentWidget(Parent))) {}

TImage::~TImage() = default;

TCanvas* TImage::GetCanvas() {
    if (!Canvas_) {
        Canvas_ = std::make_unique<TCanvas>(GetWidth(), GetHeight());
        QWidget* Widget = Handle();
        Canvas_->SetOnChange([Widget] { Widget->update(); });
    }
    return Canvas_.get();
}

void TImage::SetStretch(bool Stretch) {
    Stretch_ = Stretch;
    Handle()->update();
}
