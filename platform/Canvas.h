#pragma once

#include "platform/Color.h"
#include "platform/Rect.h"
#include "platform/String.h"

#include <cstdint>
#include <functional>
#include <memory>

class QImage;

enum TFillStyle {
    fsSurface, // fill the connected area that has the given colour
    fsBorder,  // fill the connected area bounded by the given colour
};

struct TBrush {
    TColor Color = clWhite;
};

// The drawing surface of a picture: a bitmap of Width x Height device pixels, column 0 on the
// left, row 0 at the top. Every change is reported once to the control that shows it, which
// repaints at most once per event, never once per pixel.
class TCanvas {
public:
    TCanvas(int Width, int Height);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Exactly that one pixel takes the colour; a point outside the picture is ignored.
    void SetPixel(int X, int Y, TColor Color) {
        ++PixelCalls_;
        if (static_cast<unsigned>(X) < static_cast<unsigned>(Width_) &&
            static_cast<unsigned>(Y) < static_cast<unsigned>(Height_)) {
            Bits_[static_cast<std::size_t>(Y) * Stride_ + static_cast<unsigned>(X)] =
                ToPicturePixel(Color);
            Changed();
        } else {
            ++OutsidePixelCalls_;
        }
    }
    // The pixel's colour; a point outside the picture reads as white.
    TColor GetPixel(int X, int Y) const;

    // Paints the rectangle (clipped to the picture) with the brush.
    void FillRect(const TRect& Rect);
    // Paints, with the brush, the 4-connected area around (X, Y) whose pixels have Color
    // (fsSurface) or do not have Color (fsBorder).
    void FloodFill(int X, int Y, TColor Color, TFillStyle FillStyle);
    // Black text in the default font, its top-left corner at (X, Y), on an opaque box of the
    // brush colour as wide and high as the text.
    void TextOut(int X, int Y, const String& Text);
    int TextWidth(const String& Text) const;
    int TextHeight(const String& Text) const;

    int Width() const { return Width_; }
    int Height() const { return Height_; }

    TBrush Brush;

    // How many times SetPixel has been called, inside the picture or not.
    std::uint64_t PixelCalls() const { return PixelCalls_; }
    // How many of those calls addressed a point outside the picture. No figure ever should.
    std::uint64_t OutsidePixelCalls() const { return OutsidePixelCalls_; }

    // For the control that shows the picture: OnChange runs at the first change after each
    // Shown(), so a burst of changes costs one repaint request.
    void SetOnChange(std::function<void()> OnChange);
    void Shown() { ChangePending_ = false; }
    const QImage& Bitmap() const;

private:
    void Changed() {
        if (!ChangePending_) {
            ReportChange();
        }
    }
    void ReportChange();

    std::unique_ptr<QImage> Bitmap_;
    std::uint32_t* Bits_ = nullptr;
    std::size_t Stride_ = 0; // in pixels
    int Width_ = 0;
    int Height_ = 0;
    std::uint64_t PixelCalls_ = 0;
    std::uint64_t OutsidePixelCalls_ = 0;
    bool ChangePending_ = false;
    std::function<void()> OnChange_;
};
