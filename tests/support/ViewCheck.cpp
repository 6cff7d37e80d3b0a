#include "support/ViewCheck.h"

#include "platform/Image.h"
#include "view/DialogPicture.h"
#include "view/PictureView.h"
#include "view/ProjectorWindow.h"

#include <QImage>
#include <QPixmap>

// The cast is unchecked, so the control's handle must really be a PictureView.
PictureView* ViewOf(TImage* Image) { return static_cast<PictureView*>(Image->Handle()); }

ProjectorWindow* ShowProjector(const PictureView* View) {
    DialogPicture::Of(*View)->ShowLarge();
    return ProjectorOf(View);
}

ProjectorWindow* ProjectorOf(const PictureView* View) {
    const DialogPicture* Dialogs = DialogPicture::Of(*View);
    return Dialogs ? Dialogs->Projector() : nullptr;
}

const RoomReport* ReportOf(const PictureView* RoomView) {
    const auto* Room = dynamic_cast<const ProjectorWindow*>(RoomView->window());
    return Room ? Room->Report() : nullptr;
}

QString ViewDifferences(TImage* Image) { return ViewDifferences(Image, Image->Canvas->Bitmap()); }

QString ViewDifferences(TImage* Image, const QImage& Picture) {
    return ViewDifferences(ViewOf(Image), Picture);
}

QString ViewDifferences(PictureView* View, const QImage& Picture) {
    const QImage Shown = View->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect Marker = View->MarkerBounds();
    const int Cell = View->CellSize();
    const QPoint Origin = View->Origin();
    const QRgb Window = View->palette().window().color().rgb();
    // The readout lies over the picture where it shows.
    QRect Readout;
    if (const auto* Label = View->findChild<QWidget*>(QStringLiteral("figuras-readout"));
        Label && Label->isVisible()) {
        const qreal Ratio = View->devicePixelRatioF();
        Readout = QRect(Label->geometry().topLeft() * Ratio, Label->geometry().size() * Ratio);
    }
    int Differing = 0;
    QString First;
    for (int Y = 0; Y < Shown.height(); ++Y) {
        for (int X = 0; X < Shown.width(); ++X) {
            // What is drawn over the picture: the marker, and the ideal lines, the rule's two
            // pixels and the midpoint in colours of their own.
            const QRgb Colour = Shown.pixel(X, Y) & 0xFFFFFF;
            if (Readout.contains(X, Y) || Marker.contains(X, Y) ||
                Colour == (PictureView::LineColour & 0xFFFFFF) ||
                Colour == (PictureView::ChoiceColour & 0xFFFFFF) ||
                Colour == (PictureView::MidpointColour & 0xFFFFFF)) {
                continue;
            }
            const int Across = X + Origin.x(), Down = Y + Origin.y();
            QRgb Expected = Window;
            if (Across >= 0 && Down >= 0 && Across < Picture.width() * Cell &&
                Down < Picture.height() * Cell) {
                Expected = View->GridShown() && (Across % Cell == 0 || Down % Cell == 0)
                               ? PictureView::GridColour
                               : Picture.pixel(Across / Cell, Down / Cell);
            }
            if ((Shown.pixel(X, Y) & 0xFFFFFF) != (Expected & 0xFFFFFF) && Differing++ == 0) {
                First = QString("screen pixel (%1, %2) is %3, not %4")
                            .arg(X)
                            .arg(Y)
                            .arg(Shown.pixel(X, Y) & 0xFFFFFF, 6, 16, QChar('0'))
                            .arg(Expected & 0xFFFFFF, 6, 16, QChar('0'));
            }
        }
    }
    return Differing == 0 ? QString() : QString("%1 differ; %2").arg(Differing).arg(First);
}
