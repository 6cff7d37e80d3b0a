#include "steps/StepText.h"

#include <QStringList>

#include <cmath>
#include <optional>

namespace {

bool WholePicture(const ChangeRecord::Step& Step, QSize Picture) {
    return Step.Area == QRect(QPoint(), Picture);
}

QString Operation(ChangeRecord::Operation What) {
    switch (What) {
    case ChangeRecord::Operation::Pixel:
        return QStringLiteral("pixel");
    case ChangeRecord::Operation::Clear:
        return QStringLiteral("limpa");
    case ChangeRecord::Operation::Text:
        return QStringLiteral("texto");
    case ChangeRecord::Operation::Fill:
        return QStringLiteral("preenche");
    }
    return {};
}

QString Corner(QPoint At) { return QStringLiteral("(%1, %2)").arg(At.x()).arg(At.y()); }

QString DescribeOperation(const ChangeRecord::Step& Step, QSize Picture) {
    switch (Step.What) {
    case ChangeRecord::Operation::Pixel:
        return DescribePixel(Step.At, Picture.height(), Step.Colour);
    case ChangeRecord::Operation::Clear:
        if (WholePicture(Step, Picture) && (Step.Colour & 0xFFFFFF) == 0xFFFFFF) {
            return QStringLiteral("limpa a imagem");
        }
        return QStringLiteral("pinta de %1 a %2 de %3")
            .arg(Corner(Step.Area.topLeft()), Corner(Step.Area.bottomRight()),
                 ColourName(Step.Colour));
    case ChangeRecord::Operation::Text:
        return QStringLiteral("escreve «%1» em %2").arg(Step.Text, Corner(Step.At));
    case ChangeRecord::Operation::Fill:
        return QStringLiteral("preenche a partir de %1 de %2")
            .arg(Corner(Step.At), ColourName(Step.Colour));
    }
    return {};
}

// A whole number with a minus sign, as the working of a value writes it: "−20".
QString Signed(long long Value) {
    return Value < 0 ? QStringLiteral("−%1").arg(-Value) : QString::number(Value);
}

// A slanted side's extents by their names, whichever coordinate drives it.
struct Extents {
    explicit Extents(const SideRule& Rule)
        : Dx(Rule.DrivenByColumns() ? Rule.MajorExtent() : Rule.MinorExtent()),
          Dy(Rule.DrivenByColumns() ? Rule.MinorExtent() : Rule.MajorExtent()) {}
    int Dx;
    int Dy;
};

// The extents of the slanted side step Index is on; none off one.
std::optional<Extents> ExtentsAt(const StepSides& Sides, int Index) {
    const int Side = Sides.SideIndexOf(Index);
    if (Side < 0 || !Sides.Within(Side) || !Sides.Rule(Side).Slanted()) {
        return std::nullopt;
    }
    return Extents(Sides.Rule(Side));
}

// What the side's next pixel does, where the minor coordinate moves and where it stays: "sobe
// uma linha", "fica na coluna". Rows count downward on the device: a side whose rows go down
// climbs up the screen.
QString NextMoves(const SideRule& Rule, bool Moves) {
    const bool ByColumns = Rule.DrivenByColumns();
    const bool Forward = Rule.MinorDirection() > 0;
    if (!Moves) {
        return ByColumns ? QStringLiteral("fica na linha") : QStringLiteral("fica na coluna");
    }
    return ByColumns
               ? (Forward ? QStringLiteral("desce uma linha") : QStringLiteral("sobe uma linha"))
               : (Forward ? QStringLiteral("avança uma coluna")
                          : QStringLiteral("recua uma coluna"));
}

// " ≤ 0: o seguinte fica na linha", " > 0: o seguinte sobe uma linha".
QString Decides(const SideRule& Rule, int Decision) {
    return (Decision > 0 ? QStringLiteral(" > 0: o seguinte ")
                         : QStringLiteral(" ≤ 0: o seguinte ")) +
           NextMoves(Rule, Decision > 0);
}

} // namespace

QString ColourName(QRgb Colour) {
    switch (Colour & 0xFFFFFF) {
    case 0xFFFFFF:
        return QStringLiteral("branco");
    case 0xFF0000:
        return QStringLiteral("vermelho");
    case 0x0000FF:
        return QStringLiteral("azul");
    case 0x000000:
        return QStringLiteral("preto");
    case 0x008000:
        return QStringLiteral("verde");
    case 0x00FF00:
        return QStringLiteral("verde-lima");
    case 0x000080:
        return QStringLiteral("azul-marinho");
    case 0x800000:
        return QStringLiteral("grená");
    case 0x800080:
        return QStringLiteral("roxo");
    case 0x008080:
        return QStringLiteral("azul-petróleo");
    case 0xC0C0C0:
        return QStringLiteral("prateado");
    case 0xFFFF00:
        return QStringLiteral("amarelo");
    case 0x00FFFF:
        return QStringLiteral("ciano");
    case 0x808080:
        return QStringLiteral("cinzento");
    case 0x808000:
        return QStringLiteral("oliva");
    default:
        return QStringLiteral("#%1").arg(Colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
    }
}

QString DescribePixel(QPoint Pixel, int PictureHeight, QRgb Colour) {
    // The program's coordinates count rows upward from the bottom one; the device's downward.
    return QStringLiteral("X %1  Y %2   coluna %1, linha %3   %4")
        .arg(Pixel.x())
        .arg(PictureHeight - 1 - Pixel.y())
        .arg(Pixel.y())
        .arg(ColourName(Colour));
}

QString DescribeStep(const ChangeRecord& Record, int Position, QSize Picture) {
    const QString Of = QStringLiteral("Passo %1 de %2: ").arg(Position).arg(Record.StepCount());
    if (Position == 0) {
        return Of + QStringLiteral("a imagem antes da mudança");
    }
    return Of + DescribeOperation(Record.StepAt(Position - 1), Picture);
}

QString ExplainStep(const StepSides& Sides, int Position, bool WithDecision) {
    const int Index = Position - 1;
    if (Index < 0) {
        return {};
    }
    QString Side = Sides.NameOf(Index);
    if (Side.isEmpty()) {
        return {};
    }
    if (const int Earlier = Sides.EarlierStepAt(Index); Earlier > 0) {
        Side += QStringLiteral(" (já no passo %1)").arg(Earlier);
    }
    if (const QString Extents = SideExtents(Sides, Position); !Extents.isEmpty()) {
        Side += QLatin1Char('\n') + Extents;
    }
    const std::optional<int> Decision = Sides.DecisionOf(Index);
    if (!Decision || !WithDecision) {
        return Side;
    }
    const SideRule& Rule = Sides.Rule(Sides.SideIndexOf(Index));
    const QString Value = QStringLiteral("\np = ") + DecisionSum(Sides, Position);
    // Where the side has no next pixel, by its rule or in the change (a routine may leave a
    // corner to the side that meets it there), nothing is announced of one.
    const std::optional<StepSides::Choice> Choice = Sides.ChoiceAfter(Index);
    if (!Choice) {
        return Side + Value + QStringLiteral(": último pixel do lado");
    }
    // Half-way, either pixel is as near: where the routine takes the other one, so be it.
    const int Next = Sides.PixelSteps(
        Sides.SideIndexOf(Index))[static_cast<std::size_t>(Sides.PixelOfSide(Index) + 1)];
    if (*Decision == 0 && Sides.Record().StepAt(Next).At == Choice->Moves) {
        return Side + Value +
               QStringLiteral(": a linha passa a meio: os dois pixels servem; a regra ") +
               NextMoves(Rule, false);
    }
    return Side + Value + Decides(Rule, *Decision);
}

QString SideExtents(const StepSides& Sides, int Position) {
    const std::optional<Extents> Of = Position > 0 ? ExtentsAt(Sides, Position - 1) : std::nullopt;
    return Of ? QStringLiteral("Dx = %1, Dy = %2").arg(Of->Dx).arg(Of->Dy) : QString();
}

QString DecisionSum(const StepSides& Sides, int Position) {
    const int Index = Position - 1;
    const std::optional<int> Decision = Index >= 0 ? Sides.DecisionOf(Index) : std::nullopt;
    if (!Decision) {
        return {};
    }
    const SideRule& Rule = Sides.Rule(Sides.SideIndexOf(Index));
    const Extents Of(Rule);
    const int K = Sides.RuleStepOf(Index);
    // The side's minor extent is the one doubled at each step: Dy where it steps by columns.
    const bool ByColumns = Rule.DrivenByColumns();
    const QString Minor = ByColumns ? QStringLiteral("Dy") : QStringLiteral("Dx");
    const QString Major = ByColumns ? QStringLiteral("Dx") : QStringLiteral("Dy");
    const QString Result = QStringLiteral(" = ") + Signed(*Decision);
    if (K == 0) {
        return QStringLiteral("2·%1 − %2 = 2·%3 − %4")
                   .arg(Minor, Major)
                   .arg(Rule.MinorExtent())
                   .arg(Rule.MajorExtent()) +
               Result;
    }
    const int Before = Rule.DecisionAt(K - 1);
    return Signed(Before) +
           (Before > 0 ? QStringLiteral(" + 2·%1 − 2·%2").arg(Minor, Major)
                       : QStringLiteral(" + 2·%1").arg(Minor)) +
           Result;
}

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

QString DescribeReplay(bool Paused, double StepsPerSecond) {
    const long Pace = PaceShown(StepsPerSecond);
    const QString Steps = Pace == 1 ? QStringLiteral("1 passo por segundo")
                                    : QStringLiteral("%1 passos por segundo").arg(Pace);
    return Paused ? QStringLiteral("em pausa · ") + Steps : Steps;
}

QString ReplayKeys(bool WithFaults) {
    return WithFaults ? QStringLiteral("Espaço: pausa · ← →: um passo · + −: ritmo · F: falha "
                                       "seguinte · Esc: termina")
                      : QStringLiteral("Espaço: pausa · ← →: um passo · + −: ritmo · Esc: termina");
}

QString StepsTable(const ChangeRecord& Record, QSize Picture) {
    const StepSides Sides(Record);
    const SideCheck Check(Sides);
    QString Table = QStringLiteral(
        "passo\toperação\tX\tY\tcoluna\tlinha\tcor\tlado\tdecisão\tconfere\tDx\tDy\tconta\n");
    for (int Index = 0; Index < Record.StepCount(); ++Index) {
        const ChangeRecord::Step Step = Record.StepAt(Index);
        const std::optional<int> Decision = Sides.DecisionOf(Index);
        const SideCheck::Verdict Verdict = Check.Of(Index).What;
        const std::optional<Extents> Of = ExtentsAt(Sides, Index);
        Table += QStringList{QString::number(Index + 1),
                             Operation(Step.What),
                             QString::number(Step.At.x()),
                             QString::number(Picture.height() - 1 - Step.At.y()),
                             QString::number(Step.At.x()),
                             QString::number(Step.At.y()),
                             ColourName(Step.Colour),
                             Sides.NameOf(Index),
                             Decision ? QString::number(*Decision) : QString(),
                             Verdict == SideCheck::Verdict::NoStep  ? QString()
                             : Verdict == SideCheck::Verdict::Right ? QStringLiteral("sim")
                                                                    : QStringLiteral("não"),
                             Of ? QString::number(Of->Dx) : QString(),
                             Of ? QString::number(Of->Dy) : QString(),
                             DecisionSum(Sides, Index + 1)}
                     .join(QLatin1Char('\t'));
        Table += QLatin1Char('\n');
    }
    return Table;
}
