#include "steps/StepText.h"

#include <QStringList>

#include <algorithm>
#include <array>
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

// "1 pixel", "51 pixels".
QString Count(int Pixels) {
    return Pixels == 1 ? QStringLiteral("1 pixel") : QStringLiteral("%1 pixels").arg(Pixels);
}

// A distance in pixels, to a tenth, with a decimal comma: "0,8 pixel", "2,5 pixels"; with more
// digits where a tenth would read as half a pixel, which is never off the line.
QString Pixels(double Distance) {
    int Digits = 1;
    while (Digits < 4 && Distance > 0.5 &&
           QString::number(Distance, 'f', Digits).toDouble() == 0.5) {
        ++Digits;
    }
    const QString Number =
        QString::number(Distance, 'f', Digits).replace(QLatin1Char('.'), QLatin1Char(','));
    return Number + (Distance < 2 ? QStringLiteral(" pixel") : QStringLiteral(" pixels"));
}

// Steps by their numbers (from 1): "passo 57", "passos 57 e 61", "passos 1, 2, 3, 4 e mais 7".
QString StepList(const std::vector<int>& Indices) {
    constexpr std::size_t Shown = 4;
    QStringList Numbers;
    for (std::size_t I = 0; I < Indices.size() && I < Shown; ++I) {
        Numbers << QString::number(Indices[I] + 1);
    }
    const QString Word = Indices.size() == 1 ? QStringLiteral("passo ") : QStringLiteral("passos ");
    if (Indices.size() > Shown) {
        return Word + Numbers.join(QStringLiteral(", ")) +
               QStringLiteral(" e mais %1").arg(Indices.size() - Shown);
    }
    const QString Last = Numbers.takeLast();
    return Word + (Numbers.isEmpty()
                       ? Last
                       : Numbers.join(QStringLiteral(", ")) + QStringLiteral(" e ") + Last);
}

// A column as the person names it, "a coluna X 35", or a device row, "a linha Y 33", as the
// segment the side is held to is driven.
QString LineOf(const StepSides& Sides, const SideCheck& Check, int Side, QPoint At) {
    const int Bottom = Sides.Record().PictureSize().height() - 1;
    return Check.Sides()[static_cast<std::size_t>(Side)].ByColumns
               ? QStringLiteral("a coluna X %1").arg(At.x())
               : QStringLiteral("a linha Y %1").arg(Bottom - At.y());
}

// The columns (device rows) where a side has no pixel: "falta a linha Y 33", "faltam as colunas
// X 3 e X 4", "faltam 7 colunas (X 3, X 4, X 5, X 6 e mais 3)".
QString Missing(const std::vector<int>& Lines, bool Columns, QSize Picture) {
    constexpr std::size_t Shown = 4;
    QStringList Named;
    for (std::size_t I = 0; I < Lines.size() && I < Shown; ++I) {
        Named << (Columns ? QStringLiteral("X %1").arg(Lines[I])
                          : QStringLiteral("Y %1").arg(Picture.height() - 1 - Lines[I]));
    }
    const QString One = Columns ? QStringLiteral("coluna") : QStringLiteral("linha");
    const QString Many = Columns ? QStringLiteral("colunas") : QStringLiteral("linhas");
    if (Lines.size() == 1) {
        return QStringLiteral("falta a %1 %2").arg(One, Named.front());
    }
    if (Lines.size() > Shown) {
        return QStringLiteral("faltam %1 %2 (%3 e mais %4)")
            .arg(QString::number(Lines.size()), Many, Named.join(QStringLiteral(", ")),
                 QString::number(Lines.size() - Shown));
    }
    const QString Last = Named.takeLast();
    return QStringLiteral("faltam as %1 %2 e %3").arg(Many, Named.join(QStringLiteral(", ")), Last);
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

// A side declared with an end the picture has not.
QString EndsOutside(const StepSides& Sides, int Side) {
    return QStringLiteral("uma ponta fora da imagem: de ") + Sides.Ends(Side);
}

// The side lines a box shows at most: a screenful.
constexpr int MostSideLines = 30;

// "32 768": thousands set apart by a space, as the texts write them.
QString Thousands(long long Value) {
    QString Digits = QString::number(Value);
    for (int At = static_cast<int>(Digits.size()) - 3; At > 0; At -= 3) {
        Digits.insert(At, QLatin1Char(' '));
    }
    return Digits;
}

// A side longer than the rule reaches: no picture has one.
QString TooLong() {
    return QStringLiteral("mais de %1 pixels de comprido: não se confere")
        .arg(Thousands(SideRule::MaxExtent));
}

// A point of the picture in the person's coordinates: "(10, 10)".
QString PointText(int X, int Row, int Bottom) {
    return QStringLiteral("(%1, %2)").arg(X).arg(static_cast<long long>(Bottom) - Row);
}

// "(10, 10) a (35, 40)".
QString EndsText(const TOutlineEnds& Ends) {
    return QStringLiteral("(%1, %2) a (%3, %4)")
        .arg(Ends.X1)
        .arg(Ends.Y1)
        .arg(Ends.X2)
        .arg(Ends.Y2);
}

// A side whose pixels go from its declared last end back to its first.
QString Reversed(const StepSides& Sides, int Side) {
    const TSide& Of = Sides.Record().Sides()[static_cast<std::size_t>(Side)].Side;
    const int Bottom = Sides.Record().PictureSize().height() - 1;
    return QStringLiteral("desenhado de %1 para %2, ao contrário do declarado")
        .arg(PointText(Of.X2, Of.Y2, Bottom), PointText(Of.X1, Of.Y1, Bottom));
}

// What is wrong with a declared side, each kind of fault with its steps.
QStringList DeclaredFaults(const StepSides& Sides, const SideCheck& Check, int Side) {
    const SideCheck::SideVerdict& Verdict = Check.Sides()[static_cast<std::size_t>(Side)];
    const bool ByColumns = Verdict.ByColumns;
    QStringList Faults;
    if (!Verdict.OffLine.empty()) {
        Faults << QStringLiteral("%1 fora da linha ideal (%2)")
                      .arg(Count(static_cast<int>(Verdict.OffLine.size())),
                           StepList(Verdict.OffLine));
    }
    if (!Verdict.Beyond.empty()) {
        Faults << QStringLiteral("%1 além das pontas (%2)")
                      .arg(Count(static_cast<int>(Verdict.Beyond.size())),
                           StepList(Verdict.Beyond));
    }
    if (!Verdict.Again.empty()) {
        Faults << QStringLiteral("%1 %2 que já tinha um (%3)")
                      .arg(Count(static_cast<int>(Verdict.Again.size())),
                           ByColumns ? QStringLiteral("numa coluna") : QStringLiteral("numa linha"),
                           StepList(Verdict.Again));
    }
    if (!Verdict.Missing.empty()) {
        Faults << Missing(Verdict.Missing, ByColumns, Sides.Record().PictureSize());
    }
    if (Verdict.Reversed) {
        Faults << Reversed(Sides, Side);
    }
    return Faults;
}

// The box's line of a declared side: "base: certa (51 pixels)", or what is wrong with it.
QString DeclaredLine(const StepSides& Sides, const SideCheck& Check, int Side) {
    const SideCheck::SideVerdict& Verdict = Check.Sides()[static_cast<std::size_t>(Side)];
    const QString Name = Sides.Name(Side) + QStringLiteral(": ");
    if (Verdict.Right()) {
        return Name + QStringLiteral("certa (%1)").arg(Count(Verdict.Pixels));
    }
    if (Verdict.EndsOutside) {
        return Name + (Verdict.TooLong ? TooLong() : EndsOutside(Sides, Side));
    }
    return Name + DeclaredFaults(Sides, Check, Side).join(QStringLiteral("; "));
}

// The names of the declared sides along a side of the outline: "lado esquerdo e lado de cima".
QString DeclaredNames(const StepSides& Sides, const OutlineMatch::OutlineSide& Side) {
    QStringList Names;
    for (const int Declared : Side.Declared) {
        if (!Names.contains(Sides.Name(Declared))) {
            Names << Sides.Name(Declared);
        }
    }
    return Names.join(QStringLiteral(" e "));
}

// The stretches of a side of the outline no declared side covers: "falta a parte de (35, 39) a
// (35, 40)".
QStringList PartsMissing(const OutlineMatch::OutlineSide& Side, int Bottom) {
    const SideRule Rule(Side.Device);
    QStringList Parts;
    for (const auto& [From, To] : Side.Uncovered) {
        const SideRule::Pixel A = Rule.PixelAt(From), B = Rule.PixelAt(To);
        Parts << (From == To
                      ? QStringLiteral("falta a parte em %1").arg(PointText(A.X, A.Y, Bottom))
                      : QStringLiteral("falta a parte de %1 a %2")
                            .arg(PointText(A.X, A.Y, Bottom), PointText(B.X, B.Y, Bottom)));
    }
    return Parts;
}

// The line of a side of the outline that declared sides along it make up together.
QString PiecesLine(const StepSides& Sides, const SideCheck& Check,
                   const OutlineMatch::OutlineSide& Side) {
    QStringList Faults;
    int Pixels = 0;
    for (const int Declared : Side.Declared) {
        Pixels += Check.Sides()[static_cast<std::size_t>(Declared)].Pixels;
        const QStringList Own = DeclaredFaults(Sides, Check, Declared);
        if (!Own.isEmpty()) {
            Faults << (Side.Declared.size() > 1 ? Sides.Name(Declared) + QLatin1Char(' ')
                                                : QString()) +
                          Own.join(QStringLiteral("; "));
        }
    }
    Faults << PartsMissing(Side, Sides.Record().PictureSize().height() - 1);
    return DeclaredNames(Sides, Side) + QStringLiteral(": ") +
           (Faults.isEmpty() ? QStringLiteral("certa (%1)").arg(Count(Pixels))
                             : Faults.join(QStringLiteral("; ")));
}

// The faults of a side beyond the one a line tells in full, each kind counted: " (e mais 11
// pixels fora da linha ideal; faltam 12 linhas)"; off the line, beyond the ends, again in a
// column (row), and missing columns (rows).
QString MoreFaults(const std::array<int, 4>& More, bool ByColumns) {
    const QString Line = ByColumns ? QStringLiteral("coluna") : QStringLiteral("linha");
    const QString Lines = ByColumns ? QStringLiteral("colunas") : QStringLiteral("linhas");
    QStringList Parts;
    if (More[0] > 0) {
        Parts << Count(More[0]) + QStringLiteral(" fora da linha ideal");
    }
    if (More[1] > 0) {
        Parts << Count(More[1]) + QStringLiteral(" além das pontas");
    }
    if (More[2] > 0) {
        Parts << Count(More[2]) + QStringLiteral(" numa %1 que já tinha um").arg(Line);
    }
    if (More[3] > 0 && Parts.isEmpty()) {
        return More[3] == 1 ? QStringLiteral(" (falta mais 1 %1)").arg(Line)
                            : QStringLiteral(" (faltam mais %1 %2)").arg(More[3]).arg(Lines);
    }
    if (More[3] > 0) {
        Parts << (More[3] == 1 ? QStringLiteral("falta 1 %1").arg(Line)
                               : QStringLiteral("faltam %1 %2").arg(More[3]).arg(Lines));
    }
    return Parts.isEmpty()
               ? QString()
               : QStringLiteral(" (e mais ") + Parts.join(QStringLiteral("; ")) + QLatin1Char(')');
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

QString CheckStep(const StepSides& Sides, const SideCheck& Check, int Position) {
    const int Index = Position - 1;
    if (Index < 0) {
        return {};
    }
    const SideCheck::StepVerdict& Verdict = Check.Of(Index);
    const int Bottom = Sides.Record().PictureSize().height() - 1;
    const int Side = Sides.SideIndexOf(Index);
    QStringList Lines;
    switch (Verdict.What) {
    case SideCheck::Verdict::NoStep:
        if (Sides.Any() && Sides.Record().StepAt(Index).What == ChangeRecord::Operation::Pixel) {
            Lines << QStringLiteral("sem lado declarado: não conferido");
        }
        break;
    case SideCheck::Verdict::Right:
        break;
    case SideCheck::Verdict::OffLine:
        Lines << QStringLiteral("fora da linha ideal: a %1; a regra punha X %2, Y %3")
                     .arg(Pixels(Verdict.Distance))
                     .arg(Verdict.RulePixel.X)
                     .arg(Bottom - Verdict.RulePixel.Y);
        break;
    case SideCheck::Verdict::Beyond:
        Lines << (Sides.TooLong(Side) ? Sides.Name(Side) + QStringLiteral(": ") + TooLong()
                  : Sides.Within(Side)
                      ? QStringLiteral("fora do lado: além das suas pontas")
                      : QStringLiteral("fora do lado: uma das suas pontas está fora da imagem"));
        break;
    case SideCheck::Verdict::Again:
        Lines << QStringLiteral("%1 já tem um pixel do lado (passo %2)")
                     .arg(LineOf(Sides, Check, Side, Sides.Record().StepAt(Index).At),
                          QString::number(Verdict.EarlierStep + 1));
        break;
    case SideCheck::Verdict::Extra:
        Lines << QStringLiteral("lado a mais: não é um lado da figura");
        break;
    }
    if (Side >= 0 && Sides.Reversed(Side)) {
        Lines << Reversed(Sides, Side);
    }
    if (!Verdict.Gap.empty()) {
        Lines << (Verdict.GapAfter ? QStringLiteral("depois deste passo ")
                                   : QStringLiteral("antes deste passo ")) +
                     Missing(Verdict.Gap, Verdict.GapByColumns, Sides.Record().PictureSize());
    }
    return Lines.join(QLatin1Char('\n'));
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
    if (Now.Guessing) {
        QStringList Answers;
        if (Now.JustAnswered) {
            Answers << GuessVerdict(Sides, Now.Position - 1, Now.AnswerRight);
        }
        if (Now.AnsweredCount > 0) {
            Answers << QStringLiteral("certas %1 de %2").arg(Now.Right).arg(Now.AnsweredCount);
        }
        if (!Answers.isEmpty() && !Now.AtEnd) {
            Lines << Answers.join(QStringLiteral(" · "));
        }
    }
    if (Now.AtEnd) {
        if (Now.Guessing) {
            Lines << GuessSummary(Now.Right, Now.AnsweredCount, Now.Unanswered, Now.AnyDecision);
        }
        Lines << QStringLiteral("fim · Esc volta à imagem");
        return Lines.join(QLatin1Char('\n'));
    }
    Lines << DescribeReplay(Now.Paused, Now.StepsPerSecond);
    Lines << (Now.Asking ? GuessQuestion(Sides, Position) : ReplayKeys(Check.FaultsAnyStep()));
    return Lines.join(QLatin1Char('\n'));
}

QString GuessQuestion(const StepSides& Sides, int Index) {
    const SideRule& Rule = Sides.Rule(Sides.SideIndexOf(Index));
    return QStringLiteral("Adivinha: 1 %1 · 2 %2")
        .arg(NextMoves(Rule, false), NextMoves(Rule, true));
}

QString GuessVerdict(const StepSides& Sides, int Index, bool Right) {
    if (Right) {
        return QStringLiteral("certo");
    }
    const SideRule& Rule = Sides.Rule(Sides.SideIndexOf(Index));
    const int Before = Rule.DecisionAt(Sides.RuleStepOf(Index) - 1);
    return QStringLiteral("não: p = ") + Signed(Before) + Decides(Rule, Before);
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
    const long Pace = std::lround(StepsPerSecond);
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

QString CheckReport(const StepSides& Sides, const SideCheck& Check) {
    const OutlineMatch& Outline = Check.Outline();
    QStringList Lines;
    if (!Outline.Applies()) {
        for (int Side = 0; Side < Sides.Count(); ++Side) {
            Lines << DeclaredLine(Sides, Check, Side);
        }
    } else {
        // A line for each side of the outline, in its order, then the declared sides that are
        // none of it.
        for (const OutlineMatch::OutlineSide& Side : Outline.Sides()) {
            if (Side.Missing()) {
                Lines << QStringLiteral("falta o lado de ") + EndsText(Side.Ends);
            } else if (Side.Exact) {
                Lines << DeclaredLine(Sides, Check, Side.Declared.front());
            } else {
                Lines << PiecesLine(Sides, Check, Side);
            }
        }
        for (int Side = 0; Side < Sides.Count(); ++Side) {
            if (Outline.AlongOf(Side) < 0) {
                Lines << (Sides.Within(Side) ? QStringLiteral("lado a mais: de ") + Sides.Ends(Side)
                                             : DeclaredLine(Sides, Check, Side));
            }
        }
    }
    // A screenful at most: the box's button stays on the screen.
    const int LeftOut = static_cast<int>(Sides.Record().SidesLeftOut());
    const int Beyond = std::max(0, static_cast<int>(Lines.size()) - MostSideLines);
    if (Beyond + LeftOut > 0) {
        Lines = Lines.mid(0, std::min(static_cast<int>(Lines.size()), MostSideLines));
        Lines << (Beyond + LeftOut == 1
                      ? QStringLiteral("e mais 1 lado")
                      : QStringLiteral("e mais %1 lados").arg(Thousands(Beyond + LeftOut)));
    }
    if (Outline.Applies()) {
        for (const OutlineMatch::HalfTaken& Half : Outline.Halves()) {
            Lines << QStringLiteral("%1 = %2,5: a rotina tomou %3 %4")
                         .arg(QString::fromStdString(TermFormula(Half.Term, !Half.Column)))
                         .arg(Half.Sum / 2)
                         .arg(Half.Column ? QStringLiteral("X") : QStringLiteral("Y"))
                         .arg(Half.Taken);
        }
    }
    const int Unchecked = static_cast<int>(Check.Unchecked().size());
    if (!Sides.Any()) {
        Lines << (Unchecked > 0
                      ? QStringLiteral("Nenhum lado declarado: %1 não conferidos.")
                            .arg(Count(Unchecked))
                      : QStringLiteral("A última mudança não tem lados: nada a conferir."));
    } else if (Unchecked > 0) {
        Lines << QStringLiteral("%1 sem lado declarado (%2): não conferidos")
                     .arg(Count(Unchecked), StepList(Check.Unchecked()));
    }
    return Lines.join(QLatin1Char('\n'));
}

QStringList FaultLines(const StepSides& Sides, const SideCheck& Check) {
    const ChangeRecord& Record = Sides.Record();
    const int Bottom = Record.PictureSize().height() - 1;
    const auto Place = [&](int Index) {
        const QPoint At = Record.StepAt(Index).At;
        return QStringLiteral("passo %1 (X %2, Y %3)")
            .arg(Index + 1)
            .arg(At.x())
            .arg(Bottom - At.y());
    };
    QStringList Lines;
    for (int Side = 0; Side < Sides.Count(); ++Side) {
        const SideCheck::SideVerdict& Verdict = Check.Sides()[static_cast<std::size_t>(Side)];
        if (Verdict.Right()) {
            continue;
        }
        const QString Name = Sides.Name(Side) + QStringLiteral(": ");
        if (Verdict.Extra) {
            Lines << QStringLiteral("lado a mais: de ") + Sides.Ends(Side);
            continue;
        }
        if (Verdict.EndsOutside) {
            Lines << Name + (Verdict.TooLong ? TooLong() : EndsOutside(Sides, Side));
            continue;
        }
        // The fault a person meets first along the steps; a missing column (row) after them.
        int First = Record.StepCount();
        for (const std::vector<int>* Kind : {&Verdict.OffLine, &Verdict.Beyond, &Verdict.Again}) {
            if (!Kind->empty()) {
                First = std::min(First, Kind->front());
            }
        }
        // Each kind of fault beyond that one, counted.
        std::array<int, 4> More{
            static_cast<int>(Verdict.OffLine.size()), static_cast<int>(Verdict.Beyond.size()),
            static_cast<int>(Verdict.Again.size()), static_cast<int>(Verdict.Missing.size())};
        QString Fault;
        if (First == Record.StepCount() && !Verdict.Missing.empty()) {
            Fault = Missing({Verdict.Missing.front()}, Verdict.ByColumns, Record.PictureSize());
            --More[3];
        } else if (First < Record.StepCount()) {
            const SideCheck::StepVerdict& Step = Check.Of(First);
            const bool OffLine = Step.What == SideCheck::Verdict::OffLine;
            const bool Beyond = Step.What == SideCheck::Verdict::Beyond;
            --More[OffLine ? 0 : Beyond ? 1 : 2];
            Fault = Place(First) +
                    (OffLine  ? QStringLiteral(" a %1 da linha ideal").arg(Pixels(Step.Distance))
                     : Beyond ? QStringLiteral(" além das pontas do lado")
                              : QStringLiteral(" %1 que já tinha o passo %2")
                                    .arg(Verdict.ByColumns ? QStringLiteral("numa coluna")
                                                           : QStringLiteral("numa linha"))
                                    .arg(Step.EarlierStep + 1));
        }
        if (!Fault.isEmpty()) {
            Lines << Name + Fault + MoreFaults(More, Verdict.ByColumns);
        }
        if (Verdict.Reversed) {
            Lines << Name + Reversed(Sides, Side);
        }
    }
    if (const OutlineMatch& Outline = Check.Outline(); Outline.Applies()) {
        for (const OutlineMatch::OutlineSide& Side : Outline.Sides()) {
            if (Side.Missing()) {
                Lines << QStringLiteral("falta o lado de ") + EndsText(Side.Ends);
            } else if (!Side.Uncovered.empty()) {
                Lines << DeclaredNames(Sides, Side) + QStringLiteral(": ") +
                             PartsMissing(Side, Bottom).join(QStringLiteral("; "));
            }
        }
    }
    if (const std::vector<int>& Unchecked = Check.Unchecked(); !Unchecked.empty()) {
        Lines << Place(Unchecked.front()) + QStringLiteral(" sem lado declarado") +
                     (Unchecked.size() > 1
                          ? QStringLiteral(" (e mais %1)").arg(Unchecked.size() - 1)
                          : QString());
    }
    return Lines;
}
