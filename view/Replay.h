#pragma once

#include "steps/ChangeAnalysis.h"
#include "view/Guessing.h"
#include "view/ReplayReading.h"

#include <QElapsedTimer>
#include <QImage>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>

class ChangeRecord;
class TCanvas;

// The last change of a picture shown again step by step, on a copy of the picture: first the
// picture as it was before the change (step 0), then each step in turn, at a pace a person can
// follow, about ten a second, and never more than ten seconds in all, unless the person asks for
// another pace. It can be paused, stepped forward and back, and sent to the first and the last
// step or a side's first. Once its last step has been shown its while, it holds there, paused,
// until the person leaves it. Guessing, it stops before each pixel the midpoint rule decides
// until the class answers whether it keeps the row (column) or moves, and keeps the score; what
// the figure is still to put is hidden from the picture meanwhile, so that nothing on the screen
// gives an answer away (the guessing's score and what it hides are ReplayGuessing's, Guessing.h).
// The picture itself is never touched; once it changes again, the replay is no longer of its
// last change.
class PictureReplay {
public:
    // The milliseconds since some moment, as the replay's clock reads them.
    using Clock = std::function<std::int64_t()>;
    // A replay of the canvas's last change; the canvas must have one. Its clock is the system's
    // steady one, or Now where given.
    explicit PictureReplay(const TCanvas& Canvas, bool Guessing = false, Clock Now = {});

    // The picture after the steps up to Position. Guessing, the cells that steps not yet shown
    // set, and the two the rule chooses between at each decision not yet shown, are blank, also
    // where the picture before the change held them.
    const QImage& Picture() const { return Guessing_ ? Guessing_->Picture() : Picture_; }
    int Position() const { return Position_; }
    int Steps() const { return Steps_; }
    const ChangeRecord& Record() const { return Record_; }
    // The sides of the change, and which each step is on; and the check of each step: the
    // change's, as everything that reads it shares them.
    const StepSides& Sides() const { return Analysis_->Sides(); }
    const SideCheck& Check() const { return Analysis_->Check(); }
    // The picture pixels the step at Position may have changed; none at step 0.
    QRect StepArea() const;
    // Grows whenever Picture changes.
    std::uint64_t Changes() const { return Changes_; }
    // Whether the canvas's last change is still the one replayed.
    bool Current() const;

    bool Paused() const { return Paused_; }
    void Pause();
    void Resume();
    // A step forward (+1) or back (-1), paused.
    void StepBy(int Steps);
    void GoToFirst();
    void GoToLast();
    // To the next step the check faults, paused; where there is none, it stays where it is.
    void GoToNextFault();
    // Paused, to the first step of the next side (+1), or (-1) to the first step of this side,
    // or of the one before when already there; where there is none, it stays where it is.
    void GoToSide(int Direction);
    // Goes on to the step now due: to the last one and its while, where it holds; guessing, as
    // far as the next decision, where it asks.
    void Advance();
    // Whether it holds its last step, its while over.
    bool AtEnd() const { return AtEnd_; }

    bool Guessing() const { return Guessing_ != nullptr; }
    // Stopped before a pixel the rule decided, asking whether it moves.
    bool Asking() const { return Guessing_ && Guessing_->Asking(); }
    // The class's answer at a question: the next pixel moves (or keeps the row, the column).
    // The decision counts where it is the first time it was met; then the replay goes on.
    void Answer(bool Moves);
    // At a question, the next pixel shown with no answer; going on at the pace, or paused.
    void ShowAnswer(bool GoOn);
    // What its readout tells of where it stands.
    ReplayReading Reading() const;
    // A key that would have written into a field was kept from it while the replay shows.
    void KeepFieldKey() { FieldKeyKept_ = true; }
    // How often Advance is worth calling, in milliseconds.
    int TickMilliseconds() const;

    // The pace, in steps a second.
    double StepsPerSecond() const;
    // The paces the person can choose, in steps a second.
    static constexpr int Paces[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};
    // To the next pace of Paces faster (+1) or slower (-1) than the pace now, if there is one;
    // the replay goes on from the step it is at.
    void ChangePace(int Direction);

private:
    // Shows the steps up to Position; going forward, the decisions it passes without an answer
    // were seen unanswered. It leaves the end and the question it was at.
    void GoTo(int Position);
    // The decision before Position was answered, or its answer shown: the verdict stays on the
    // screen, and, where no question follows at once, for at least a second.
    void Decided(GuessOutcome Outcome);
    // Where the clock of a replay would stand at Position.
    std::int64_t MillisecondsAt(int Position) const;
    // The clock set so that the step now shown has just become due.
    void DueNow();
    // A pace: Steps steps every Milliseconds; and the one a change of Steps steps starts at.
    struct Pace {
        std::int64_t Steps;
        std::int64_t Milliseconds;
    };
    static Pace StartingPace(int Steps);

    const TCanvas& Canvas_;
    const ChangeRecord& Record_;
    const int Steps_;
    const std::shared_ptr<const ChangeAnalysis> Analysis_;
    // Null unless the class is guessing.
    const std::unique_ptr<ReplayGuessing> Guessing_;
    bool AtEnd_ = false;
    bool FieldKeyKept_ = false;
    QImage Picture_;
    int Position_;
    std::uint64_t Changes_ = 0;
    bool Paused_ = false;
    QElapsedTimer Steady_;
    Clock Now_;
    // The clock's reading when the replay would have begun from step 0 at its pace.
    std::int64_t Start_ = 0;
    // The pace: PaceSteps steps every PaceMilliseconds.
    std::int64_t PaceSteps_ = 1;
    std::int64_t PaceMilliseconds_ = 100;
};
