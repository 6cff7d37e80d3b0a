#pragma once

#include "platform/Color.h"
#include "platform/Rect.h"
#include "platform/String.h"
#include "steps/FigurePoints.h"
#include "steps/PixelStep.h"
#include "steps/Side.h"

#include <cstdint>
#include <functional>
#include <memory>

class ChangeHistory;
class ChangeRecord;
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
    // it counts are what tells that the picture changed. Each call inside the picture also goes
    // into the record, in the slot its number gives (round the record's room; without a record,
    // always the same one), so that the count is all a figure's loop carries from one call to
    // the next; a call outside takes no slot, however many a routine makes.
    //
    // A routine that never ends is ended here: past MostPixelCalls calls in one event, inside
    // the picture or not, the next call sets nothing and raises EFiguraSemFim, which the event
    // boundary reports; the pixels set by then stay, one change that an undo takes back.
    void SetPixel(int X, int Y, TColor Color) __restrict__ {
        std::uint32_t* const Bits = Bits_;
        const std::size_t Stride = Stride_, Width = Width_, Height = Height_;
        PixelStep* const Steps = Steps_;
        // Read before the bound is checked, so that a figure's loop still reads it only once.
        const std::uint64_t Mask = SlotMask_;
        const std::uint64_t Slot = Slots_++;
        if (Slot >= SlotsEnd_) [[unlikely]] {
            Slots_ = Slot; // not made: it sets nothing and takes no slot
            EndRunawayFigure();
        }
        const std::size_t Col = static_cast<unsigned>(X), Row = static_cast<unsigned>(Y);
        if (Col < Width && Row < Height) {
            const std::size_t At = Row * Stride + Col;
            Steps[Slot & Mask] = MakePixelStep(static_cast<std::uint32_t>(At), Bits[At]);
            Bits[At] = ToPicturePixel(Color);
        } else {
            // It changes nothing, so it leaves no step: the slot goes back for the next one, and
            // the call still counts towards the bound.
            Slots_ = Slot;
            ++OutsidePixelCalls_;
            --OtherSlots_;
            --SlotsEnd_;
        }
    }
    // The pixel's colour; a point outside the picture reads as white.
    TColor GetPixel(int X, int Y) const;

    // The pixels set from now on, up to the next side declared or the end of the event, are that
    // side's, which runs from (X1, Y1) to (X2, Y2) in the order it is drawn: a figure's routine
    // says so once a side, before its pixels, with the side's name ("lado direito") or none; the
    // record keeps it with its steps, and what drives the side follows from its extents.
    void BeginSide(const TSide& Side, const char* Name = nullptr);
    void BeginSide(const TSide& Side, const String& Name) { BeginSide(Side, Name.c_str()); }
    // The event going on draws figure Figure (its index in the figure list) from these points:
    // the check holds its change to the outline they define, whatever the fields say later.
    void DrawsFigure(int Figure, const TFigurePoints& Points);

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
    std::uint64_t Generation() const { return PixelCalls() + OtherChanges_; }

    // The most SetPixel calls one event may make: 16 times as many as the window's picture has
    // pixels, far more than any figure takes and over in a few milliseconds.
    static constexpr std::uint64_t MostPixelCalls = 16 * 640 * 480;
    // What a routine ended for it did, as its message says: "pôs mais de 4 915 200 pixels".
    static String RunawayDeed();

    // How many times SetPixel has been called, inside the picture or not.
    std::uint64_t PixelCalls() const { return Slots_ - OtherSlots_; }
    // How many of those calls addressed a point outside the picture. No figure ever should.
    std::uint64_t OutsidePixelCalls() const { return OutsidePixelCalls_; }

    // For the control that shows the picture: OnChange runs once for each event that changed it.
    void SetOnChange(std::function<void()> OnChange);
    // Runs OnChange of every canvas changed since it last ran. The event boundary calls this when
    // a handler ends, and before it reports an error, so that the error is seen over the picture
    // as it then is.
    static void ReportChanges();
    const QImage& Bitmap() const;

    // From the next event on, the canvas keeps the steps of the last event that changed it (see
    // ChangeRecord). Its room is made when that event begins, not before.
    void RecordChanges();
    // Every canvas that records is ready for the event about to run, and OnEventBegins of every
    // canvas runs first: what shows a change again shows the picture as it is. The event boundary
    // calls this before a handler runs.
    static void EventBegins();
    void SetOnEventBegins(std::function<void()> OnEventBegins);
    // The last change, step by step; null when there is none that can be shown.
    const ChangeRecord* LastChange() const;

    // The way back over the changes the record sealed, and forward again (see ChangeHistory):
    // null until the record is in being. Undo and Redo change the picture as an event would,
    // with no step of their own, and tell the control; false when there was nothing to do.
    // The history takes each change once the event loop is idle, after the repaint, or before
    // anything else reaches the picture or the history, whichever comes first.
    const ChangeHistory* History();
    bool Undo();
    bool Redo();
    // From now on the changes are named Name, the figure chosen, for the history; those made
    // before keep the name they had.
    void NameChangesFrom(const String& Name);

private:
    void Changed() {
        Drawn_ = true;
        ++OtherChanges_;
    }
    void ReportIfChanged();
    void PrepareForEvent();
    // Raises EFiguraSemFim, out of SetPixel's way. It is handed nothing of the canvas: were the
    // canvas to reach a call, a figure's loop would have to store its count at every call.
    [[noreturn]] [[gnu::cold]] static void EndRunawayFigure();
    // Undoes or redoes with the history.
    bool GoOver(bool (ChangeHistory::*Way)(QImage&, ChangeRecord&));
    // The history takes the change the record sealed last, if it has not yet; and that, for
    // every canvas, once the event loop is idle.
    void TakeChange();
    static void TakeChangesWhenIdle();
    void TakeBits();
    // The number of the next step's slot.
    std::uint64_t NextSlot() const { return Slots_; }
    // That slot, for a step that is not a pixel.
    std::uint64_t TakeSlot() {
        ++OtherSlots_;
        ++SlotsEnd_;
        return Slots_++;
    }
    // Where an area is about to change: whether what it holds is to be kept.
    bool RecordsAreas() const;

    std::unique_ptr<QImage> Bitmap_;
    std::uint32_t* Bits_ = nullptr;
    std::size_t Stride_ = 0; // in pixels
    // The sizes as std::size_t, a type no pixel store can alias, so that a store never makes the
    // compiler read them again.
    std::size_t Width_ = 0;
    std::size_t Height_ = 0;
    // The number of the next step's slot: the pixel calls inside the picture and the other
    // steps so far (the calls, those outside too, are Slots_ - OtherSlots_), which is all a
    // figure's loop carries from one call to the next.
    std::uint64_t Slots_ = 0;
    std::uint64_t OutsidePixelCalls_ = 0;
    // The slot at which SetPixel ends the event going on: MostPixelCalls calls past its start,
    // or past the canvas's making before any event, with the other slots since.
    std::uint64_t SlotsEnd_ = MostPixelCalls;
    std::uint64_t OtherChanges_ = 0; // fills and texts
    // What was last reported: the pixels set inside the picture by then, and whether a fill or
    // a text has changed it since.
    std::uint64_t ReportedInsideCalls_ = 0;
    bool Drawn_ = false;
    std::function<void()> OnChange_;
    std::function<void()> OnEventBegins_;
    // The record and its room: steps are numbered by the pixel calls inside the picture and the
    // other steps before them, and go round the room; with no record, all go to one step of no
    // canvas's own. A call outside the picture takes no slot (OtherSlots_ counts it back).
    static inline PixelStep NoRecord = 0;
    bool Records_ = false;
    std::unique_ptr<ChangeRecord> Record_;
    std::unique_ptr<ChangeHistory> History_;
    String NameOfChanges_;
    bool ChangeToTake_ = false;
    PixelStep* Steps_ = &NoRecord;
    std::uint64_t SlotMask_ = 0;
    std::uint64_t OtherSlots_ = 0;
};
