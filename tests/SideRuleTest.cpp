// What a class reads of a side's midpoint rule, held against the textbook rule worked here apart
// from steps/: for every side up to 40 by 40, in every direction and from either end, the
// decision values and their working in the copied table, the words and the working of the
// readout, the midpoint the rule looks at next and the two pixels it chooses between, the rule's
// own pixels and the check.
#include "support/EightDirections.h"
#include "support/RecordingCanvas.h"
#include "support/TextbookLine.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "steps/ChangeRecord.h"
#include "steps/Side.h"
#include "steps/SideCheck.h"
#include "steps/StepSides.h"
#include "steps/StepText.h"
#include "steps/StepsTable.h"

#include <QPointF>
#include <QStringList>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// What the value P decides for the next pixel, in the words of the readout.
QString Decides(const TextbookLine& Line, QPoint From, QPoint To, int P) {
    if (P <= 0) {
        return Line.ByRows ? QStringLiteral("fica na coluna") : QStringLiteral("fica na linha");
    }
    if (Line.ByRows) {
        return To.x() > From.x() ? QStringLiteral("avança uma coluna")
                                 : QStringLiteral("recua uma coluna");
    }
    // Rows count downward: fewer rows is up the screen.
    return To.y() < From.y() ? QStringLiteral("sobe uma linha") : QStringLiteral("desce uma linha");
}

QString Shown(const std::optional<QPointF>& Midpoint) {
    return Midpoint ? QStringLiteral("ponto médio (%1, %2)").arg(Midpoint->x()).arg(Midpoint->y())
                    : QStringLiteral("sem ponto médio");
}

QString Shown(const std::optional<std::pair<QPoint, QPoint>>& Two, bool Moves) {
    return Two ? QStringLiteral("entre (%1, %2) e (%3, %4), escolhe o %5")
                     .arg(Two->first.x())
                     .arg(Two->first.y())
                     .arg(Two->second.x())
                     .arg(Two->second.y())
                     .arg(Moves ? 2 : 1)
               : QStringLiteral("sem escolha");
}

} // namespace

class SideRuleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void every_side_reads_as_the_textbook_rule_data();
    void every_side_reads_as_the_textbook_rule();
    void a_side_without_a_name_is_named_by_its_ends();
    void a_side_left_short_of_its_corner_ends_at_its_last_pixel();
};

void SideRuleTest::every_side_reads_as_the_textbook_rule_data() { EightDirectionsData(); }

// Each side is drawn as the textbook rule draws it, so the check must find every pixel right and
// the readout must say, pixel by pixel, what the textbook rule does next.
void SideRuleTest::every_side_reads_as_the_textbook_rule() {
    QFETCH(int, towardsX);
    QFETCH(int, towardsY);
    QFETCH(bool, inward);
    const auto Canvas = RecordingCanvas();
    const int Bottom = Canvas->Height() - 1;
    for (const DirectedSide& Side : EverySide(towardsX, towardsY, inward)) {
        const int Dx = Side.Dx;
        const int Dy = Side.Dy;
        const QPoint From = Side.From;
        const QPoint To = Side.To;
        const TextbookLine Line = Textbook(From, To);
        // The name tells a failure's side.
        const QString Name = QStringLiteral("de (%1, %2) a (%3, %4)")
                                 .arg(From.x())
                                 .arg(From.y())
                                 .arg(To.x())
                                 .arg(To.y());
        Event([&] {
            Canvas->BeginSide({From.x(), From.y(), To.x(), To.y()}, Name.toStdString());
            for (const QPoint& Pixel : Line.Pixels) {
                Canvas->SetPixel(Pixel.x(), Pixel.y(), clBlack);
            }
        });
        const ChangeRecord& Record = *Canvas->LastChange();
        const int Pixels = static_cast<int>(Line.Pixels.size());
        QCOMPARE(Record.StepCount(), Pixels);
        const StepSides Sides(Record);
        const SideRule& Rule = Sides.Rule(0);
        QCOMPARE(Rule.Pixels(), Pixels);
        // A run along a row or a column has nothing to decide.
        const bool Slanted = Dx > 0 && Dy > 0;
        const QStringList Table = StepsTable(Record, Canvas->Bitmap().size()).split('\n');
        for (int K = 0; K < Pixels; ++K) {
            const QPoint At = Line.Pixels[static_cast<std::size_t>(K)];
            const int P = Line.Decisions[static_cast<std::size_t>(K)];
            const SideRule::Pixel RuleAt = Rule.PixelAt(K);
            // The step's row of the table, its readout, the midpoint and the rule's pixel in
            // one text: a failure shows them all, under the side's name.
            const std::optional<StepSides::Choice> Choice = Sides.ChoiceAfter(K);
            const QString Is =
                QStringList{Table[K + 1], ExplainStep(Sides, K + 1), Shown(Sides.MidpointAfter(K)),
                            Shown(Choice ? std::optional(std::pair(Choice->Keeps, Choice->Moves))
                                         : std::nullopt,
                                  Choice && Choice->MovesNext),
                            QStringLiteral("regra (%1, %2)").arg(RuleAt.X).arg(RuleAt.Y)}
                    .join('\n');
            const QString Row = QStringList{QString::number(K + 1),
                                            QStringLiteral("pixel"),
                                            QString::number(At.x()),
                                            QString::number(Bottom - At.y()),
                                            QString::number(At.x()),
                                            QString::number(At.y()),
                                            QStringLiteral("preto"),
                                            Name,
                                            Slanted ? QString::number(P) : QString(),
                                            QStringLiteral("sim"),
                                            Slanted ? QString::number(Dx) : QString(),
                                            Slanted ? QString::number(Dy) : QString(),
                                            Slanted ? Working(Line, K) : QString()}
                                    .join('\t');
            const bool Last = K + 1 == Pixels;
            const QString Explained =
                Slanted ? Name + QStringLiteral("\nDx = %1, Dy = %2\np = ").arg(Dx).arg(Dy) +
                              Working(Line, K) +
                              (Last ? QStringLiteral(": último pixel do lado")
                                    : QStringLiteral(" %1 0: o seguinte %2")
                                          .arg(P > 0 ? QStringLiteral(">") : QStringLiteral("≤"),
                                               Decides(Line, From, To, P)))
                        : Name;
            const std::optional<QPointF> Midpoint =
                Slanted && !Last ? std::optional(Line.Midpoints[static_cast<std::size_t>(K)])
                                 : std::nullopt;
            const auto Candidates =
                Slanted && !Last ? std::optional(Line.Candidates[static_cast<std::size_t>(K)])
                                 : std::nullopt;
            const QString Should =
                QStringList{Row, Explained, Shown(Midpoint), Shown(Candidates, P > 0),
                            QStringLiteral("regra (%1, %2)").arg(At.x()).arg(At.y())}
                    .join('\n');
            QCOMPARE(Is, Should);
        }
        QVERIFY2(SideCheck(Sides).AllRight(), qPrintable(Name));
    }
}

// A side its routine left unnamed is named by its ends as the person types them, Y counted
// upward from the bottom row, on every step of it.
void SideRuleTest::a_side_without_a_name_is_named_by_its_ends() {
    const auto Canvas = RecordingCanvas();
    const TextbookLine Line = Textbook({10, 469}, {35, 439});
    Event([&] {
        Canvas->BeginSide({10, 469, 35, 439});
        for (const QPoint& Pixel : Line.Pixels) {
            Canvas->SetPixel(Pixel.x(), Pixel.y(), clRed);
        }
    });
    const StepSides Sides(*Canvas->LastChange());
    const QString Name = QStringLiteral("lado de (10, 10) a (35, 40)");
    QCOMPARE(Sides.NameOf(0), Name);
    QCOMPARE(Sides.NameOf(static_cast<int>(Line.Pixels.size()) - 1), Name);
}

// A routine may leave a side's last pixel, a corner, to the side that meets it there: the side's
// last pixel in the change has no next one to announce, nor a midpoint or two pixels to show.
void SideRuleTest::a_side_left_short_of_its_corner_ends_at_its_last_pixel() {
    const auto Canvas = RecordingCanvas();
    const TextbookLine Line = Textbook({10, 469}, {20, 465});
    Event([&] {
        Canvas->BeginSide({10, 469, 20, 465}, "lado esquerdo");
        for (std::size_t K = 0; K + 1 < Line.Pixels.size(); ++K) {
            Canvas->SetPixel(Line.Pixels[K].x(), Line.Pixels[K].y(), clBlue);
        }
    });
    const StepSides Sides(*Canvas->LastChange());
    // The tenth pixel of eleven, after a value of 2, which moved: 2 + 2·4 − 2·10 = −10.
    QCOMPARE(
        ExplainStep(Sides, 10),
        QString("lado esquerdo\nDx = 10, Dy = 4\np = 2 + 2·Dy − 2·Dx = −10: último pixel do lado"));
    QVERIFY(!Sides.MidpointAfter(9));
    QVERIFY(!Sides.ChoiceAfter(9));
    // The one before still announces its next.
    QVERIFY(ExplainStep(Sides, 9).endsWith("o seguinte sobe uma linha"));
}

QTEST_MAIN(SideRuleTest)
#include "SideRuleTest.moc"
