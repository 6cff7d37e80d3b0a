#pragma once

#include "view/ReplayReading.h"

#include <QImage>
#include <QSize>

#include <cstddef>
#include <vector>

class StepSides;

// The class guessing, in a replay, the pixels the midpoint rule decides: the decisions of the
// change, what became of each the first time the replay met it, the question asked, the verdicts
// told, and the picture as the class sees it, with what the figure is still to put blank, so that
// nothing on the screen gives an answer away. The replay that plays it (PictureReplay) says where
// it goes and when; this keeps the score. Positions are the replay's: the steps shown, from 0.
class ReplayGuessing {
public:
    // For the change Sides explains, on a picture of that size; Sides must outlive it.
    ReplayGuessing(const StepSides& Sides, QSize Picture);

    // Picture, which shows the steps up to Position, as the class sees it: the cells that steps
    // not yet shown set, and the two the rule chooses between at each decision not yet shown,
    // blank, also where the picture before the change held them.
    const QImage& Picture() const { return Shown_; }
    // The replay went from position From to To, where it now shows Picture: the question, if
    // one was asked, is left; going forward, the decisions passed without an answer were seen
    // unanswered.
    void MovedTo(int From, int To, const QImage& Picture);

    // Whether the pixel step at Index is a decision, and the first decision at or after Index
    // (−1 for none).
    bool DecidesAt(int Index) const;
    int NextDecisionFrom(int Index) const;
    // Stops before the decision at Position, asking it; and whether it is asking.
    void Ask();
    bool Asking() const { return Asking_; }
    // The class's answer to the decision at Position, the question asked: the next pixel moves
    // (or keeps the row, the column). It counts where it is the first time the decision was met.
    GuessOutcome Answer(int Position, bool Moves);
    // The decision before Position was answered, or its answer shown: what became of it, told
    // at Position.
    void Decided(int Position, GuessOutcome Outcome);
    // What the readout tells of the guessing at Position.
    void Read(ReplayReading& Reading, int Position) const;

private:
    // What became of a decision the first time the replay met it.
    enum class Fate : unsigned char { Unmet, Right, Wrong, Unanswered };
    struct Decision {
        int Step;
        Fate Of = Fate::Unmet;
    };
    // The first decision at or after pixel step Index, by its place in Decisions_; and the one
    // at Index, or null.
    std::size_t FirstFrom(int Index) const;
    const Decision* At(int Index) const;
    // Each cell it may hide, and the picture shown with them blank.
    void FindWhatIsToCome(QSize Picture);
    void HideWhatIsToCome(const QImage& Picture, int Position);

    const StepSides& Sides_;
    // The pixel steps the rule decided, in order, and what became of each.
    std::vector<Decision> Decisions_;
    bool Asking_ = false;
    // The questions asked so far.
    int Asked_ = 0;
    // The position an answer brought the replay to, and what became of the decision; -1 for
    // none. And what became of the change's last decision.
    int AnsweredAt_ = -1;
    GuessOutcome JustDecided_ = GuessOutcome::None;
    GuessOutcome LastDecided_ = GuessOutcome::None;
    // Each cell it may hide (its index in the picture) with the last position at which it is
    // hidden, in the order of those positions; and the picture as shown.
    struct HiddenCell {
        int Until;
        int At;
    };
    std::vector<HiddenCell> ToCome_;
    QImage Shown_;
};
