/*
 * Puts a change's steps, the rule's decisions and the check's verdicts into Portuguese text for a
 * replay, a table and reports. The facts come from ChangeRecord, StepSides and SideCheck; the
 * functions here choose the words and keep no state. A Position counts the steps already made, so
 * 0 is the picture before the change and Position − 1 is the index of the step shown, while an
 * Index is used as it is. Pixels come in device rows, counted downward, and wherever a text says Y
 * the row is turned round as height − 1 − row.
 */
#include "steps/StepText.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The area must start at (0, 0) and have the picture's exact size.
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

// Writes column and device row as they are, without turning the row into an upward Y.
QString Corner(QPoint At) { return QStringLiteral("(%1, %2)").arg(At.x()).arg(At.y()); }

QString DescribeOperation(const ChangeRecord::Step& Step, QSize Picture) {
    switch (Step.What) {
    case ChangeRecord::Operation::Pixel:
        return DescribePixel(Step.At, Picture.height(), Step.Colour);
    case ChangeRecord::Operation::Clear:
        // The mask drops the alpha byte, so white counts whatever its alpha. A whole clear in
        // another colour, or a white one of a part, is described by its corners below.
        if (WholePicture(Step, Picture) && (Step.Colour & 0xFFFFFF) == 0xFFFFFF) {
            return QStringLiteral("limpa a imagem");
        }
        // QRect's bottomRight is the last pixel inside, so an area of 10 by 10 from (0, 0) reads
        // "(0, 0) a (9, 9)".
        return QStringLiteral("pinta de %1 a %2 de %3")
            .arg(Corner(Step.Area.topLeft()), Corner(Step.Area.bottomRight()),
                 ColourName(Step.Colour));
    case ChangeRecord::Operation::Text:
        // Both strings go in one arg call, which fills the places in a single pass: a written text
        // that itself holds "%2" stays as it is.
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
    // 0.52 would read "0,5" and gets a second digit, "0,52"; 0.5004 needs all four. The limit of 4
    // ends the loop for values still closer to a half.
    int Digits = 1;
    while (Digits < 4 && Distance > 0.5 &&
           QString::number(Distance, 'f', Digits).toDouble() == 0.5) {
        ++Digits;
    }
    const QString Number =
        QString::number(Distance, 'f', Digits).replace(QLatin1Char('.'), QLatin1Char(','));
    // The singular holds below two: 1.5 gives "1,5 pixel", 2 gives "2,0 pixels".
    return Number + (Distance < 2 ? QStringLiteral(" pixel") : QStringLiteral(" pixels"));
}

// Steps by their numbers (from 1): "passo 57", "passos 57 e 61", "passos 1, 2, 3, 4 e mais 7".
QString StepList(const std::vector<int>& Indices) {
    // Indices must hold at least one step, since the last number is taken off the list below; the
    // callers test for that first.
    constexpr std::size_t Shown = 4;
    QStringList Numbers;
    for (std::size_t I = 0; I < Indices.size() && I < Shown; ++I) {
        Numbers << QString::number(Indices[I] + 1);
    }
    const QString Word = Indices.size() == 1 ? QStringLiteral("passo ") : QStringLiteral("passos ");
    // Past four steps the rest is only counted, so eleven steps end in "e mais 7".
    if (Indices.size() > Shown) {
        return Word + Numbers.join(QStringLiteral(", ")) +
               QStringLiteral(" e mais %1").arg(Indices.size() - Shown);
    }
    const QString Last = Numbers.takeLast();
    return Word + (Numbers.isEmpty()
                       ? Last
                       : Numbers.join(QStringLiteral(", ")) + QStringLiteral(" e ") + Last);
}

// A column as the person names it, "a coluna X 35", or a device row, "a linha Y 33".
QString LineOf(const StepSides& Sides, int Side, QPoint At) {
    // Only the row-driven case needs the bottom row: in a picture 100 high, device row 66 is Y 33.
    const int Bottom = Sides.Record().PictureSize().height() - 1;
    return Sides.Rule(Side).DrivenByColumns() ? QStringLiteral("a coluna X %1").arg(At.x())
                                              : QStringLiteral("a linha Y %1").arg(Bottom - At.y());
}

// The columns (device rows) where a side has no pixel: "falta a linha Y 33", "faltam as colunas
// X 3 e X 4", "faltam 7 colunas (X 3, X 4, X 5, X 6 e mais 3)".
QString Missing(const std::vector<int>& Lines, bool Columns, QSize Picture) {
    // Lines must not be empty. Its entries are columns or device rows as Columns says, and only
    // the rows are turned round for the text.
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
    // Two to four lines get here, so something is left to join once the last is taken off for the
    // "e".
    const QString Last = Named.takeLast();
    return QStringLiteral("faltam as %1 %2 e %3").arg(Many, Named.join(QStringLiteral(", ")), Last);
}

// A whole number with a minus sign, as the working of a value writes it: "−20".
QString Signed(long long Value) {
    // The parameter is wider than the int decision values passed in, so negating the lowest of
    // them does not overflow. The sign written is the typographic minus, not the hyphen
    // QString::number would give.
    return Value < 0 ? QStringLiteral("−%1").arg(-Value) : QString::number(Value);
}

// A slanted side's extents by their names, whichever coordinate drives it.
struct Extents {
    // The major extent is the width only where columns drive. From (10, 10) to (35, 40) the rows
    // drive with a major extent of 30 and a minor one of 25, which gives Dx = 25 and Dy = 30.
    explicit Extents(const SideRule& Rule)
        : Dx(Rule.DrivenByColumns() ? Rule.MajorExtent() : Rule.MinorExtent()),
          Dy(Rule.DrivenByColumns() ? Rule.MinorExtent() : Rule.MajorExtent()) {}
    int Dx;
    int Dy;
};

// The extents of the slanted side step Index is on; none off one.
std::optional<Extents> ExtentsAt(const StepSides& Sides, int Index) {
    const int Side = Sides.SideIndexOf(Index);
    // The same conditions as in StepSides::DecisionOf but for the limit on the pixel's number: a
    // step past the rule's last pixel still has extents, though no decision.
    if (Side < 0 || !Sides.Within(Side) || !Sides.Rule(Side).Slanted()) {
        return std::nullopt;
    }
    return Extents(Sides.Rule(Side));
}

// What the side's next pixel does, where the minor coordinate moves and where it stays: "sobe
// uma linha", "fica na coluna". Rows count downward on the device: a side whose rows go down
// climbs up the screen.
QString NextMoves(const SideRule& Rule, bool Moves) {
    // The minor coordinate is the row where columns drive, and a growing device row is lower on
    // the screen, hence "desce" for Forward.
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
    // A value of exactly 0 goes with "fica", as the rule moves only above 0.
    return (Decision > 0 ? QStringLiteral(" > 0: o seguinte ")
                         : QStringLiteral(" ≤ 0: o seguinte ")) +
           NextMoves(Rule, Decision > 0);
}

// A side declared with an end the picture has not.
QString EndsOutside(const StepSides& Sides, int Side) {
    return QStringLiteral("uma ponta fora da imagem: de ") + Sides.Ends(Side);
}

} // namespace

// Alpha is ignored here as well. A colour without a name becomes six upper-case hexadecimal
// digits, padded with zeros: 0x0012AB gives "#0012AB".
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

// The column stands in the text twice, as X and as "coluna", and one arg fills both places. Row 66
// of a picture 100 high reads "Y 33" and "linha 66".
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
    // At 0 there is no step to read, and Position − 1 would index before the first.
    if (Position == 0) {
        return Of + QStringLiteral("a imagem antes da mudança");
    }
    return Of + DescribeOperation(Record.StepAt(Position - 1), Picture);
}

// Builds up to three lines: the side's name with any earlier step on the same pixel, the extents,
// and the decision. WithDecision lets the caller hold back the last, which would give away the
// answer while a guess is asked for.
QString ExplainStep(const StepSides& Sides, int Position, bool WithDecision) {
    const int Index = Position - 1;
    if (Index < 0) {
        return {};
    }
    QString Side = Sides.NameOf(Index);
    // Empty means a step of no side, since StepSides names an unnamed side by its ends.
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
    // A straight side, or a pixel past the rule's last, has no decision, and the text ends with
    // what is known of the side.
    if (!Decision || !WithDecision) {
        return Side;
    }
    const SideRule& Rule = Sides.Rule(Sides.SideIndexOf(Index));
    const QString Value = QStringLiteral("\np = ") + DecisionSum(Sides, Position);
    // Where the side has no next pixel, by its rule or in the change (a routine may leave a
    // corner to the side that meets it there), nothing is announced of one.
    if (!Sides.ChoiceAfter(Index)) {
        return Side + Value + QStringLiteral(": último pixel do lado");
    }
    // The first pixel from (10, 10) to (35, 40) gives "p = 2·Dx − Dy = 2·25 − 30 = 20 > 0: o
    // seguinte avança uma coluna".
    return Side + Value + Decides(Rule, *Decision);
}

QString SideExtents(const StepSides& Sides, int Position) {
    // Position is tested first because ExtentsAt needs a valid step index.
    const std::optional<Extents> Of = Position > 0 ? ExtentsAt(Sides, Position - 1) : std::nullopt;
    return Of ? QStringLiteral("Dx = %1, Dy = %2").arg(Of->Dx).arg(Of->Dy) : QString();
}

// Writes the working that leads to the decision value, not only the value: from the extents at a
// side's first pixel, from the previous value at the others. It is empty wherever DecisionOf has
// none, so what follows can count on a slanted side and a K within the rule's pixels.
QString DecisionSum(const StepSides& Sides, int Position) {
    const int Index = Position - 1;
    const std::optional<int> Decision = Index >= 0 ? Sides.DecisionOf(Index) : std::nullopt;
    if (!Decision) {
        return {};
    }
    const SideRule& Rule = Sides.Rule(Sides.SideIndexOf(Index));
    const Extents Of(Rule);
    const int K = Sides.PixelOfSide(Index);
    // The side's minor extent is the one doubled at each step: Dy where it steps by columns.
    const bool ByColumns = Rule.DrivenByColumns();
    const QString Minor = ByColumns ? QStringLiteral("Dy") : QStringLiteral("Dx");
    const QString Major = ByColumns ? QStringLiteral("Dx") : QStringLiteral("Dy");
    const QString Result = QStringLiteral(" = ") + Signed(*Decision);
    if (K == 0) {
        // The first arg call fills the names in places 1 and 2, and the next two the numbers in 3
        // and 4.
        return QStringLiteral("2·%1 − %2 = 2·%3 − %4")
                   .arg(Minor, Major)
                   .arg(Rule.MinorExtent())
                   .arg(Rule.MajorExtent()) +
               Result;
    }
    // The sign of the previous value says which term was added. With extents 25 and 30, the first
    // value 20 is above 0, so the next reads "20 + 2·Dx − 2·Dy = 10".
    const int Before = Rule.DecisionAt(K - 1);
    return Signed(Before) +
           (Before > 0 ? QStringLiteral(" + 2·%1 − 2·%2").arg(Minor, Major)
                       : QStringLiteral(" + 2·%1").arg(Minor)) +
           Result;
}

// Says what the check found at the step shown. An empty text means there is nothing to report, and
// DescribeReplayStep then adds no line for it.
QString CheckStep(const StepSides& Sides, const SideCheck& Check, int Position) {
    const int Index = Position - 1;
    if (Index < 0) {
        return {};
    }
    const SideCheck::StepVerdict& Verdict = Check.Of(Index);
    const int Bottom = Sides.Record().PictureSize().height() - 1;
    switch (Verdict.What) {
    case SideCheck::Verdict::NoStep:
        // The notice appears only in a change that declares sides; without any, it would repeat at
        // each pixel.
        if (Sides.Any() && Sides.Record().StepAt(Index).What == ChangeRecord::Operation::Pixel) {
            return QStringLiteral("sem lado declarado: não conferido");
        }
        return {};
    case SideCheck::Verdict::Right:
        return {};
    case SideCheck::Verdict::OffLine:
        // The rule's pixel is stored in device rows and turned round here, to agree with the Y of
        // the step's own description.
        return QStringLiteral("fora da linha ideal: a %1; a regra punha X %2, Y %3")
            .arg(Pixels(Verdict.Distance))
            .arg(Verdict.RulePixel.X)
            .arg(Bottom - Verdict.RulePixel.Y);
    case SideCheck::Verdict::Beyond:
        // Both cases carry the verdict Beyond, so the side itself is asked which of them it is.
        return Sides.Within(Sides.SideIndexOf(Index))
                   ? QStringLiteral("fora do lado: além das suas pontas")
                   : QStringLiteral("fora do lado: uma das suas pontas está fora da imagem");
    case SideCheck::Verdict::Again:
        // EarlierStep is an index; the text counts steps from 1.
        return QStringLiteral("%1 já tem um pixel do lado (passo %2)")
            .arg(LineOf(Sides, Sides.SideIndexOf(Index), Sides.Record().StepAt(Index).At),
                 QString::number(Verdict.EarlierStep + 1));
    }
    return {};
}

// Composes the whole caption of a replay: the step, its explanation and check, the guessing score,
// then either the closing lines or the pace and the keys. Parts with nothing to say leave no empty
// line.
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
            // The answer just given was about the step now shown, hence its index, Position − 1.
            Answers << GuessVerdict(Sides, Now.Position - 1, Now.AnswerRight);
        }
        if (Now.AnsweredCount > 0) {
            Answers << QStringLiteral("certas %1 de %2").arg(Now.Right).arg(Now.AnsweredCount);
        }
        // At the end the summary below gives the score, so this line is left out.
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
    // Position is used as an index here on purpose: with Position steps made, it is the index of
    // the next one, which the question is about.
    Lines << (Now.Asking ? GuessQuestion(Sides, Position) : ReplayKeys(Check.FaultsAnyStep()));
    return Lines.join(QLatin1Char('\n'));
}

// Index is the step still to be made. It must be on a side, as its side index is used unchecked.
// Answer 1 is staying and 2 is moving, in the words of that side's direction.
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
    // Step Index was decided by the value at the pixel before it, so it must not be its side's
    // first pixel. The correction shows that value and what follows from it.
    const int Before = Rule.DecisionAt(Sides.PixelOfSide(Index) - 1);
    return QStringLiteral("não: p = ") + Signed(Before) + Decides(Rule, Before);
}

QString GuessSummary(int Right, int Answered, int Unanswered, bool AnyDecision) {
    // Without a decision in the change a score would read "0 de 0", so a sentence of its own takes
    // its place.
    if (!AnyDecision) {
        return QStringLiteral("Nenhuma decisão a adivinhar");
    }
    QString Summary =
        QStringLiteral("Acertou %1 de %2 %3")
            .arg(Right)
            .arg(Answered)
            .arg(Answered == 1 ? QStringLiteral("decisão") : QStringLiteral("decisões"));
    // Decisions seen but not answered are told apart and do not enter the total in "Acertou".
    if (Unanswered > 0) {
        Summary += Unanswered == 1 ? QStringLiteral(" · 1 vista sem resposta")
                                   : QStringLiteral(" · %1 vistas sem resposta").arg(Unanswered);
    }
    return Summary;
}

QString DescribeReplay(bool Paused, double StepsPerSecond) {
    // The singular is chosen after rounding, so a pace of 1.4 reads "1 passo por segundo".
    const long Pace = std::lround(StepsPerSecond);
    const QString Steps = Pace == 1 ? QStringLiteral("1 passo por segundo")
                                    : QStringLiteral("%1 passos por segundo").arg(Pace);
    return Paused ? QStringLiteral("em pausa · ") + Steps : Steps;
}

// The F key is announced only where there is a faulty step to go to.
QString ReplayKeys(bool WithFaults) {
    return WithFaults ? QStringLiteral("Espaço: pausa · ← →: um passo · + −: ritmo · F: falha "
                                       "seguinte · Esc: termina")
                      : QStringLiteral("Espaço: pausa · ← →: um passo · + −: ritmo · Esc: termina");
}

// Makes one tab-separated row per step under a header row. It works out the sides and the check
// itself, in that order, since the check is built from the sides.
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
        // The thirteen cells must keep the header's order. X and "coluna" hold the same number,
        // while Y counts upward and "linha" downward. Cells with nothing to tell stay empty, so
        // that the later ones keep their columns.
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

// Gives each side a line, right or not, and then one for pixels of no side. Unlike FaultLines, it
// names all the kinds of fault a side has, with their steps.
QString CheckReport(const StepSides& Sides, const SideCheck& Check) {
    QStringList Lines;
    for (int Side = 0; Side < Sides.Count(); ++Side) {
        const SideCheck::SideVerdict& Verdict = Check.Sides()[static_cast<std::size_t>(Side)];
        if (Verdict.Right()) {
            Lines << QStringLiteral("%1: certa (%2)").arg(Sides.Name(Side), Count(Verdict.Pixels));
            continue;
        }
        // The pixels of such a side are all Beyond for this one reason, so the reason is told
        // instead of a list of them.
        if (Verdict.EndsOutside) {
            Lines << Sides.Name(Side) + QStringLiteral(": ") + EndsOutside(Sides, Side);
            continue;
        }
        const bool ByColumns = Sides.Rule(Side).DrivenByColumns();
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
                               ByColumns ? QStringLiteral("numa coluna")
                                         : QStringLiteral("numa linha"),
                               StepList(Verdict.Again));
        }
        // One stray pixel may show up twice in a line: as off the ideal line, and through the
        // column (row) it left without a nearest pixel.
        if (!Verdict.Missing.empty()) {
            Faults << Missing(Verdict.Missing, ByColumns, Sides.Record().PictureSize());
        }
        Lines << Sides.Name(Side) + QStringLiteral(": ") + Faults.join(QStringLiteral("; "));
    }
    const int Unchecked = static_cast<int>(Check.Unchecked().size());
    // With no side declared the lines above are none, and this sentence is the whole report.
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

// Gives one line per faulty side, with its first fault and the number of the others, and one for
// the pixels of no side. A change with nothing to fault gives an empty list.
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
    // The fault already described is not counted again: four faults give "(e mais 3)".
    const auto More = [](int Faults) {
        return Faults > 1 ? QStringLiteral(" (e mais %1)").arg(Faults - 1) : QString();
    };
    QStringList Lines;
    for (int Side = 0; Side < Sides.Count(); ++Side) {
        const SideCheck::SideVerdict& Verdict = Check.Sides()[static_cast<std::size_t>(Side)];
        if (Verdict.Right()) {
            continue;
        }
        // An end outside counts as a single fault, however many pixels the side has.
        const int Faults = Verdict.EndsOutside
                               ? 1
                               : static_cast<int>(Verdict.OffLine.size() + Verdict.Beyond.size() +
                                                  Verdict.Again.size() + Verdict.Missing.size());
        // The fault a person meets first along the steps; a missing column (row) after them.
        int First = Record.StepCount();
        // Each list is in step order, so its front is its earliest. With OffLine {7} and Again
        // {4}, First becomes 4, shown as "passo 5". It stays at StepCount, which is no step's
        // index, when all three are empty.
        for (const std::vector<int>* Kind : {&Verdict.OffLine, &Verdict.Beyond, &Verdict.Again}) {
            if (!Kind->empty()) {
                First = std::min(First, Kind->front());
            }
        }
        QString Fault;
        if (Verdict.EndsOutside) {
            Fault = EndsOutside(Sides, Side);
        } else if (First == Record.StepCount()) {
            // A side that is not right, with its ends inside and no faulty step, must have a
            // missing line, so front() has something to return.
            Fault = Missing({Verdict.Missing.front()}, Sides.Rule(Side).DrivenByColumns(),
                            Record.PictureSize());
        } else {
            const SideCheck::StepVerdict& Step = Check.Of(First);
            // First came from one of the three lists, so its verdict is OffLine, Beyond or, in the
            // last branch, Again, the one that has an EarlierStep.
            Fault =
                Place(First) +
                (Step.What == SideCheck::Verdict::OffLine
                     ? QStringLiteral(" a %1 da linha ideal").arg(Pixels(Step.Distance))
                 : Step.What == SideCheck::Verdict::Beyond
                     ? QStringLiteral(" além das pontas do lado")
                     : QStringLiteral(" %1 que já tinha o passo %2")
                           .arg(Sides.Rule(Side).DrivenByColumns() ? QStringLiteral("numa coluna")
                                                                   : QStringLiteral("numa linha"))
                           .arg(Step.EarlierStep + 1));
        }
        Lines << Sides.Name(Side) + QStringLiteral(": ") + Fault + More(Faults);
    }
    if (const std::vector<int>& Unchecked = Check.Unchecked(); !Unchecked.empty()) {
        // Unchecked steps are stored in step order too, so the front is the first a person meets.
        Lines << Place(Unchecked.front()) + QStringLiteral(" sem lado declarado") +
                     More(static_cast<int>(Unchecked.size()));
    }
    return Lines;
}
