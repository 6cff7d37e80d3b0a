#include "view/Replay.h"

#include "platform/Canvas.h"
#include "steps/ChangeRecord.h"

#include <algorithm>
#include <optional>

namespace {

// Ten steps a second for a small change; a larger one goes faster, so that from step 0 to the
// end, the last step's while included, it never takes more than the longest replay.
constexpr std::int64_t SlowestStep = 100;
constexpr std::int64_t LongestReplay = 10000;
// No faster than the screen shows: several steps a frame instead.
constexpr int ShortestTick = 16;
// The shortest while a verdict with no question beside it stays on the screen, to be read.
constexpr std::int64_t VerdictWhile = 1000;
// What a hidden cell shows: the picture's white.
constexpr QRgb Blank = 0xFFFFFFFF;

} // namespace

PictureReplay::PictureReplay(const TCanvas& Canvas, bool Guessing, Clock Now)
    : Canvas_(Canvas), Record_(*Canvas.LastChange()), Steps_(Record_.StepCount()),
      Analysis_(ChangeAnalysis::Of(Record_)), Guessing_(Guessing),
      Fates_(static_cast<std::size_t>(Steps_), Fate::Unmet), Picture_(Canvas.Bitmap().copy()),
      Position_(Steps_), Now_(std::move(Now)) {
    for (int Index = 0; Index < Steps_; ++Index) {
        if (Sides().Decided(Index)) {
            Decisions_.push_back(Index);
        }
    }
    const Pace Starting = StartingPace(Steps_);
    PaceSteps_ = Starting.Steps;
    PaceMilliseconds_ = Starting.Milliseconds;
    if (Guessing_) {
        FindWhatIsToCome();
    }
    GoTo(0);
    if (!Now_) {
        Steady_.start();
        Now_ = [this] { return Steady_.elapsed(); };
    }
    Start_ = Now_();
}

QRect PictureReplay::StepArea() const {
    return Position_ == 0 ? QRect() : Record_.StepAt(Position_ - 1).Area;
}

bool PictureReplay::Current() const {
    return Canvas_.LastChange() == &Record_ && Record_.Serial() == Analysis_->Serial();
}

PictureReplay::Pace PictureReplay::StartingPace(int Steps) {
    const std::int64_t Whiles = std::int64_t{Steps} + 1;
    return Whiles * SlowestStep <= LongestReplay ? Pace{1, SlowestStep}
                                                 : Pace{Whiles, LongestReplay};
}

std::int64_t PictureReplay::MillisecondsAt(int Position) const {
    // The first moment the position is due.
    return (Position * PaceMilliseconds_ + PaceSteps_ - 1) / PaceSteps_;
}

int PictureReplay::TickMilliseconds() const {
    return static_cast<int>(
        std::clamp<std::int64_t>(PaceMilliseconds_ / PaceSteps_, ShortestTick, SlowestStep));
}

double PictureReplay::StepsPerSecond() const {
    return static_cast<double>(PaceSteps_) * 1000 / static_cast<double>(PaceMilliseconds_);
}

void PictureReplay::ChangePace(int Direction) {
    // The first pace above this one as the readout tells it, or the last one below: a change
    // fitted to the longest replay may go at 10.2 steps a second, which reads 10.
    const long Now = PaceShown(StepsPerSecond());
    int Chosen = 0;
    for (const int Pace : Paces) {
        if (Direction > 0 ? Pace > Now && Chosen == 0 : Pace < Now) {
            Chosen = Pace;
        }
    }
    if (Chosen == 0) {
        return;
    }
    PaceSteps_ = Chosen;
    PaceMilliseconds_ = 1000;
    DueNow();
}

void PictureReplay::DueNow() { Start_ = Now_() - MillisecondsAt(Position_); }

void PictureReplay::GoTo(int Position) {
    Position = std::clamp(Position, 0, Steps_);
    if (Position == Position_) {
        return;
    }
    Asking_ = false;
    AtEnd_ = false;
    for (int Index = Position_; Index < Position; ++Index) {
        if (Fate& Of = Fates_[static_cast<std::size_t>(Index)];
            Of == Fate::Unmet && Sides().Decided(Index)) {
            Of = Fate::Unanswered;
        }
    }
    while (Position_ > Position) {
        Record_.Undo(Picture_, --Position_);
    }
    while (Position_ < Position) {
        Record_.Redo(Picture_, Position_++);
    }
    if (Guessing_) {
        HideWhatIsToCome();
    }
    ++Changes_;
}

void PictureReplay::FindWhatIsToCome() {
    const QRect Whole(QPoint(), Picture_.size());
    const int Width = Whole.width();
    std::vector<int> Until(
        static_cast<std::size_t>(Width) * static_cast<std::size_t>(Whole.height()), -1);
    // A cell a step sets is hidden until the first step that sets it is shown. Past a step over
    // the whole picture (a clear), later steps hide nothing it does not.
    int From = Steps_;
    for (int Index = 0; Index < Steps_; ++Index) {
        if ((Record_.StepAt(Index).Area & Whole) == Whole) {
            std::fill(Until.begin(), Until.end(), Index);
            From = Index;
            break;
        }
    }
    for (int Index = From - 1; Index >= 0; --Index) {
        const QRect Area = Record_.StepAt(Index).Area & Whole;
        for (int Y = Area.top(); Y <= Area.bottom(); ++Y) {
            std::fill_n(Until.begin() + static_cast<std::ptrdiff_t>(Y) * Width + Area.left(),
                        Area.width(), Index);
        }
    }
    // The two the rule chooses between stay hidden until their decision is shown, where no step
    // sets them.
    std::vector<bool> SetByAStep(Until.size());
    for (std::size_t Cell = 0; Cell < Until.size(); ++Cell) {
        SetByAStep[Cell] = Until[Cell] >= 0;
    }
    for (const int Index : Decisions_) {
        const std::optional<StepSides::Choice> Choice = Sides().ChoiceAfter(Index - 1);
        if (!Choice) {
            continue;
        }
        for (const QPoint Pixel : {Choice->Keeps, Choice->Moves}) {
            const auto Cell = static_cast<std::size_t>(Pixel.y() * Width + Pixel.x());
            if (Whole.contains(Pixel) && !SetByAStep[Cell]) {
                Until[Cell] = std::max(Until[Cell], Index);
            }
        }
    }
    for (std::size_t Cell = 0; Cell < Until.size(); ++Cell) {
        if (Until[Cell] >= 0) {
            ToCome_.push_back({Until[Cell], static_cast<int>(Cell)});
        }
    }
    std::stable_sort(ToCome_.begin(), ToCome_.end(),
                     [](const HiddenCell& A, const HiddenCell& B) { return A.Until < B.Until; });
}

void PictureReplay::HideWhatIsToCome() {
    Shown_ = Picture_;
    const auto Hidden = std::lower_bound(
        ToCome_.begin(), ToCome_.end(), Position_,
        [](const HiddenCell& Cell, int Position) { return Cell.Until < Position; });
    if (Hidden == ToCome_.end()) {
        return;
    }
    const int Width = Shown_.width();
    for (auto Cell = Hidden; Cell != ToCome_.end(); ++Cell) {
        reinterpret_cast<QRgb*>(Shown_.scanLine(Cell->At / Width))[Cell->At % Width] = Blank;
    }
}

void PictureReplay::Pause() { Paused_ = true; }

void PictureReplay::Resume() {
    if (Paused_ && !AtEnd_) {
        Paused_ = false;
        DueNow();
    }
}

void PictureReplay::StepBy(int Steps) {
    Pause();
    GoTo(Position_ + Steps);
}

void PictureReplay::GoToFirst() {
    GoTo(std::min(1, Steps_));
    DueNow();
}

void PictureReplay::GoToLast() {
    GoTo(Steps_);
    DueNow();
}

void PictureReplay::GoToNextFault() {
    // Position is the number of the step shown, so its index is one less.
    if (const int Next = Check().NextFaultAfter(Position_ - 1); Next >= 0) {
        StepBy(Next + 1 - Position_);
    }
}

void PictureReplay::GoToSide(int Direction) {
    // The first pixel step of each side, in the order of the steps.
    std::vector<int> Firsts;
    for (int Side = 0; Side < Sides().Count(); ++Side) {
        if (!Sides().PixelSteps(Side).empty()) {
            Firsts.push_back(Sides().PixelSteps(Side).front());
        }
    }
    std::sort(Firsts.begin(), Firsts.end());
    const int Shown = Position_ - 1;
    int Target = -1;
    if (Direction > 0) {
        const auto Next = std::upper_bound(Firsts.begin(), Firsts.end(), Shown);
        Target = Next == Firsts.end() ? -1 : *Next;
    } else {
        // This side's first step, unless the step shown is it: then the side's before.
        const auto After = std::upper_bound(Firsts.begin(), Firsts.end(), Shown);
        if (After != Firsts.begin() && *std::prev(After) < Shown) {
            Target = *std::prev(After);
        } else if (After != Firsts.begin() && std::prev(After) != Firsts.begin()) {
            Target = *std::prev(After, 2);
        }
    }
    Pause();
    if (Target >= 0) {
        GoTo(Target + 1);
    }
}

void PictureReplay::Ask() {
    Asking_ = true;
    ++Asked_;
}

void PictureReplay::Answer(bool Moves) {
    if (!Asking_) {
        return;
    }
    const int Index = Position_;
    const bool Right = Sides().MovedAt(Index) == Moves;
    if (Fate& Of = Fates_[static_cast<std::size_t>(Index)]; Of == Fate::Unmet) {
        Of = Right ? Fate::Right : Fate::Wrong;
    }
    GoTo(Position_ + 1);
    Paused_ = false;
    Decided(Right ? GuessOutcome::Right : GuessOutcome::Wrong);
}

void PictureReplay::ShowAnswer(bool GoOn) {
    if (!Asking_) {
        return;
    }
    // Going on, it counts as seen unanswered.
    GoTo(Position_ + 1);
    Paused_ = !GoOn;
    Decided(GuessOutcome::Skipped);
    // Paused, the next decision is asked at once, where the next pixel is one.
    if (!GoOn && std::binary_search(Decisions_.begin(), Decisions_.end(), Position_)) {
        Ask();
    }
}

void PictureReplay::Decided(GuessOutcome Outcome) {
    AnsweredAt_ = Position_;
    JustDecided_ = Outcome;
    if (Position_ - 1 == Decisions_.back()) {
        LastDecided_ = Outcome;
    }
    DueNow();
    if (!std::binary_search(Decisions_.begin(), Decisions_.end(), Position_)) {
        // No question comes at once to stand beside it: the next step waits for it to be read.
        const std::int64_t While = MillisecondsAt(Position_ + 1) - MillisecondsAt(Position_);
        Start_ += std::max<std::int64_t>(0, VerdictWhile - While);
    }
}

ReplayReading PictureReplay::Reading() const {
    ReplayReading Reading;
    Reading.Position = Position_;
    Reading.Paused = Paused_;
    Reading.StepsPerSecond = StepsPerSecond();
    Reading.AtEnd = AtEnd_;
    Reading.Guessing = Guessing_;
    Reading.FieldKeyKept = FieldKeyKept_;
    if (!Guessing_) {
        return Reading;
    }
    Reading.Asking = Asking_;
    // The value of the step shown decides the next pixel: told once that decision was met.
    Reading.DecisionShown =
        !Asking_ && (Position_ >= Steps_ || !Sides().Decided(Position_) ||
                     Fates_[static_cast<std::size_t>(Position_)] != Fate::Unmet);
    if (AnsweredAt_ == Position_ && Position_ > 0) {
        Reading.JustDecided = JustDecided_;
    }
    Reading.FirstQuestion = Asking_ && Asked_ == 1;
    if (!Decisions_.empty()) {
        Reading.LastDecision = Decisions_.back();
        Reading.LastDecided = LastDecided_;
    }
    for (const int Index : Decisions_) {
        switch (Fates_[static_cast<std::size_t>(Index)]) {
        case Fate::Right:
            ++Reading.Right;
            ++Reading.AnsweredCount;
            break;
        case Fate::Wrong:
            ++Reading.AnsweredCount;
            break;
        case Fate::Unanswered:
            ++Reading.Unanswered;
            break;
        case Fate::Unmet:
            break;
        }
    }
    Reading.AnyDecision = !Decisions_.empty();
    return Reading;
}

void PictureReplay::Advance() {
    if (Paused_ || Asking_ || AtEnd_) {
        return;
    }
    const std::int64_t Elapsed = Now_() - Start_;
    if (Elapsed < MillisecondsAt(Position_)) {
        return; // a verdict still to be read
    }
    const std::int64_t Due = Elapsed * PaceSteps_ / PaceMilliseconds_;
    if (Due > Steps_ && Position_ == Steps_) {
        // The last step has been shown its while: it holds there.
        AtEnd_ = true;
        Paused_ = true;
        return;
    }
    int Target = static_cast<int>(std::clamp<std::int64_t>(Due, 0, Steps_));
    if (Guessing_) {
        // No further than the next decision, which it asks.
        if (const auto Next = std::lower_bound(Decisions_.begin(), Decisions_.end(), Position_);
            Next != Decisions_.end() && *Next < Target) {
            GoTo(*Next);
            Ask();
            return;
        }
    }
    GoTo(Target);
    if (Due > Steps_) {
        // Late, as on a busy machine: the last step is still shown, for its while.
        DueNow();
    }
}
