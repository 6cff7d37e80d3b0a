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
// left, row 0 at the top. A change only marks the picture changed; when the event that made it
// ends, the control that shows it is told once, and repaints once, however many pixels changed.
class TCanvas {
public:
    TCanvas(int Width, int Height);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Exactly that one pixel takes the colour; a point outside the picture is ignored. A figure
    // calls this once per pixel, so it does no more than that: it reads the canvas's state
    // whatever the point, which lets a figure's loop keep that state in registers, and the calls
    // it counts are what tells that the picture changed.
    void SetPixel(int X, int Y, TColor Color) {
        std::uint32_t* const Bits = Bits_;
        const std::size_t Stride = Stride_, Width = Width_, Height = Height_;
        ++PixelCalls_;
        const std::size_t Col = static_cast<unsigned>(X), Row = static_cast<unsigned>(Y);
        if (Col < Width && Row < Height) {
            Bits[Row * Stride + Col] = ToPicturePixel(Color);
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

    int Width() const { return static_cast<int>(Width_); }
    int Height() const { return static_cast<int>(Height_); }

    TBrush Brush;

    // Grows with every change of the picture (and every SetPixel call): what shows the picture
    // knows by it whether what it made of the picture is still up to date.
    std::uint64_t Generation() const { return PixelCalls_ + OtherChanges_; }

    // How many times SetPixel has been called, inside the picture or not.
    std::uint64_t PixelCalls() const { return PixelCalls_; }
    // How many of those calls addressed a point outside the picture. No figure ever should.
    std::uint64_t OutsidePixelCalls() const { return OutsidePixelCalls_; }

    // For the control that shows the picture: OnChange runs once for each event that changed it.
    void SetOnChange(std::function<void()> OnChange);
    // Runs OnChange of every canvas changed since it last ran. The event boundary calls this when
    // a handler ends, and before it reports an error, so that the error is seen over the picture
    // as it then is.
    static void ReportChanges();
    const QImage& Bitmap() const;

private:
    void Changed() {
        Drawn_ = true;
        ++OtherChanges_;
    }
    void ReportIfChanged();

    std::unique_ptr<QImage> Bitmap_;
    std::uint32_t* Bits_ = nullptr;
    std::size_t Stride_ = 0; // in pixels
    // The sizes as std::size_t, a type no pixel store can alias, so that a store never makes the
    // compiler read them again.
    std::size_t Width_ = 0;
    std::size_t Height_ = 0;
    std::uint64_t PixelCalls_ = 0;
    std::uint64_t OutsidePixelCalls_ = 0;
    std::uint64_t OtherChanges_ = 0; // fills and texts
    // What was last reported: the pixels set inside the picture by then, and whether a fill or
    // a text has changed it since.
    std::uint64_t ReportedInsideCalls_ = 0;
    bool Drawn_ = false;
    std::function<void()> OnChange_;
};
