/*
 * Wraps a toolkit push button: clicks go out through the event boundary to OnClick, and a strip of
 * images drawn on a canvas becomes the button's icon, cut up and keyed to transparency once, when
 * it is set.
 */
#include "platform/BitBtn.h"

#include "platform/Application.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

namespace {
// The cast is unchecked; it holds because the constructor makes the widget a QPushButton.
QPushButton* Button(QWidget* Widget) { return static_cast<QPushButton*>(Widget); }
} // namespace

TBitBtn::TBitBtn(TWinControl* Parent) : TWinControl(Parent, new QPushButton(ParentWidget(Parent))) {
    // OnClick is read at each click, so it may be set or replaced after construction.
    QObject::connect(Button(Handle()), &QPushButton::clicked, Handle(),
                     [this] { CallEventHandler(OnClick, this); });
}

String TBitBtn::GetText() const { return Button(Handle())->text().toStdString(); }

void TBitBtn::SetText(const String& Text) {
    Button(Handle())->setText(QString::fromStdString(Text));
}

void TBitBtn::SetDefault(bool Default) { Button(Handle())->setDefault(Default); }

namespace {

// One image of the glyph strip, its transparent colour made transparent.
QPixmap GlyphImage(const QImage& Strip, int Index, int Width, QRgb Transparent) {
    // The canvas bitmap is RGB32, without usable alpha; ARGB32 lets pixels become transparent.
    QImage Image =
        Strip.copy(Index * Width, 0, Width, Strip.height()).convertToFormat(QImage::Format_ARGB32);
    for (int Y = 0; Y < Image.height(); ++Y) {
        auto* Line = reinterpret_cast<QRgb*>(Image.scanLine(Y));
        for (int X = 0; X < Image.width(); ++X) {
            if (Line[X] == Transparent) {
                Line[X] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return QPixmap::fromImage(Image);
}

} // namespace

void TBitBtn::SetGlyph(const TCanvas& Glyph, int NumGlyphs) {
    const QImage& Strip = Glyph.Bitmap();
    const int Count = NumGlyphs > 0 ? NumGlyphs : 1;
    const int Width = Strip.width() / Count;
    // More images than columns gives width 0; the button then keeps the icon it had.
    if (Width == 0 || Strip.height() == 0) {
        return;
    }
    // One key colour, from the first image's corner, serves both images.
    const QRgb Transparent = Strip.pixel(0, Strip.height() - 1);
    QIcon Icon;
    Icon.addPixmap(GlyphImage(Strip, 0, Width, Transparent), QIcon::Normal);
    if (Count > 1) {
        Icon.addPixmap(GlyphImage(Strip, 1, Width, Transparent), QIcon::Disabled);
    }
    QPushButton* Push = Button(Handle());
    Push->setIcon(Icon);
    Push->setIconSize(QSize(Width, Strip.height()));
}
