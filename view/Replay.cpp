#include "view/Replay.h"

#include "platform/Canvas.h"
#include "steps/ChangeRecord.h"

#include <algorithm>
#include <vector>

namespace {

// Ten steps a second for a small change; a larger one goes faster, so that from step 0 to the
// end, the last step's while included, it never takes more than the longest replay.
constexpr std::int64_t SlowestStep = 100;
constexpr std::int64_t LongestReplay = 10000;
// No faster than the screen shows: several steps a frame instead.
constexpr int ShortestTick = 16;
// The shortest while a verdict with no question beside it stays on the screen, to be read.
constexpr std::int64_t VerdictWhile = 1000;

} // namespace

PictureReplay::PictureReplay(const TCanvas& Canvas, bool Guessing, Clock Now)
    : Canvas_(Canvas), Record_(*Canvas.LastChange()), Steps_(Record_.StepCount()),
      Analysis_(ChangeAnalysis::Of(Record_)),
      Guessing_(Guessing
                    ? std::make_unique<ReplayGuessing>(Analysis_->Sides(), Canvas.Bitmap().size())
                    : nullptr),
      Picture_(Canvas.Bitmap().copy()), Position_(Steps_), Now_(std::move(Now)) {
    const Pace Starting = StartingPace(Steps_);
    PaceSteps_ = Starting.Steps;
    PaceMilliseconds_ = Starting.Milliseconds;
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
    AtEnd_ = false;
    const int From = Position_;
    while (Position_ > Position) {
        Record_.Undo(Picture_, --Position_);
    }
    while (Position_ < Position) {
        Record_.Redo(Picture_, Position_++);
    }
    if (Guessing_) {
        Guessing_->MovedTo(From, Position_, Picture_);
    }
    ++Changes_;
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

void PictureReplay::Answer(bool Moves) {
    if (!Asking()) {
        return;
    }
    const GuessOutcome Outcome = Guessing_->Answer(Position_, Moves);
    GoTo(Position_ + 1);
    Paused_ = false;
    Decided(Outcome);
}

void PictureReplay::ShowAnswer(bool GoOn) {
    if (!Asking()) {
        return;
    }
    // Going on, it counts as seen unanswered.
    GoTo(Position_ + 1);
    Paused_ = !GoOn;
    Decided(GuessOutcome::Skipped);
    // Paused, the next decision is asked at once, where the next pixel is one.
    if (!GoOn && Guessing_->DecidesAt(Position_)) {
        Guessing_->Ask();
    }
}

void PictureReplay::Decided(GuessOutcome Outcome) {
    Guessing_->Decided(Position_, Outcome);
    DueNow();
    if (!Guessing_->DecidesAt(Position_)) {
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
    Reading.Guessing = Guessing();
    Reading.FieldKeyKept = FieldKeyKept_;
    if (Guessing_) {
        Guessing_->Read(Reading, Position_);
    }
    return Reading;
}

void PictureReplay::Advance() {
    if (Paused_ || Asking() || AtEnd_) {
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
        if (const int Next = Guessing_->NextDecisionFrom(Position_); Next >= 0 && Next < Target) {
            GoTo(Next);
            Guessing_->Ask();
            return;
        }
    }
    GoTo(Target);
    if (Due > Steps_) {
        // Late, as on a busy machine: the last step is still shown, for its while.
        DueNow();
    }
}
