#include "view/GuessingText.h"

#include "steps/SideWords.h"
#include "steps/StepSides.h"

QString GuessQuestion(const StepSides& Sides, int Index) {
    const SideRule& Rule = Sides.Rule(Sides.SideIndexOf(Index));
    return QStringLiteral("Adivinha: 1 %1 · 2 %2")
        .arg(NextMoves(Rule, false), NextMoves(Rule, true));
}

QString GuessVerdict(const StepSides& Sides, int Index, GuessOutcome Outcome) {
    if (Outcome == GuessOutcome::Right) {
        return QStringLiteral("certo");
    }
    const SideRule& Rule = Sides.Rule(Sides.SideIndexOf(Index));
    const int Before = Rule.DecisionAt(Sides.RuleStepOf(Index) - 1);
    const QString Why = QStringLiteral("p = ") + Signed(Before) + Decides(Rule, Before);
    return Outcome == GuessOutcome::Wrong ? QStringLiteral("não: ") + Why
                                          : Why + QStringLiteral(" · sem resposta");
}

QString GuessSummary(int Right, int Answered, int Unanswered, bool AnyDecision) {
    if (!AnyDecision) {
        return QStringLiteral("Nenhuma decisão a adivinhar");
    }
    QString Summary =
        QStringLiteral("Acertou %1 de %2 %3")
            .arg(Right)
            .arg(Answered)
            .arg(Answered == 1 ? QStringLiteral("decisão") : QStringLiteral("decisões"));
    if (Unanswered > 0) {
        Summary += Unanswered == 1 ? QStringLiteral(" · 1 vista sem resposta")
                                   : QStringLiteral(" · %1 vistas sem resposta").arg(Unanswered);
    }
    return Summary;
}
