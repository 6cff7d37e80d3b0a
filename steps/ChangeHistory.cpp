#include "steps/ChangeHistory.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

QRgb* PixelsOf(QImage& Picture) { return reinterpret_cast<QRgb*>(Picture.bits()); }

// The steps' pixels and areas in To as From has them: both pictures of one size and stride.
void CopySteps(const ChangeRecord::Kept& Steps, const QImage& From, QImage& To) {
    const auto* Source = reinterpret_cast<const QRgb*>(From.constBits());
    QRgb* Target = PixelsOf(To);
    for (const PixelStep Pixel : Steps.Steps) {
        // Seal keeps no step outside the picture, so an offset here is a pixel's or AreaOffset. A
        // pixel set twice is merely copied twice.
        if (const std::uint32_t Offset = OffsetOf(Pixel); Offset != AreaOffset) {
            Target[Offset] = Source[Offset];
        } else {
            const QRect Area = Steps.Areas[BeforeOf(Pixel)].Shown.Area;
            for (int Row = Area.top(); Row <= Area.bottom(); ++Row) {
                std::memcpy(reinterpret_cast<QRgb*>(To.scanLine(Row)) + Area.left(),
                            reinterpret_cast<const QRgb*>(From.constScanLine(Row)) + Area.left(),
                            sizeof(QRgb) * static_cast<std::size_t>(Area.width()));
            }
        }
    }
}

// Puts From's pixels into To, whose buffer stays its own.
void PutWhole(const QImage& From, QImage& To) {
    std::memcpy(To.bits(), From.constBits(), static_cast<std::size_t>(To.sizeInBytes()));
}

// Each picture takes the other's pixels, both keeping their buffers: nothing more is held.
void SwapWhole(QImage& One, QImage& Other) {
    std::swap_ranges(One.bits(), One.bits() + One.sizeInBytes(), Other.bits());
}

} // namespace

ChangeHistory::ChangeHistory(const QImage& Picture) : Latest_(Picture.copy()) {}

void ChangeHistory::Took(const ChangeRecord& Record, const QImage& Picture, std::string Figure,
                         bool StepsWhole) {
    for (const Entry& Dropped : Undone_) {
        Uncount(Dropped);
    }
    Undone_.clear();
    Entry Kept;
    if (StepsWhole && Record.StepCount() > 0) {
        Kept.Steps = Record.Keep();
        Kept.What = {Kept.Steps.OnlyClears(), std::move(Figure)};
        // Room for the colours an undo finds, which a redo puts back, from the start.
        Kept.Steps.Afters.reserve(Kept.Steps.Steps.size());
        CopySteps(Kept.Steps, Picture, Latest_);
    } else {
        // Too long for its steps: the picture the change before left, whole.
        Kept.What = {false, std::move(Figure)};
        Kept.Whole = std::exchange(Latest_, Picture.copy());
    }
    Count(Kept);
    Done_.push_back(std::move(Kept));
    Fit();
}

const ChangeHistory::Change* ChangeHistory::ToUndo() const {
    return Done_.empty() ? nullptr : &Done_.back().What;
}

const ChangeHistory::Change* ChangeHistory::ToRedo() const {
    return Undone_.empty() ? nullptr : &Undone_.back().What;
}

bool ChangeHistory::Undo(QImage& Picture, ChangeRecord& Record) {
    if (Done_.empty()) {
        return false;
    }
    Entry Last = std::move(Done_.back());
    Done_.pop_back();
    Uncount(Last);
    ChangeRecord::Kept& Steps = Last.Steps;
    if (Last.Whole.isNull()) {
        // Back from the end, each pixel step finds there the colour it gave: kept for the redo.
        const bool AftersKnown = Steps.Afters.size() == Steps.Steps.size();
        Steps.Afters.resize(Steps.Steps.size());
        QRgb* Pixels = PixelsOf(Picture);
        for (std::size_t Index = Steps.Steps.size(); Index-- > 0;) {
            const PixelStep Pixel = Steps.Steps[Index];
            if (const std::uint32_t Offset = OffsetOf(Pixel); Offset != AreaOffset) {
                if (!AftersKnown) {
                    Steps.Afters[Index] = Pixels[Offset];
                }
                Pixels[Offset] = BeforeOf(Pixel);
            } else {
                const ChangeRecord::AreaStep& Area = Steps.Areas[BeforeOf(Pixel)];
                Area.Before.PutInto(Picture, Area.Shown.Area);
                Pixels = PixelsOf(Picture);
            }
        }
        CopySteps(Steps, Picture, Latest_);
    } else {
        SwapWhole(Last.Whole, Picture);
        PutWhole(Picture, Latest_);
    }
    // As much as before: the colours it found had their room from the start.
    Count(Last);
    Undone_.push_back(std::move(Last));
    ShowLatest(Record);
    return true;
}

bool ChangeHistory::Redo(QImage& Picture, ChangeRecord& Record) {
    if (Undone_.empty()) {
        return false;
    }
    Entry Next = std::move(Undone_.back());
    Undone_.pop_back();
    const ChangeRecord::Kept& Steps = Next.Steps;
    if (Next.Whole.isNull()) {
        QRgb* Pixels = PixelsOf(Picture);
        for (std::size_t Index = 0; Index < Steps.Steps.size(); ++Index) {
            const PixelStep Pixel = Steps.Steps[Index];
            if (const std::uint32_t Offset = OffsetOf(Pixel); Offset != AreaOffset) {
                Pixels[Offset] = Steps.Afters[Index];
            } else {
                const ChangeRecord::AreaStep& Area = Steps.Areas[BeforeOf(Pixel)];
                Area.After.PutInto(Picture, Area.Shown.Area);
                Pixels = PixelsOf(Picture);
            }
        }
        CopySteps(Steps, Picture, Latest_);
    } else {
        SwapWhole(Next.Whole, Picture);
        PutWhole(Picture, Latest_);
    }
    Done_.push_back(std::move(Next));
    ShowLatest(Record);
    return true;
}

void ChangeHistory::ShowLatest(ChangeRecord& Record) const {
    if (!Done_.empty() && Done_.back().Whole.isNull()) {
        Record.ShowAgain(Done_.back().Steps);
    } else {
        Record.ShowNone();
    }
}

void ChangeHistory::Count(Entry& Kept) {
    Kept.Bytes = sizeof(Entry) + Kept.Steps.Bytes() + Kept.What.Figure.capacity() +
                 static_cast<std::size_t>(Kept.Whole.sizeInBytes());
    Bytes_ += Kept.Bytes;
}

void ChangeHistory::Uncount(const Entry& Kept) { Bytes_ -= Kept.Bytes; }

// Only Done_ gives way; entries in Undone_ count towards Bytes_ but stay. A new change that alone
// exceeds MostBytes goes too, leaving nothing to undo.
void ChangeHistory::Fit() {
    while (!Done_.empty() && (Done_.size() > MostChanges || Bytes_ > MostBytes)) {
        Uncount(Done_.front());
        Done_.pop_front();
    }
}

std::size_t ChangeHistory::Bytes() const {
    return sizeof(*this) + Bytes_ + static_cast<std::size_t>(Latest_.sizeInBytes());
}
