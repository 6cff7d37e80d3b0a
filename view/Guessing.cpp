#include "view/Guessing.h"

#include "steps/ChangeRecord.h"
#include "steps/StepSides.h"

#include <QRect>

#include <algorithm>
#include <optional>

namespace {

// What a hidden cell shows: the picture's white.
constexpr QRgb Blank = 0xFFFFFFFF;

} // namespace

ReplayGuessing::ReplayGuessing(const StepSides& Sides, QSize Picture) : Sides_(Sides) {
    for (int Index = 0; Index < Sides_.Record().StepCount(); ++Index) {
        if (Sides_.Decided(Index)) {
            Decisions_.push_back({Index});
        }
    }
    FindWhatIsToCome(Picture);
}

std::size_t ReplayGuessing::FirstFrom(int Index) const {
    return static_cast<std::size_t>(
        std::lower_bound(Decisions_.begin(), Decisions_.end(), Index,
                         [](const Decision& Of, int Step) { return Of.Step < Step; }) -
        Decisions_.begin());
}

const ReplayGuessing::Decision* ReplayGuessing::At(int Index) const {
    const std::size_t Found = FirstFrom(Index);
    return Found < Decisions_.size() && Decisions_[Found].Step == Index ? &Decisions_[Found]
                                                                        : nullptr;
}

bool ReplayGuessing::DecidesAt(int Index) const { return At(Index) != nullptr; }

int ReplayGuessing::NextDecisionFrom(int Index) const {
    const std::size_t Next = FirstFrom(Index);
    return Next < Decisions_.size() ? Decisions_[Next].Step : -1;
}

void ReplayGuessing::MovedTo(int From, int To, const QImage& Picture) {
    Asking_ = false;
    for (std::size_t Passed = FirstFrom(From);
         Passed < Decisions_.size() && Decisions_[Passed].Step < To; ++Passed) {
        if (Fate& Of = Decisions_[Passed].Of; Of == Fate::Unmet) {
            Of = Fate::Unanswered;
        }
    }
    HideWhatIsToCome(Picture, To);
}

void ReplayGuessing::Ask() {
    Asking_ = true;
    ++Asked_;
}

GuessOutcome ReplayGuessing::Answer(int Position, bool Moves) {
    const bool Right = Sides_.MovedAt(Position) == Moves;
    if (DecidesAt(Position)) {
        if (Fate& Of = Decisions_[FirstFrom(Position)].Of; Of == Fate::Unmet) {
            Of = Right ? Fate::Right : Fate::Wrong;
        }
    }
    return Right ? GuessOutcome::Right : GuessOutcome::Wrong;
}

void ReplayGuessing::Decided(int Position, GuessOutcome Outcome) {
    AnsweredAt_ = Position;
    JustDecided_ = Outcome;
    if (!Decisions_.empty() && Position - 1 == Decisions_.back().Step) {
        LastDecided_ = Outcome;
    }
}

void ReplayGuessing::Read(ReplayReading& Reading, int Position) const {
    Reading.Asking = Asking_;
    // The value of the step shown decides the next pixel: told once that decision was met.
    const Decision* Next = At(Position);
    Reading.DecisionShown = !Asking_ && (!Next || Next->Of != Fate::Unmet);
    if (AnsweredAt_ == Position && Position > 0) {
        Reading.JustDecided = JustDecided_;
    }
    Reading.FirstQuestion = Asking_ && Asked_ == 1;
    if (!Decisions_.empty()) {
        Reading.LastDecision = Decisions_.back().Step;
        Reading.LastDecided = LastDecided_;
    }
    for (const Decision& Met : Decisions_) {
        switch (Met.Of) {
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
}

namespace {

// For each cell of the picture, the first step that sets it, or -1: a cell a step sets is hidden
// until that step is shown. Past a step over the whole picture (a clear), later steps hide
// nothing it does not.
std::vector<int> FirstSetBy(const ChangeRecord& Record, QRect Whole) {
    const int Steps = Record.StepCount();
    const int Width = Whole.width();
    std::vector<int> Until(
        static_cast<std::size_t>(Width) * static_cast<std::size_t>(Whole.height()), -1);
    int From = Steps;
    for (int Index = 0; Index < Steps; ++Index) {
        if ((Record.StepAt(Index).Area & Whole) == Whole) {
            std::fill(Until.begin(), Until.end(), Index);
            From = Index;
            break;
        }
    }
    for (int Index = From - 1; Index >= 0; --Index) {
        const QRect Area = Record.StepAt(Index).Area & Whole;
        for (int Y = Area.top(); Y <= Area.bottom(); ++Y) {
            std::fill_n(Until.begin() + static_cast<std::ptrdiff_t>(Y) * Width + Area.left(),
                        Area.width(), Index);
        }
    }
    return Until;
}

} // namespace

void ReplayGuessing::FindWhatIsToCome(QSize Picture) {
    const QRect Whole(QPoint(), Picture);
    const int Width = Whole.width();
    std::vector<int> Until = FirstSetBy(Sides_.Record(), Whole);
    // The two the rule chooses between stay hidden until their decision is shown, where no step
    // sets them.
    std::vector<bool> SetByAStep(Until.size());
    for (std::size_t Cell = 0; Cell < Until.size(); ++Cell) {
        SetByAStep[Cell] = Until[Cell] >= 0;
    }
    for (const Decision& Each : Decisions_) {
        const std::optional<StepSides::Choice> Choice = Sides_.ChoiceAfter(Each.Step - 1);
        if (!Choice) {
            continue;
        }
        for (const QPoint Pixel : {Choice->Keeps, Choice->Moves}) {
            const auto Cell = static_cast<std::size_t>(Pixel.y() * Width + Pixel.x());
            if (Whole.contains(Pixel) && !SetByAStep[Cell]) {
                Until[Cell] = std::max(Until[Cell], Each.Step);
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

void ReplayGuessing::HideWhatIsToCome(const QImage& Picture, int Position) {
    Shown_ = Picture;
    const auto Hidden =
        std::lower_bound(ToCome_.begin(), ToCome_.end(), Position,
                         [](const HiddenCell& Cell, int Shown) { return Cell.Until < Shown; });
    if (Hidden == ToCome_.end()) {
        return;
    }
    const int Width = Shown_.width();
    for (auto Cell = Hidden; Cell != ToCome_.end(); ++Cell) {
        reinterpret_cast<QRgb*>(Shown_.scanLine(Cell->At / Width))[Cell->At % Width] = Blank;
    }
}
