#pragma once

#include "steps/FigurePoints.h"
#include "steps/PixelStep.h"
#include "steps/Side.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The last change of a picture, step by step: each operation of the event that changed it, in
// order, with what it covered before and after, so that the change can be shown again from the
// picture as it was before it, forward and back, without touching the picture. The canvas writes
// the pixel steps itself, straight into the record's room; the rest goes through here.
class ChangeRecord {
public:
    enum class Operation { Pixel, Clear, Text, Fill };

    // A step as it is shown and listed.
    struct Step {
        Operation What = Operation::Pixel;
        // The pixel; the cleared rectangle's top-left corner; the text's; the fill's seed.
        QPoint At;
        // The pixels it may have changed.
        QRect Area;
        // The pixel's new colour; the brush of a clear or a fill; the text's own.
        QRgb Colour = 0;
        QString Text;
    };

    // What an area held: one colour all over, or its pixels as runs of one colour each, along
    // its rows from the top-left corner, which keeps a cleared picture's figures in a few KiB.
    struct AreaPixels {
        struct Run {
            std::uint32_t Count;
            QRgb Colour;
        };
        static AreaPixels Of(const QImage& Picture, QRect Area);
        static AreaPixels AllOf(QRgb Colour) { return {Colour, {}}; }
        void PutInto(QImage& Picture, QRect Area) const;
        std::size_t Bytes() const;
        QRgb Colour = 0;
        // Shared by every copy a history keeps of the change.
        std::shared_ptr<const std::vector<Run>> Runs;
    };
    // An operation that changed an area, with what the area held before and after it.
    struct AreaStep {
        Step Shown;
        AreaPixels Before;
        AreaPixels After;
    };

    // Steps of one event beyond this are not kept, and that change cannot be shown again. The
    // largest figure takes some 2,250. A power of two: the steps go round the room.
    static constexpr std::size_t Capacity = 16384;

    // For a picture whose pixel offsets fit a step.
    static bool CanRecord(const QImage& Picture);
    // The record of the changes of Picture, which it reads for the colours the pixels took; the
    // first change's first step takes slot FirstSlot.
    ChangeRecord(const QImage& Picture, std::uint64_t FirstSlot);
    ChangeRecord(const ChangeRecord&) = delete;
    ChangeRecord& operator=(const ChangeRecord&) = delete;

    // The steps of the last change, 0 when there is none to show: none yet, or more steps than
    // were kept. Once the next change has written a step, the canvas no longer shows this one.
    int StepCount() const;
    Step StepAt(int Index) const;
    // In Picture, which shows the change up to and with step Index, takes that step back; or,
    // where it shows the change up to the step before, makes it again.
    void Undo(QImage& Picture, int Index) const;
    void Redo(QImage& Picture, int Index) const;
    // A side of the last change's figure as its routine declared it, with the name it gave it,
    // in UTF-8 as the routine wrote it (none: empty), and its steps: from the first after its
    // declaration up to the next side's first, or to the change's end.
    struct SideSteps {
        TSide Side;
        std::string Name;
        int First = 0;
        int End = 0;
        int Count() const { return End - First; }
    };
    const std::vector<SideSteps>& Sides() const { return Sides_; }
    // Declarations made one after another with no pixel between them are kept up to this many;
    // of those beyond, the last one is kept and the others only counted.
    static constexpr std::size_t MostSidesWithoutPixels = 8;
    std::size_t SidesLeftOut() const { return SidesLeftOut_; }
    // The figure the last change's command drew, with the points its routine was given; figure
    // −1 for a change of no figure (a clear, an undo).
    const TFigureDrawn& Figure() const { return Figure_; }

    // The picture's size in pixels.
    QSize PictureSize() const { return Picture_.size(); }

    // Which change is recorded: each one recorded, in this record or any other, has another.
    std::uint64_t Serial() const { return Serial_; }
    // What the record takes in memory: its room for steps and the areas it keeps.
    std::size_t Bytes() const;

    // For the canvas: the room for an event's steps, each in the slot of its order (round the
    // room), the pixel steps written there by the canvas itself.
    PixelStep* Room() { return Steps_.get(); }
    static constexpr std::uint64_t SlotMask = Capacity - 1;
    // The slot of the first step of the event going on.
    std::uint64_t OpenStart() const { return OpenStart_; }
    // An operation that changed an area, in the slot after the steps so far.
    void AddArea(std::uint64_t Slot, Step Shown, AreaPixels Before, AreaPixels After);
    // A side whose first pixel takes the slot Slot.
    void AddSide(std::uint64_t Slot, const TSide& Side, const std::string& Name);
    // The event going on draws this figure.
    void AddFigure(const TFigureDrawn& Figure) { OpenFigure_ = Figure; }
    // The event ended, its next slot EndSlot, having set PixelsSet pixels: its change becomes the
    // last one unless it made none. True when it made one, whole or not.
    bool Seal(std::uint64_t EndSlot, std::uint64_t PixelsSet);

    // A change as a history keeps it apart from the record: its steps as the room holds them,
    // its areas and its sides, and the colours its pixel steps gave, where they are known.
    struct Kept {
        std::vector<PixelStep> Steps;
        std::vector<AreaStep> Areas;
        std::vector<SideSteps> Sides;
        TFigureDrawn Figure;
        std::size_t SidesLeftOut = 0;
        std::vector<QRgb> Afters;
        // Whether all it did was clear areas.
        bool OnlyClears() const;
        std::size_t Bytes() const;
    };
    // The last change, kept whole; it must have steps.
    Kept Keep() const;
    // The picture now shows Change's end, as after an undo of the changes since: it becomes the
    // last change; or the picture shows no change that can be shown. Either way the last change
    // is another, by its serial.
    void ShowAgain(const Kept& Change);
    void ShowNone();

private:
    QPoint PlaceOf(std::uint32_t Offset) const;
    QRgb& PixelOf(QImage& Image, std::uint32_t Offset) const;
    // Puts what step Index left in Picture (After), or what it found there.
    void Put(QImage& Picture, int Index, bool After) const;
    // The step Index of the last change, or of the event going on.
    PixelStep& Sealed(std::size_t Index) const;
    PixelStep& Open(std::size_t Index) const;
    // The colour each pixel step gave its pixel, found on first need by taking the change back
    // from the picture as it now is.
    const std::vector<QRgb>& Afters() const;

    const QImage& Picture_;
    std::size_t Stride_;
    std::unique_ptr<PixelStep[]> Steps_;
    mutable std::vector<QRgb> Afters_;
    mutable bool AftersKnown_ = false;
    std::vector<AreaStep> Areas_;
    // The sides of the last change, and of the event going on, each with the slot of its first
    // pixel counted from the event's first.
    std::vector<SideSteps> Sides_;
    struct OpenSide {
        TSide Side;
        std::string Name;
        std::uint64_t First;
    };
    std::vector<OpenSide> OpenSides_;
    TFigureDrawn Figure_;
    TFigureDrawn OpenFigure_;
    std::size_t SidesLeftOut_ = 0;
    std::size_t OpenSidesLeftOut_ = 0;
    // Whether Areas_ holds the areas of the event going on rather than of the last change.
    bool AreasOpen_ = false;
    std::size_t AreasSinceSeal_ = 0;
    std::size_t Sealed_ = 0;
    std::uint64_t SealedStart_ = 0;
    std::uint64_t OpenStart_;
    std::uint64_t Serial_;
};
