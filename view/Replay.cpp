#include "view/Replay.h"

#include "platform/Canvas.h"
#include "steps/ChangeRecord.h"

#include <algorithm>

namespace {

// Ten steps a second for a small change; a larger one goes faster, so that from step 0 to the
// end, the last step's while included, it never takes more than the longest replay.
constexpr std::int64_t SlowestStep = 100;
constexpr std::int64_t LongestReplay = 10000;
// No faster than the screen shows: several steps a frame instead.
constexpr int ShortestTick = 16;

} // namespace

PictureReplay::PictureReplay(const TCanvas& Canvas)
    : Canvas_(Canvas), Record_(*Canvas.LastChange()), Serial_(Record_.Serial()),
      Steps_(Record_.StepCount()), Sides_(Record_), Check_(Sides_),
      Picture_(Canvas.Bitmap().copy()), Position_(Steps_) {
    const Pace Starting = StartingPace(Steps_);
    PaceSteps_ = Starting.Steps;
    PaceMilliseconds_ = Starting.Milliseconds;
    GoTo(0);
    Clock_.start();
    Start_ = Clock_.elapsed();
}

QRect PictureReplay::StepArea() const {
    return Position_ == 0 ? QRect() : Record_.StepAt(Position_ - 1).Area;
}

bool PictureReplay::Current() const {
    return Canvas_.LastChange() == &Record_ && Record_.Serial() == Serial_;
}

PictureReplay::Pace PictureReplay::StartingPace(int Steps) {
    const std::int64_t Whiles = std::int64_t{Steps} + 1;
    return Whiles * SlowestStep <= LongestReplay ? Pace{1, SlowestStep}
                                                 : Pace{Whiles, LongestReplay};
}

int PictureReplay::StepsDue(std::int64_t Milliseconds, int Steps) {
    const Pace Starting = StartingPace(Steps);
    return static_cast<int>(std::clamp<std::int64_t>(
        Milliseconds * Starting.Steps / Starting.Milliseconds, 0, std::int64_t{Steps} + 1));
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
    // The first pace above this one, or the last one below it.
    const double Now = StepsPerSecond();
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

void PictureReplay::DueNow() { Start_ = Clock_.elapsed() - MillisecondsAt(Position_); }

void PictureReplay::GoTo(int Position) {
    Position = std::clamp(Position, 0, Steps_);
    if (Position == Position_) {
        return;
    }
    while (Position_ > Position) {
        Record_.Undo(Picture_, --Position_);
    }
    while (Position_ < Position) {
        Record_.Redo(Picture_, Position_++);
    }
    ++Changes_;
}

void PictureReplay::Pause() { Paused_ = true; }

void PictureReplay::Resume() {
    if (Paused_) {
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
    if (const int Next = Check_.NextFaultAfter(Position_ - 1); Next >= 0) {
        StepBy(Next + 1 - Position_);
    }
}

bool PictureReplay::Advance() {
    if (Paused_) {
        return true;
    }
    const std::int64_t Due = (Clock_.elapsed() - Start_) * PaceSteps_ / PaceMilliseconds_;
    if (Due > Steps_) {
        if (Position_ < Steps_) {
            // Late, as on a busy machine: the last step is still shown, for its while.
            GoTo(Steps_);
            DueNow();
            return true;
        }
        return false;
    }
    GoTo(static_cast<int>(std::max<std::int64_t>(Due, 0)));
    return true;
}
