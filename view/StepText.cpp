/*
 * Puts recorded steps and single pixels into the Portuguese lines of the replay readout and of the
 * steps table. Positions count from 1, with 0 for the picture before the change, while
 * ChangeRecord and StepSides count steps from 0, so position 12 reads step 11. DescribeReplayStep
 * joins the lines the other functions make; StepsTable works out its own StepSides and goes
 * through the record once. Nothing is kept between calls, so a StepSides passed in has to come
 * from the same record as the position.
 */
#include "view/StepText.h"

#include <QStringList>

#include <cmath>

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
        // The mask drops the alpha byte, so only red, green and blue decide. A white clear of a
        // part, or a whole one in another colour, is told by its corners and colour instead.
        if (WholePicture(Step, Picture) && (Step.Colour & 0xFFFFFF) == 0xFFFFFF) {
            return QStringLiteral("limpa a imagem");
        }
        // QRect's bottom-right is the last pixel inside it: a 10 × 10 area at (0, 0) reads "de (0,
        // 0) a (9, 9)".
        return QStringLiteral("pinta de %1 a %2 de %3")
            .arg(Corner(Step.Area.topLeft()), Corner(Step.Area.bottomRight()),
                 ColourName(Step.Colour));
    case ChangeRecord::Operation::Text:
        // Both texts go in with one arg call; in a chain, a "%2" inside the written text would be
        // taken for the next marker.
        return QStringLiteral("escreve «%1» em %2").arg(Step.Text, Corner(Step.At));
    case ChangeRecord::Operation::Fill:
        return QStringLiteral("preenche a partir de %1 de %2")
            .arg(Corner(Step.At), ColourName(Step.Colour));
    }
    return {};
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
    default:
        // Padded with zeros to six hexadecimal digits, so 0xAB gives "#0000AB".
        return QStringLiteral("#%1").arg(Colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
    }
}

// The column fills both places of %1, so four values serve five places. With 480 rows, row 370
// gives Y = 480 − 1 − 370 = 109.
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

QString ExplainStep(const StepSides& Sides, int Position) {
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
    const std::optional<int> Decision = Sides.DecisionOf(Index);
    if (!Decision) {
        return Side;
    }
    // Only a step on a slanted side has a decision, so past the return above SideOf is not null.
    const bool ByColumns = Sides.SideOf(Index)->Side.Rule == TSideRule::ByColumns;
    // A value of exactly 0 stays, as the sign printed below says. On a side by columns with Dx 10
    // and Dy 4, the first value is 8 − 10 = −2 and the next pixel keeps its row; the value there
    // is −2 + 8 = 6, and the one after climbs.
    const QString Moves =
        *Decision > 0
            ? (ByColumns ? QStringLiteral("sobe uma linha") : QStringLiteral("avança uma coluna"))
            : (ByColumns ? QStringLiteral("fica na linha") : QStringLiteral("fica na coluna"));
    return Side + QStringLiteral("\np = %1 %2 0: o seguinte %3")
                      .arg(*Decision)
                      .arg(*Decision > 0 ? QStringLiteral(">") : QStringLiteral("≤"), Moves);
}

// ExplainStep can return two lines, so the readout has from three lines (no side) to five (a
// slanted side).
QString DescribeReplayStep(const ChangeRecord& Record, const StepSides& Sides, int Position,
                           QSize Picture, bool Paused, double StepsPerSecond) {
    QStringList Lines{DescribeStep(Record, Position, Picture)};
    if (const QString Why = ExplainStep(Sides, Position); !Why.isEmpty()) {
        Lines << Why;
    }
    Lines << DescribeReplay(Paused, StepsPerSecond) << ReplayKeys();
    return Lines.join(QLatin1Char('\n'));
}

QString DescribeReplay(bool Paused, double StepsPerSecond) {
    // Singular or plural follows the rounded pace, the number shown: 1.4 reads "1 passo por
    // segundo".
    const long Pace = std::lround(StepsPerSecond);
    const QString Steps = Pace == 1 ? QStringLiteral("1 passo por segundo")
                                    : QStringLiteral("%1 passos por segundo").arg(Pace);
    return Paused ? QStringLiteral("em pausa · ") + Steps : Steps;
}

QString ReplayKeys() {
    return QStringLiteral("Espaço: pausa · ← →: um passo · + −: ritmo · Esc: termina");
}

QString StepsTable(const ChangeRecord& Record, QSize Picture) {
    const StepSides Sides(Record);
    QString Table = QStringLiteral("passo\toperação\tX\tY\tcoluna\tlinha\tcor\tlado\tdecisão\n");
    for (int Index = 0; Index < Record.StepCount(); ++Index) {
        const ChangeRecord::Step Step = Record.StepAt(Index);
        const std::optional<int> Decision = Sides.DecisionOf(Index);
        // The cells keep the order of the header's nine names. A missing side or decision still
        // leaves its empty cell, so the columns stay aligned.
        Table += QStringList{QString::number(Index + 1),
                             Operation(Step.What),
                             QString::number(Step.At.x()),
                             QString::number(Picture.height() - 1 - Step.At.y()),
                             QString::number(Step.At.x()),
                             QString::number(Step.At.y()),
                             ColourName(Step.Colour),
                             Sides.NameOf(Index),
                             Decision ? QString::number(*Decision) : QString()}
                     .join(QLatin1Char('\t'));
        Table += QLatin1Char('\n');
    }
    return Table;
}
