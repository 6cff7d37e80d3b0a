#include "view/ReplayText.h"

#include "steps/CheckText.h"
#include "steps/StepText.h"
#include "view/CommandTable.h"
#include "view/GuessingText.h"

#include <QStringList>

QString DescribeReplayStep(const StepSides& Sides, const SideCheck& Check,
                           const ReplayReading& Now) {
    const ChangeRecord& Record = Sides.Record();
    const int Position = Now.Position;
    QStringList Lines{DescribeStep(Record, Position, Record.PictureSize())};
    for (const QString& Said :
         {ExplainStep(Sides, Position, Now.DecisionShown), CheckStep(Sides, Check, Position)}) {
        if (!Said.isEmpty()) {
            Lines << Said;
        }
    }
    if (Now.Guessing && !Now.AtEnd) {
        QStringList Answers;
        if (Now.JustDecided != GuessOutcome::None) {
            Answers << GuessVerdict(Sides, Now.Position - 1, Now.JustDecided);
        }
        if (Now.AnsweredCount > 0) {
            Answers << QStringLiteral("certas %1 de %2").arg(Now.Right).arg(Now.AnsweredCount);
        }
        if (!Answers.isEmpty()) {
            Lines << Answers.join(QStringLiteral(" · "));
        }
    }
    if (Now.AtEnd) {
        if (Now.Guessing) {
            // The last decision's verdict, which the end would otherwise cut short.
            if (Now.LastDecided != GuessOutcome::None) {
                Lines << GuessVerdict(Sides, Now.LastDecision, Now.LastDecided);
            }
            Lines << GuessSummary(Now.Right, Now.AnsweredCount, Now.Unanswered, Now.AnyDecision);
        }
        Lines << QStringLiteral("fim · Esc volta à imagem");
    } else {
        if (Now.FirstQuestion) {
            Lines << QStringLiteral("os pixels que a figura ainda vai pôr estão escondidos");
        }
        Lines << DescribeReplay(Now.Paused, Now.StepsPerSecond);
        Lines << (Now.Asking ? GuessQuestion(Sides, Position) : ReplayKeys(Check.FaultsAnyStep()));
    }
    // Once a key that would have written into a field was kept from it, under the keys' line,
    // how to write there.
    if (Now.FieldKeyKept) {
        Lines << QStringLiteral("para escrever num campo, clique nele");
    }
    return Lines.join(QLatin1Char('\n'));
}

QString DescribeReplay(bool Paused, double StepsPerSecond) {
    const long Pace = PaceShown(StepsPerSecond);
    const QString Steps = Pace == 1 ? QStringLiteral("1 passo por segundo")
                                    : QStringLiteral("%1 passos por segundo").arg(Pace);
    return Paused ? QStringLiteral("em pausa · ") + Steps : Steps;
}

QString ReplayKeys(bool WithFaults) {
    // The table of the commands names them, as the keys that act while a replay runs.
    CommandState Replaying;
    Replaying.Replaying = true;
    Replaying.Faults = WithFaults;
    return ReplayKeyLine(Replaying);
}
