#pragma once

#include <cmath>

// What became of a decision the class was asked: answered right or wrong, or its answer shown
// with none given.
enum class GuessOutcome : unsigned char { None, Right, Wrong, Skipped };

// A pace as the readout tells it, in whole steps a second: what the pace keys go on from too, so
// that each press changes what the readout says.
inline long PaceShown(double StepsPerSecond) { return std::lround(StepsPerSecond); }

// Where a replay stands, for its readout.
struct ReplayReading {
    int Position = 0;
    bool Paused = false;
    double StepsPerSecond = 10;
    // Its last step shown, held there until the person leaves it.
    bool AtEnd = false;
    // Whether the class is guessing each decision, and what of it the readout tells.
    bool Guessing = false;
    // Stopped before step Position + 1, the next pixel, whose decision it asks.
    bool Asking = false;
    // Whether the value of step Position, which decides the next pixel, may be read.
    bool DecisionShown = true;
    // At the step an answer (or its answer shown with none) brought the replay to, what became
    // of that decision.
    GuessOutcome JustDecided = GuessOutcome::None;
    // The change's last decision, and what became of it where it was asked: told at the end.
    int LastDecision = -1;
    GuessOutcome LastDecided = GuessOutcome::None;
    // At the first question: the pixels still to come are hidden, and the readout says so.
    bool FirstQuestion = false;
    // The decisions answered, right, and seen with no answer.
    int Right = 0;
    int AnsweredCount = 0;
    int Unanswered = 0;
    // Whether the change has any decision to guess.
    bool AnyDecision = false;
    // A key that would have written into a field was kept from it: the readout tells how to
    // write there.
    bool FieldKeyKept = false;
};
