#include "steps/StepText.h"

#include "steps/SideWords.h"

#include <optional>

namespace {

// The area must start at (0, 0) and have the picture's exact size.
bool WholePicture(const ChangeRecord::Step& Step, QSize Picture) {
    return Step.Area == QRect(QPoint(), Picture);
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
    // Position is tested first because ExtentsAt needs a valid step index.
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
