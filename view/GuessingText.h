#pragma once

#include "view/ReplayReading.h"

#include <QString>

class StepSides;

// What the replay says to a class guessing the midpoint rule's decisions (see Guessing.h).

// The question before pixel step Index, in its side's words: "Adivinha: 1 fica na linha · 2 sobe
// uma linha".
QString GuessQuestion(const StepSides& Sides, int Index);
// What is said of the decision of pixel step Index: answered right, "certo"; wrong, "não: p = 10
// > 0: o seguinte sobe uma linha"; its answer shown with none given, "p = 10 > 0: o seguinte sobe
// uma linha · sem resposta".
QString GuessVerdict(const StepSides& Sides, int Index, GuessOutcome Outcome);
// The answers at the end: "Acertou 17 de 20 decisões · 3 vistas sem resposta".
QString GuessSummary(int Right, int Answered, int Unanswered, bool AnyDecision);
