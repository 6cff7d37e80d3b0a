#include "steps/CheckText.h"

#include "steps/ChangeAnalysis.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// "1 pixel", "51 pixels".
QString Count(int Pixels) {
    return Pixels == 1 ? QStringLiteral("1 pixel") : QStringLiteral("%1 pixels").arg(Pixels);
}

// "numa coluna", "numa linha": where a side has a pixel again, as its segment is driven.
QString InALine(bool ByColumns) {
    return ByColumns ? QStringLiteral("numa coluna") : QStringLiteral("numa linha");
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

// What a step that is no pixel puts on the picture: "escreve um texto".
QString NotAPixel(const ChangeRecord::Step& Step, QSize Picture) {
    switch (Step.What) {
    case ChangeRecord::Operation::Text:
        return QStringLiteral("escreve um texto");
    case ChangeRecord::Operation::Fill:
        return QStringLiteral("preenche uma área");
    case ChangeRecord::Operation::Clear:
        return ClearsToWhite(Step, Picture) ? QStringLiteral("limpa a imagem")
                                            : QStringLiteral("pinta um rectângulo");
    case ChangeRecord::Operation::Pixel:
        break;
    }
    return {};
}

// "passo 22 escreve um texto, que não é de nenhum lado".
QString NotAPixelLine(const StepSides& Sides, int Index) {
    const ChangeRecord& Record = Sides.Record();
    return QStringLiteral("passo %1 %2, que não é de nenhum lado")
        .arg(QString::number(Index + 1), NotAPixel(Record.StepAt(Index), Record.PictureSize()));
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
                      .arg(Count(static_cast<int>(Verdict.Again.size())), InALine(ByColumns),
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

// A side of the outline no declaration covers: "falta o lado de (20, 40) a (50, 40)".
QString MissingSide(const OutlineMatch::OutlineSide& Side) {
    return QStringLiteral("falta o lado de ") + EndsText(Side.Ends);
}

// A step as the person finds it: "passo 57 (X 35, Y 31)".
QString Place(const ChangeRecord& Record, int Index) {
    const QPoint At = Record.StepAt(Index).At;
    return QStringLiteral("passo %1 (X %2, Y %3)")
        .arg(Index + 1)
        .arg(At.x())
        .arg(Record.PictureSize().height() - 1 - At.y());
}

// Of a step of no side: a pixel where the change declares sides is not checked; a step of a
// drawing that puts no pixel is no side's.
QString NoSideStep(const StepSides& Sides, const SideCheck& Check, int Index) {
    if (Sides.Any() && Sides.Record().StepAt(Index).What == ChangeRecord::Operation::Pixel) {
        return QStringLiteral("sem lado declarado: não conferido");
    }
    if (std::find(Check.NotPixels().begin(), Check.NotPixels().end(), Index) !=
        Check.NotPixels().end()) {
        return QStringLiteral("não é de nenhum lado");
    }
    return {};
}

// Of a pixel off the line: how far, and the pixel the midpoint rule puts in its column (row).
QString OffLineStep(const StepSides& Sides, const SideCheck::StepVerdict& Verdict) {
    const int Bottom = Sides.Record().PictureSize().height() - 1;
    return QStringLiteral("fora da linha ideal: a %1; a regra punha X %2, Y %3")
        .arg(Pixels(Verdict.Distance))
        .arg(Verdict.RulePixel.X)
        .arg(Bottom - Verdict.RulePixel.Y);
}

// Of a pixel beyond its side: past the ends of the ideal segment, or of a side with no segment
// to hold it to.
QString BeyondStep(const StepSides& Sides, int Side) {
    if (Sides.TooLong(Side)) {
        return Sides.Name(Side) + QStringLiteral(": ") + TooLong();
    }
    return Sides.Within(Side)
               ? QStringLiteral("fora do lado: além das suas pontas")
               : QStringLiteral("fora do lado: uma das suas pontas está fora da imagem");
}

// What the check's verdict on the step says; empty for a right pixel, or a step nothing checks.
QString VerdictOfStep(const StepSides& Sides, const SideCheck& Check, int Index) {
    const SideCheck::StepVerdict& Verdict = Check.Of(Index);
    const int Side = Sides.SideIndexOf(Index);
    switch (Verdict.What) {
    case SideCheck::Verdict::NoStep:
        return NoSideStep(Sides, Check, Index);
    case SideCheck::Verdict::Right:
        return {};
    case SideCheck::Verdict::OffLine:
        return OffLineStep(Sides, Verdict);
    case SideCheck::Verdict::Beyond:
        return BeyondStep(Sides, Side);
    case SideCheck::Verdict::Again:
        return QStringLiteral("%1 já tem um pixel do lado (passo %2)")
            .arg(LineOf(Sides, Check, Side, Sides.Record().StepAt(Index).At),
                 QString::number(Verdict.EarlierStep + 1));
    case SideCheck::Verdict::Extra:
        return QStringLiteral("lado a mais: não é um lado da figura");
    }
    return {};
}

// The columns (rows) a side lacks next to the step, just before it or after its last.
QString GapAtStep(const StepSides& Sides, const SideCheck::StepVerdict& Verdict) {
    return (Verdict.GapAfter ? QStringLiteral("depois deste passo ")
                             : QStringLiteral("antes deste passo ")) +
           Missing(Verdict.Gap, Verdict.GapByColumns, Sides.Record().PictureSize());
}

// The box's lines where the change drew no figure of the table: a line a declared side.
QStringList DeclaredLines(const StepSides& Sides, const SideCheck& Check) {
    QStringList Lines;
    for (int Side = 0; Side < Sides.Count(); ++Side) {
        Lines << DeclaredLine(Sides, Check, Side);
    }
    return Lines;
}

// The box's lines for a figure: a line for each side of the outline, in its order, then the
// declared sides that are none of it.
QStringList OutlineLines(const StepSides& Sides, const SideCheck& Check) {
    const OutlineMatch& Outline = Check.Outline();
    QStringList Lines;
    for (const OutlineMatch::OutlineSide& Side : Outline.Sides()) {
        if (Side.Missing()) {
            Lines << MissingSide(Side);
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
    return Lines;
}

// A screenful at most, so that the box's button stays on the screen: the sides beyond it, and
// those the record left out, counted in a last line.
void KeepToAScreenful(QStringList& Lines, int LeftOut) {
    const int Beyond = std::max(0, static_cast<int>(Lines.size()) - MostSideLines);
    if (Beyond + LeftOut > 0) {
        Lines = Lines.mid(0, std::min(static_cast<int>(Lines.size()), MostSideLines));
        Lines << (Beyond + LeftOut == 1
                      ? QStringLiteral("e mais 1 lado")
                      : QStringLiteral("e mais %1 lados").arg(Thousands(Beyond + LeftOut)));
    }
}

// The halves that are not whole at the figure's points, and what the routine took of each:
// "(X1 + X2) / 2 = 32,5: a rotina tomou X 32".
QStringList HalvesLines(const OutlineMatch& Outline) {
    QStringList Lines;
    if (!Outline.Applies()) {
        return Lines;
    }
    for (const OutlineMatch::HalfTaken& Half : Outline.Halves()) {
        Lines << QStringLiteral("%1 = %2,5: a rotina tomou %3 %4")
                     .arg(QString::fromStdString(TermFormula(Half.Term, !Half.Column)))
                     .arg(Half.Sum / 2)
                     .arg(Half.Column ? QStringLiteral("X") : QStringLiteral("Y"))
                     .arg(Half.Taken);
    }
    return Lines;
}

// The box's line of the pixels no side checks; where no side is declared, that nothing is.
QStringList UncheckedLines(const StepSides& Sides, const SideCheck& Check) {
    const int Unchecked = static_cast<int>(Check.Unchecked().size());
    if (!Sides.Any()) {
        return {
            Unchecked > 0
                ? QStringLiteral("Nenhum lado declarado: %1 não conferidos.").arg(Count(Unchecked))
                : QStringLiteral("A última mudança não tem lados: nada a conferir.")};
    }
    if (Unchecked > 0) {
        return {QStringLiteral("%1 sem lado declarado (%2): não conferidos")
                    .arg(Count(Unchecked), StepList(Check.Unchecked()))};
    }
    return {};
}

// The box's line of the steps of a drawing that put no pixel: the one in full, or many listed.
QStringList NotPixelsLines(const StepSides& Sides, const SideCheck& Check) {
    const std::vector<int>& NotPixels = Check.NotPixels();
    if (NotPixels.size() == 1) {
        return {NotAPixelLine(Sides, NotPixels.front())};
    }
    if (!NotPixels.empty()) {
        return {QStringLiteral("%1 passos que não põem pixels (%2): não são de nenhum lado")
                    .arg(QString::number(NotPixels.size()), StepList(NotPixels))};
    }
    return {};
}

// The fault of a side a person meets first along the steps: the earliest of its faulty pixels.
// StepCount where it has none.
int FirstFaultyStep(const SideCheck::SideVerdict& Verdict, int StepCount) {
    int First = StepCount;
    for (const std::vector<int>* Kind : {&Verdict.OffLine, &Verdict.Beyond, &Verdict.Again}) {
        if (!Kind->empty()) {
            First = std::min(First, Kind->front());
        }
    }
    return First;
}

// What is wrong with a faulty pixel, after its place: " a 0,8 pixel da linha ideal".
QString PixelFault(const SideCheck::StepVerdict& Step, bool ByColumns) {
    if (Step.What == SideCheck::Verdict::OffLine) {
        return QStringLiteral(" a %1 da linha ideal").arg(Pixels(Step.Distance));
    }
    if (Step.What == SideCheck::Verdict::Beyond) {
        return QStringLiteral(" além das pontas do lado");
    }
    return QStringLiteral(" %1 que já tinha o passo %2")
        .arg(InALine(ByColumns))
        .arg(Step.EarlierStep + 1);
}

// A side's first fault in full and the others counted by kind, as MoreFaults counts them: the
// first faulty pixel, or, where all its pixels are right, the first column (row) it lacks.
// Empty where it has neither.
QString FirstFaultAndMore(const StepSides& Sides, const SideCheck& Check,
                          const SideCheck::SideVerdict& Verdict) {
    const ChangeRecord& Record = Sides.Record();
    const int First = FirstFaultyStep(Verdict, Record.StepCount());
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
        Fault = Place(Record, First) + PixelFault(Step, Verdict.ByColumns);
    }
    return Fault.isEmpty() ? QString() : Fault + MoreFaults(More, Verdict.ByColumns);
}

// The lines of a declared side that is not right: its first fault and the others counted, and
// that it is drawn against its declaration; or that it is no side of the outline, or has an end
// outside the picture.
QStringList SideFaults(const StepSides& Sides, const SideCheck& Check, int Side) {
    const SideCheck::SideVerdict& Verdict = Check.Sides()[static_cast<std::size_t>(Side)];
    if (Verdict.Right()) {
        return {};
    }
    const QString Name = Sides.Name(Side) + QStringLiteral(": ");
    if (Verdict.Extra) {
        return {QStringLiteral("lado a mais: de ") + Sides.Ends(Side)};
    }
    if (Verdict.EndsOutside) {
        return {Name + (Verdict.TooLong ? TooLong() : EndsOutside(Sides, Side))};
    }
    QStringList Lines;
    if (const QString Fault = FirstFaultAndMore(Sides, Check, Verdict); !Fault.isEmpty()) {
        Lines << Name + Fault;
    }
    if (Verdict.Reversed) {
        Lines << Name + Reversed(Sides, Side);
    }
    return Lines;
}

// For a figure, a line for each side of its outline missing or not covered whole.
QStringList OutlineFaults(const StepSides& Sides, const SideCheck& Check) {
    const OutlineMatch& Outline = Check.Outline();
    QStringList Lines;
    if (!Outline.Applies()) {
        return Lines;
    }
    const int Bottom = Sides.Record().PictureSize().height() - 1;
    for (const OutlineMatch::OutlineSide& Side : Outline.Sides()) {
        if (Side.Missing()) {
            Lines << MissingSide(Side);
        } else if (!Side.Uncovered.empty()) {
            Lines << DeclaredNames(Sides, Side) + QStringLiteral(": ") +
                         PartsMissing(Side, Bottom).join(QStringLiteral("; "));
        }
    }
    return Lines;
}

// The pixels of no side, faults here: the first in full, the others counted.
QStringList UncheckedFaults(const StepSides& Sides, const SideCheck& Check) {
    const std::vector<int>& Unchecked = Check.Unchecked();
    if (Unchecked.empty()) {
        return {};
    }
    return {Place(Sides.Record(), Unchecked.front()) + QStringLiteral(" sem lado declarado") +
            (Unchecked.size() > 1 ? QStringLiteral(" (e mais %1)").arg(Unchecked.size() - 1)
                                  : QString())};
}

// The steps of a drawing that put no pixel: the first in full, the others counted.
QStringList NotPixelsFaults(const StepSides& Sides, const SideCheck& Check) {
    const std::vector<int>& NotPixels = Check.NotPixels();
    if (NotPixels.empty()) {
        return {};
    }
    const std::size_t More = NotPixels.size() - 1;
    return {NotAPixelLine(Sides, NotPixels.front()) +
            (More == 0   ? QString()
             : More == 1 ? QStringLiteral(" (e mais 1 passo que não põe pixels)")
                         : QStringLiteral(" (e mais %1 passos que não põem pixels)").arg(More))};
}
} // namespace

QString CheckStep(const StepSides& Sides, const SideCheck& Check, int Position) {
    const int Index = Position - 1;
    if (Index < 0) {
        return {};
    }
    const SideCheck::StepVerdict& Verdict = Check.Of(Index);
    const int Side = Sides.SideIndexOf(Index);
    QStringList Lines;
    if (const QString Line = VerdictOfStep(Sides, Check, Index); !Line.isEmpty()) {
        Lines << Line;
    }
    if (Side >= 0 && Sides.Reversed(Side)) {
        Lines << Reversed(Sides, Side);
    }
    if (!Verdict.Gap.empty()) {
        Lines << GapAtStep(Sides, Verdict);
    }
    return Lines.join(QLatin1Char('\n'));
}

QString CheckReport(const StepSides& Sides, const SideCheck& Check) {
    QStringList Lines =
        Check.Outline().Applies() ? OutlineLines(Sides, Check) : DeclaredLines(Sides, Check);
    KeepToAScreenful(Lines, static_cast<int>(Sides.Record().SidesLeftOut()));
    Lines << HalvesLines(Check.Outline());
    Lines << UncheckedLines(Sides, Check);
    Lines << NotPixelsLines(Sides, Check);
    return Lines.join(QLatin1Char('\n'));
}

QString CheckReport(const ChangeRecord& Record) {
    const std::shared_ptr<const ChangeAnalysis> Analysis = ChangeAnalysis::Of(Record);
    return CheckReport(Analysis->Sides(), Analysis->Check());
}

QStringList FaultLines(const StepSides& Sides, const SideCheck& Check) {
    QStringList Lines;
    for (int Side = 0; Side < Sides.Count(); ++Side) {
        Lines << SideFaults(Sides, Check, Side);
    }
    Lines << OutlineFaults(Sides, Check);
    Lines << UncheckedFaults(Sides, Check);
    Lines << NotPixelsFaults(Sides, Check);
    return Lines;
}
