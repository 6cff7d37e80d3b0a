#include "view/ReplayText.h"

#include "steps/CheckText.h"
#include "steps/StepText.h"
#include "view/CommandTable.h"
#include "view/GuessingText.h"

#include <QStringList>

namespace {

// The step, why it set its pixel, and what the check says of it.
QStringList StepLines(const StepSides& Sides, const SideCheck& Check, const ReplayReading& Now) {
    const ChangeRecord& Record = Sides.Record();
    QStringList Lines{DescribeStep(Record, Now.Position, Record.PictureSize())};
    for (const QString& Said : {ExplainStep(Sides, Now.Position, Now.DecisionShown),
                                CheckStep(Sides, Check, Now.Position)}) {
        if (!Said.isEmpty()) {
            Lines << Said;
        }
    }
    return Lines;
}

// Guessing, on the way: the verdict just given, and the answers so far, in a line.
QStringList AnswersLine(const StepSides& Sides, const ReplayReading& Now) {
    QStringList Answers;
    if (Now.JustDecided != GuessOutcome::None) {
        Answers << GuessVerdict(Sides, Now.Position - 1, Now.JustDecided);
    }
    if (Now.AnsweredCount > 0) {
        Answers << QStringLiteral("certas %1 de %2").arg(Now.Right).arg(Now.AnsweredCount);
    }
    return Answers.isEmpty() ? QStringList() : QStringList{Answers.join(QStringLiteral(" · "))};
}

// Held at the end: guessing, the last decision's verdict, which the end would otherwise cut
// short, and the summary; then how to leave.
QStringList EndLines(const StepSides& Sides, const ReplayReading& Now) {
    QStringList Lines;
    if (Now.Guessing) {
        if (Now.LastDecided != GuessOutcome::None) {
            Lines << GuessVerdict(Sides, Now.LastDecision, Now.LastDecided);
        }
        Lines << GuessSummary(Now.Right, Now.AnsweredCount, Now.Unanswered, Now.AnyDecision);
    }
    return Lines << QStringLiteral("fim · Esc volta à imagem");
}

// On the way: how the replay goes, and its keys, or at a question the question.
QStringList GoingLines(const StepSides& Sides, const SideCheck& Check, const ReplayReading& Now) {
    QStringList Lines;
    if (Now.FirstQuestion) {
        Lines << QStringLiteral("os pixels que a figura ainda vai pôr estão escondidos");
    }
    Lines << DescribeReplay(Now.Paused, Now.StepsPerSecond);
    return Lines << (Now.Asking ? GuessQuestion(Sides, Now.Position)
                                : ReplayKeys(Check.FaultsAnyStep()));
}

} // namespace

QString DescribeReplayStep(const StepSides& Sides, const SideCheck& Check,
                           const ReplayReading& Now) {
    QStringList Lines = StepLines(Sides, Check, Now);
    if (Now.AtEnd) {
        Lines << EndLines(Sides, Now);
    } else {
        if (Now.Guessing) {
            Lines << AnswersLine(Sides, Now);
        }
        Lines << GoingLines(Sides, Check, Now);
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
