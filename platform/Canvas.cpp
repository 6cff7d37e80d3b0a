#include "platform/Canvas.h"

#include "platform/Exception.h"
#include "steps/ChangeHistory.h"
#include "steps/ChangeRecord.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

namespace {

QColor ToQColor(TColor Color) { return QColor::fromRgb(ToPicturePixel(Color)); }

// The canvas font is the desktop's default family at a fixed size, so a picture looks the same on
// every desktop; a line of it is never more than MaxLineHeight rows, so texts written a line
// apart never cover each other. Text is drawn without smoothing: every pixel of it is the pen or
// the box colour.
constexpr int FontPixelSize = 12;
constexpr int MaxLineHeight = 20;

QFont MakeCanvasFont(const QImage& Bitmap) {
    QFont Font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    Font.setStyleStrategy(QFont::NoAntialias);
    Font.setHintingPreference(QFont::PreferFullHinting);
    for (int Size = FontPixelSize; Size > 1; --Size) {
        Font.setPixelSize(Size);
        if (QFontMetrics(Font, &Bitmap).height() <= MaxLineHeight) {
            break;
        }
    }
    return Font;
}

// The number with its thousands apart, as Portuguese writes them: 4 915 200. Made a digit at a
// time: GCC 12 for Windows warns, given a constant, of an overflow in an insert that cannot
// happen.
String Grouped(std::uint64_t Number) {
    const String Digits = std::to_string(Number);
    String Text;
    for (std::size_t At = 0; At < Digits.size(); ++At) {
        if (At > 0 && (Digits.size() - At) % 3 == 0) {
            Text += ' ';
        }
        Text += Digits[At];
    }
    return Text;
}

// Every canvas in being, for the event boundary to report their changes.
std::vector<TCanvas*>& LiveCanvases() {
    static std::vector<TCanvas*> Canvases;
    return Canvases;
}

} // namespace

TCanvas::TCanvas(int Width, int Height)
    : Bitmap_(std::make_unique<QImage>(Width > 0 ? Width : 0, Height > 0 ? Height : 0,
                                       QImage::Format_RGB32)) {
    Bitmap_->fill(ToQColor(clWhite));
    Width_ = static_cast<std::size_t>(Bitmap_->width());
    Height_ = static_cast<std::size_t>(Bitmap_->height());
    Stride_ = static_cast<std::size_t>(Bitmap_->bytesPerLine()) / sizeof(std::uint32_t);
    TakeBits();
    LiveCanvases().push_back(this);
}

TCanvas::~TCanvas() { std::erase(LiveCanvases(), this); }

void TCanvas::TakeBits() { Bits_ = reinterpret_cast<std::uint32_t*>(Bitmap_->bits()); }

bool TCanvas::RecordsAreas() const {
    return Record_ && NextSlot() - Record_->OpenStart() < ChangeRecord::Capacity;
}

String TCanvas::RunawayDeed() { return "pôs mais de " + Grouped(MostPixelCalls) + " pixels"; }

void TCanvas::EndRunawayFigure() {
    throw EFiguraSemFim("A figura não terminou: " + RunawayDeed() + ".");
}

TColor TCanvas::GetPixel(int X, int Y) const {
    if (X < 0 || X >= Width() || Y < 0 || Y >= Height()) {
        return clWhite;
    }
    return FromPicturePixel(
        Bits_[static_cast<std::size_t>(Y) * Stride_ + static_cast<unsigned>(X)]);
}

void TCanvas::BeginSide(const TSide& Side, const char* Name) {
    if (Record_) {
        Record_->AddSide(NextSlot(), Side, Name ? Name : "");
    }
}

void TCanvas::DrawsFigure(int Figure, const TFigurePoints& Points) {
    if (Record_) {
        Record_->AddFigure({Figure, Points});
    }
}

void TCanvas::FillRect(const TRect& Rect) {
    const int Left = std::max(Rect.Left, 0);
    const int Top = std::max(Rect.Top, 0);
    const int Right = std::min(Rect.Right, Width());
    const int Bottom = std::min(Rect.Bottom, Height());
    if (Left >= Right || Top >= Bottom) {
        return;
    }
    const std::uint32_t Pixel = ToPicturePixel(Brush.Color);
    const QRect Area(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1));
    ChangeRecord::AreaPixels Before;
    if (RecordsAreas()) {
        Before = ChangeRecord::AreaPixels::Of(*Bitmap_, Area);
    }
    for (int Row = Top; Row < Bottom; ++Row) {
        std::uint32_t* Line = Bits_ + static_cast<std::size_t>(Row) * Stride_;
        std::fill(Line + Left, Line + Right, Pixel);
    }
    if (Record_) {
        Record_->AddArea(TakeSlot(),
                         {ChangeRecord::Operation::Clear, Area.topLeft(), Area, Pixel, {}},
                         std::move(Before), ChangeRecord::AreaPixels::AllOf(Pixel));
    }
    Changed();
}

void TCanvas::FloodFill(int X, int Y, TColor Color, TFillStyle FillStyle) {
    if (X < 0 || X >= Width() || Y < 0 || Y >= Height()) {
        return;
    }
    const std::uint32_t Target = ToPicturePixel(Color);
    const bool Surface = FillStyle == fsSurface;
    const std::uint32_t Paint = ToPicturePixel(Brush.Color);
    // An area of one colour painted with that same colour keeps every pixel: only the change is
    // reported, as the fill would. The window's first fill, white on white, is this one.
    if (Surface && Paint == Target) {
        if (Bits_[static_cast<std::size_t>(Y) * Stride_ + static_cast<unsigned>(X)] == Target) {
            Changed();
        }
        return;
    }
    // A pixel is filled once, so the fill ends whatever the brush's colour.
    std::vector<bool> Filled(static_cast<std::size_t>(Width()) *
                             static_cast<std::size_t>(Height()));
    auto Index = [this](int Col, int Row) {
        return static_cast<std::size_t>(Row) * static_cast<std::size_t>(Width()) +
               static_cast<std::size_t>(Col);
    };
    auto Pixel = [this](int Col, int Row) -> std::uint32_t& {
        return Bits_[static_cast<std::size_t>(Row) * Stride_ + static_cast<unsigned>(Col)];
    };
    auto Fillable = [&](int Col, int Row) {
        return !Filled[Index(Col, Row)] && (Pixel(Col, Row) == Target) == Surface;
    };

    // Scanline fill with an explicit stack of seeds: one seed per run of fillable pixels.
    struct Seed {
        int Col;
        int Row;
    };
    std::vector<Seed> Seeds{{X, Y}};
    bool AnyFilled = false;
    // For the record: the runs filled, each with the pixels it had, and the area they cover.
    struct Run {
        int Left;
        int Row;
        std::vector<std::uint32_t> Had;
    };
    std::vector<Run> Runs;
    const bool Recorded = RecordsAreas();
    QRect Area;
    while (!Seeds.empty()) {
        const Seed S = Seeds.back();
        Seeds.pop_back();
        if (!Fillable(S.Col, S.Row)) {
            continue;
        }
        int Left = S.Col;
        while (Left > 0 && Fillable(Left - 1, S.Row)) {
            --Left;
        }
        int Right = S.Col;
        while (Right + 1 < Width() && Fillable(Right + 1, S.Row)) {
            ++Right;
        }
        if (Recorded) {
            Runs.push_back({Left, S.Row, {&Pixel(Left, S.Row), &Pixel(Right, S.Row) + 1}});
            Area |= QRect(Left, S.Row, Right - Left + 1, 1);
        }
        for (int Col = Left; Col <= Right; ++Col) {
            Pixel(Col, S.Row) = Paint;
            Filled[Index(Col, S.Row)] = true;
        }
        AnyFilled = true;
        for (const int Row : {S.Row - 1, S.Row + 1}) {
            if (Row < 0 || Row >= Height()) {
                continue;
            }
            for (int Col = Left; Col <= Right; ++Col) {
                if (Fillable(Col, Row) && (Col == Left || !Fillable(Col - 1, Row))) {
                    Seeds.push_back({Col, Row});
                }
            }
        }
    }
    if (!AnyFilled) {
        return;
    }
    if (Recorded) {
        QImage Had = Bitmap_->copy(Area);
        for (const Run& R : Runs) {
            std::copy(R.Had.begin(), R.Had.end(),
                      reinterpret_cast<std::uint32_t*>(Had.scanLine(R.Row - Area.top())) +
                          (R.Left - Area.left()));
        }
        Record_->AddArea(TakeSlot(), {ChangeRecord::Operation::Fill, QPoint(X, Y), Area, Paint, {}},
                         ChangeRecord::AreaPixels::Of(Had, Had.rect()),
                         ChangeRecord::AreaPixels::Of(*Bitmap_, Area));
    } else if (Record_) {
        Record_->AddArea(TakeSlot(), {}, {}, {}); // no room: the change is not kept
    }
    Changed();
}

void TCanvas::TextOut(int X, int Y, const String& Text) {
    const QString Line = QString::fromStdString(Text);
    const QFont Font = MakeCanvasFont(*Bitmap_);
    const QFontMetrics Metrics(Font, Bitmap_.get());
    const QRect Box(X, Y, Metrics.horizontalAdvance(Line), Metrics.height());
    // What the text may cover: its box, and any stroke of a letter reaching out of it.
    const QRect Area = (Box | Metrics.boundingRect(Line).translated(X, Y + Metrics.ascent()))
                           .adjusted(-2, -2, 2, 2) &
                       Bitmap_->rect();
    ChangeRecord::AreaPixels Before;
    const bool Recorded = RecordsAreas() && !Area.isEmpty();
    if (Recorded) {
        Before = ChangeRecord::AreaPixels::Of(*Bitmap_, Area);
    }
    {
        QPainter Painter(Bitmap_.get());
        Painter.setFont(Font);
        Painter.fillRect(Box, ToQColor(Brush.Color));
        Painter.setPen(ToQColor(clBlack));
        Painter.drawText(X, Y + Metrics.ascent(), Line);
    }
    // A painter may only have written through the bitmap's own buffer, but take its address anew.
    TakeBits();
    if (Record_ && !Area.isEmpty()) {
        Record_->AddArea(
            TakeSlot(),
            {ChangeRecord::Operation::Text, QPoint(X, Y), Area, ToPicturePixel(clBlack), Line},
            std::move(Before),
            Recorded ? ChangeRecord::AreaPixels::Of(*Bitmap_, Area) : ChangeRecord::AreaPixels{});
    }
    Changed();
}

int TCanvas::TextWidth(const String& Text) const {
    return QFontMetrics(MakeCanvasFont(*Bitmap_), Bitmap_.get())
        .horizontalAdvance(QString::fromStdString(Text));
}

int TCanvas::TextHeight(const String&) const {
    return QFontMetrics(MakeCanvasFont(*Bitmap_), Bitmap_.get()).height();
}

void TCanvas::SetOnChange(std::function<void()> OnChange) { OnChange_ = std::move(OnChange); }

void TCanvas::SetOnEventBegins(std::function<void()> OnEventBegins) {
    OnEventBegins_ = std::move(OnEventBegins);
}

void TCanvas::RecordChanges() { Records_ = ChangeRecord::CanRecord(*Bitmap_); }

const ChangeRecord* TCanvas::LastChange() const {
    // Once the next change has taken a slot, the last one is no longer whole.
    return Record_ && Record_->StepCount() > 0 && NextSlot() == Record_->OpenStart() ? Record_.get()
                                                                                     : nullptr;
}

void TCanvas::EventBegins() {
    // A copy: what runs may make or end a canvas.
    const std::vector<TCanvas*> Canvases = LiveCanvases();
    for (TCanvas* Canvas : Canvases) {
        if (Canvas->OnEventBegins_) {
            Canvas->OnEventBegins_();
        }
    }
    for (TCanvas* Canvas : LiveCanvases()) {
        Canvas->PrepareForEvent();
    }
}

const ChangeHistory* TCanvas::History() {
    TakeChange();
    return History_.get();
}

void TCanvas::TakeChange() {
    if (!ChangeToTake_) {
        return;
    }
    ChangeToTake_ = false;
    // Pixels set since, outside any event, may have gone round the room over its steps.
    History_->Took(*Record_, *Bitmap_, NameOfChanges_, NextSlot() == Record_->OpenStart());
}

void TCanvas::TakeChangesWhenIdle() {
    // One timer for every canvas, made once: a timer due at once asks the event loop nothing
    // more than to look at it when it is next idle.
    static QPointer<QTimer> Idle;
    if (!Idle) {
        if (!QCoreApplication::instance()) {
            return;
        }
        Idle = new QTimer(QCoreApplication::instance());
        Idle->setSingleShot(true);
        Idle->setInterval(0);
        QObject::connect(Idle, &QTimer::timeout, [] {
            for (TCanvas* Canvas : LiveCanvases()) {
                Canvas->TakeChange();
            }
        });
    }
    if (!Idle->isActive()) {
        Idle->start();
    }
}

void TCanvas::NameChangesFrom(const String& Name) {
    TakeChange();
    NameOfChanges_ = Name;
}

bool TCanvas::Undo() { return GoOver(&ChangeHistory::Undo); }

bool TCanvas::Redo() { return GoOver(&ChangeHistory::Redo); }

bool TCanvas::GoOver(bool (ChangeHistory::*Way)(QImage&, ChangeRecord&)) {
    // What an event left unsealed is a change of its own first.
    ReportIfChanged();
    TakeChange();
    if (!History_ || !(History_.get()->*Way)(*Bitmap_, *Record_)) {
        return false;
    }
    // Written as an event would have: the bitmap's address taken anew, and the control told.
    TakeBits();
    Changed();
    ReportIfChanged();
    return true;
}

void TCanvas::PrepareForEvent() {
    SlotsEnd_ = Slots_ + MostPixelCalls;
    TakeChange();
    if (Records_ && !Record_) {
        History_ = std::make_unique<ChangeHistory>(*Bitmap_);
        Record_ = std::make_unique<ChangeRecord>(*Bitmap_, NextSlot());
        Steps_ = Record_->Room();
        SlotMask_ = ChangeRecord::SlotMask;
    }
}

const QImage& TCanvas::Bitmap() const { return *Bitmap_; }

void TCanvas::ReportChanges() {
    for (TCanvas* Canvas : LiveCanvases()) {
        Canvas->ReportIfChanged();
    }
}

void TCanvas::ReportIfChanged() {
    const std::uint64_t InsideCalls = PixelCalls() - OutsidePixelCalls_;
    // The event ends for the record too, whatever it did.
    if (Record_) {
        TakeChange();
        if (Record_->Seal(NextSlot(), InsideCalls - ReportedInsideCalls_)) {
            ChangeToTake_ = true;
            TakeChangesWhenIdle();
        }
    }
    if (!Drawn_ && InsideCalls == ReportedInsideCalls_) {
        return;
    }
    Drawn_ = false;
    ReportedInsideCalls_ = InsideCalls;
    if (OnChange_) {
        OnChange_();
    }
}
