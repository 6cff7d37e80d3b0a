#include "steps/ChangeRecord.h"

#include <algorithm>
#include <atomic>
#include <cstring>

ChangeRecord::AreaPixels ChangeRecord::AreaPixels::Of(const QImage& Picture, QRect Area) {
    std::vector<Run> Runs;
    QRgb Colour = Picture.pixel(Area.topLeft());
    std::uint32_t Count = 0;
    for (int Row = Area.top(); Row <= Area.bottom(); ++Row) {
        const auto* Pixel = reinterpret_cast<const QRgb*>(Picture.constScanLine(Row)) + Area.left();
        const QRgb* const End = Pixel + Area.width();
        while (Pixel != End) {
            const QRgb* const Other =
                std::find_if(Pixel, End, [Colour](QRgb Next) { return Next != Colour; });
            Count += static_cast<std::uint32_t>(Other - Pixel);
            if (Other != End) {
                Runs.push_back({Count, Colour});
                Colour = *Other;
                Count = 0;
            }
            Pixel = Other;
        }
    }
    // A cleared picture is one colour: that colour is all that need be kept of it.
    if (Runs.empty()) {
        return AllOf(Colour);
    }
    Runs.push_back({Count, Colour});
    Runs.shrink_to_fit();
    return {0, std::make_shared<const std::vector<Run>>(std::move(Runs))};
}

void ChangeRecord::AreaPixels::PutInto(QImage& Picture, QRect Area) const {
    if (!Runs) {
        for (int Row = Area.top(); Row <= Area.bottom(); ++Row) {
            auto* Line = reinterpret_cast<QRgb*>(Picture.scanLine(Row)) + Area.left();
            std::fill(Line, Line + Area.width(), Colour);
        }
        return;
    }
    // Runs go on from one row into the next.
    int Row = Area.top();
    QRgb* Line = reinterpret_cast<QRgb*>(Picture.scanLine(Row)) + Area.left();
    int Column = 0;
    for (const Run& Next : *Runs) {
        for (std::uint32_t Left = Next.Count; Left > 0;) {
            if (Column == Area.width()) {
                Line = reinterpret_cast<QRgb*>(Picture.scanLine(++Row)) + Area.left();
                Column = 0;
            }
            const auto Here =
                std::min<std::uint32_t>(Left, static_cast<std::uint32_t>(Area.width() - Column));
            std::fill(Line + Column, Line + Column + Here, Next.Colour);
            Column += static_cast<int>(Here);
            Left -= Here;
        }
    }
}

std::size_t ChangeRecord::AreaPixels::Bytes() const {
    return Runs ? sizeof(*Runs) + sizeof(Run) * Runs->capacity() : 0;
}

namespace {
std::size_t StrideOf(const QImage& Picture) {
    return static_cast<std::size_t>(Picture.bytesPerLine()) / sizeof(QRgb);
}
// Serials are counted for the whole program, not per record: a serial names one change of one
// record, and what was worked out for it (see ChangeAnalysis.h) can never be taken for another's.
std::uint64_t NewSerial() {
    static std::atomic<std::uint64_t> Last{0};
    return ++Last;
}
} // namespace

bool ChangeRecord::CanRecord(const QImage& Picture) {
    return !Picture.isNull() && Picture.format() == QImage::Format_RGB32 &&
           StrideOf(Picture) <= NoPixelOffset / static_cast<std::size_t>(Picture.height());
}

ChangeRecord::ChangeRecord(const QImage& Picture, std::uint64_t FirstSlot)
    : Picture_(Picture), Stride_(StrideOf(Picture)),
      // Left unset, as every step is written before it is read.
      Steps_(new PixelStep[Capacity]), OpenStart_(FirstSlot), Serial_(NewSerial()) {}

PixelStep& ChangeRecord::Sealed(std::size_t Index) const {
    return Steps_[(SealedStart_ + Index) & SlotMask];
}

PixelStep& ChangeRecord::Open(std::size_t Index) const {
    return Steps_[(OpenStart_ + Index) & SlotMask];
}

int ChangeRecord::StepCount() const { return static_cast<int>(Sealed_); }

QPoint ChangeRecord::PlaceOf(std::uint32_t Offset) const {
    return QPoint(static_cast<int>(Offset % Stride_), static_cast<int>(Offset / Stride_));
}

QRgb& ChangeRecord::PixelOf(QImage& Image, std::uint32_t Offset) const {
    const QPoint At = PlaceOf(Offset);
    return reinterpret_cast<QRgb*>(Image.scanLine(At.y()))[At.x()];
}

const std::vector<QRgb>& ChangeRecord::Afters() const {
    if (AftersKnown_) {
        return Afters_;
    }
    Afters_.assign(Sealed_, 0);
    std::size_t FirstPixel = Sealed_;
    std::size_t AreasEnd = 0; // one past the last area step
    for (std::size_t Index = 0; Index < Sealed_; ++Index) {
        if (OffsetOf(Sealed(Index)) == AreaOffset) {
            AreasEnd = Index + 1;
        } else {
            FirstPixel = std::min(FirstPixel, Index);
        }
    }
    if (AreasEnd <= FirstPixel) {
        // No area changed after a pixel: each pixel step gave the colour that the next step of
        // its pixel found there, and the last step of a pixel the colour the picture shows.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> ByPixel; // offset, step
        ByPixel.reserve(Sealed_ - FirstPixel);
        for (std::size_t Index = FirstPixel; Index < Sealed_; ++Index) {
            ByPixel.emplace_back(OffsetOf(Sealed(Index)), static_cast<std::uint32_t>(Index));
        }
        std::sort(ByPixel.begin(), ByPixel.end());
        for (std::size_t At = 0; At < ByPixel.size(); ++At) {
            const auto [Offset, Index] = ByPixel[At];
            Afters_[Index] = At + 1 < ByPixel.size() && ByPixel[At + 1].first == Offset
                                 ? BeforeOf(Sealed(ByPixel[At + 1].second))
                                 : reinterpret_cast<const QRgb*>(Picture_.constBits())[Offset];
        }
    } else {
        // The picture is the change's end: going back from it, each pixel step finds there the
        // colour it gave.
        QImage Going = Picture_.copy();
        for (std::size_t Index = Sealed_; Index-- > 0;) {
            if (const PixelStep Pixel = Sealed(Index); OffsetOf(Pixel) != AreaOffset) {
                Afters_[Index] = PixelOf(Going, OffsetOf(Pixel));
            }
            Undo(Going, static_cast<int>(Index));
        }
    }
    AftersKnown_ = true;
    return Afters_;
}

ChangeRecord::Step ChangeRecord::StepAt(int Index) const {
    const PixelStep Pixel = Sealed(static_cast<std::size_t>(Index));
    if (OffsetOf(Pixel) == AreaOffset) {
        return Areas_[BeforeOf(Pixel)].Shown;
    }
    const QPoint At = PlaceOf(OffsetOf(Pixel));
    return {Operation::Pixel,
            At,
            QRect(At, QSize(1, 1)),
            Afters()[static_cast<std::size_t>(Index)],
            {}};
}

void ChangeRecord::Undo(QImage& Picture, int Index) const { Put(Picture, Index, false); }

void ChangeRecord::Redo(QImage& Picture, int Index) const { Put(Picture, Index, true); }

void ChangeRecord::Put(QImage& Picture, int Index, bool After) const {
    const PixelStep Pixel = Sealed(static_cast<std::size_t>(Index));
    if (OffsetOf(Pixel) == AreaOffset) {
        const AreaStep& Area = Areas_[BeforeOf(Pixel)];
        (After ? Area.After : Area.Before).PutInto(Picture, Area.Shown.Area);
    } else {
        PixelOf(Picture, OffsetOf(Pixel)) =
            After ? Afters()[static_cast<std::size_t>(Index)] : BeforeOf(Pixel);
    }
}

std::size_t ChangeRecord::Bytes() const {
    std::size_t Total = sizeof(*this) + sizeof(PixelStep) * Capacity +
                        sizeof(QRgb) * Afters_.capacity() + sizeof(AreaStep) * Areas_.capacity();
    for (const AreaStep& Area : Areas_) {
        Total += Area.Before.Bytes() + Area.After.Bytes();
    }
    return Total;
}

void ChangeRecord::AddArea(std::uint64_t Slot, Step Shown, AreaPixels Before, AreaPixels After) {
    if (Slot - OpenStart_ >= Capacity) {
        return; // no room: the event's change is not kept, as its count of slots tells
    }
    if (!AreasOpen_) {
        Areas_.clear();
        AreasOpen_ = true;
    }
    Steps_[Slot & SlotMask] = MakePixelStep(AreaOffset, static_cast<std::uint32_t>(Areas_.size()));
    Areas_.push_back({std::move(Shown), std::move(Before), std::move(After)});
    ++AreasSinceSeal_;
}

void ChangeRecord::AddSide(std::uint64_t Slot, const TSide& Side, const std::string& Name) {
    if (Slot - OpenStart_ >= Capacity) {
        return;
    }
    // Declarations with no pixel between them are kept up to a bound, the last one always, as
    // the pixels that follow are its: a routine that declares without end costs what it draws.
    const std::uint64_t First = Slot - OpenStart_;
    const auto Empty =
        std::find_if(OpenSides_.rbegin(), OpenSides_.rend(),
                     [First](const OpenSide& Begun) { return Begun.First != First; });
    if (Empty - OpenSides_.rbegin() >= static_cast<std::ptrdiff_t>(MostSidesWithoutPixels)) {
        OpenSides_.back() = {Side, Name, First};
        ++OpenSidesLeftOut_;
        return;
    }
    OpenSides_.push_back({Side, Name, First});
}

bool ChangeRecord::Seal(std::uint64_t EndSlot, std::uint64_t PixelsSet) {
    const std::uint64_t Used = EndSlot - OpenStart_;
    const TFigureDrawn Drawn = std::exchange(OpenFigure_, TFigureDrawn{});
    const std::size_t LeftOut = std::exchange(OpenSidesLeftOut_, 0);
    if (Used == 0) {
        OpenSides_.clear();
        return false; // nothing changed: the last change stays the last one
    }
    // Pixels set before the record began have no step: that change is not whole. A call
    // outside the picture takes no slot, so every slot used is a pixel set or an area.
    const bool Missed = AreasSinceSeal_ + PixelsSet > Used;
    // Every pixel set and every area has its step, or the change is not kept at all.
    const bool Whole = !Missed && Used <= Capacity;
    // Each side's first step, counted from the change's first.
    Sides_.clear();
    if (Whole) {
        for (OpenSide& Begun : OpenSides_) {
            Sides_.push_back({Begun.Side, std::move(Begun.Name), static_cast<int>(Begun.First), 0});
        }
    }
    // A side's steps run up to the next side's first, the last side's to the change's end.
    for (std::size_t Side = 0; Side < Sides_.size(); ++Side) {
        Sides_[Side].End =
            Side + 1 < Sides_.size() ? Sides_[Side + 1].First : static_cast<int>(Used);
    }
    OpenSides_.clear();
    SidesLeftOut_ = Whole ? LeftOut : 0;
    Figure_ = Drawn;
    Sealed_ = Whole ? Used : 0;
    SealedStart_ = OpenStart_;
    OpenStart_ = EndSlot;
    if (!Whole || !AreasOpen_) {
        Areas_.clear();
    }
    Afters_.clear();
    AftersKnown_ = false;
    Serial_ = NewSerial();
    AreasOpen_ = false;
    AreasSinceSeal_ = 0;
    return true;
}

bool ChangeRecord::Kept::OnlyClears() const {
    return std::all_of(Steps.begin(), Steps.end(), [this](PixelStep Pixel) {
        return OffsetOf(Pixel) == AreaOffset &&
               Areas[BeforeOf(Pixel)].Shown.What == Operation::Clear;
    });
}

std::size_t ChangeRecord::Kept::Bytes() const {
    std::size_t Total = sizeof(*this) + sizeof(PixelStep) * Steps.capacity() +
                        sizeof(AreaStep) * Areas.capacity() + sizeof(QRgb) * Afters.capacity();
    for (const AreaStep& Area : Areas) {
        Total += Area.Before.Bytes() + Area.After.Bytes() +
                 static_cast<std::size_t>(Area.Shown.Text.capacity()) * sizeof(QChar);
    }
    for (const SideSteps& Side : Sides) {
        Total += sizeof(Side) + Side.Name.capacity();
    }
    return Total;
}

ChangeRecord::Kept ChangeRecord::Keep() const {
    Kept Change;
    // The steps as they lie round the room: at most two stretches.
    const std::size_t First = SealedStart_ & SlotMask;
    const std::size_t Straight = std::min(Sealed_, Capacity - First);
    Change.Steps.reserve(Sealed_);
    Change.Steps.insert(Change.Steps.end(), &Steps_[First], &Steps_[First] + Straight);
    Change.Steps.insert(Change.Steps.end(), &Steps_[0], &Steps_[0] + (Sealed_ - Straight));
    Change.Areas = Areas_;
    Change.Sides = Sides_;
    Change.Figure = Figure_;
    Change.SidesLeftOut = SidesLeftOut_;
    if (AftersKnown_) {
        Change.Afters = Afters_;
    }
    return Change;
}

void ChangeRecord::ShowAgain(const Kept& Change) {
    // In the slots just before the next event's: the room's latest, as a change sealed now.
    Sealed_ = Change.Steps.size();
    SealedStart_ = OpenStart_ - Sealed_;
    for (std::size_t Index = 0; Index < Sealed_; ++Index) {
        Sealed(Index) = Change.Steps[Index];
    }
    Areas_ = Change.Areas;
    Sides_ = Change.Sides;
    Figure_ = Change.Figure;
    SidesLeftOut_ = Change.SidesLeftOut;
    Afters_ = Change.Afters;
    AftersKnown_ = Afters_.size() == Sealed_;
    Serial_ = NewSerial();
}

void ChangeRecord::ShowNone() {
    Sealed_ = 0;
    Areas_.clear();
    Sides_.clear();
    Figure_ = {};
    SidesLeftOut_ = 0;
    Afters_.clear();
    AftersKnown_ = false;
    Serial_ = NewSerial();
}
