// The side rule at its edges, each case's words worked out here by hand: a pixel off a straight
// side (a row or a column), in every direction, is a fault with its step; a side whose end lies
// one past the picture's edge has an end outside it, one at the edge none; and a repeat of a
// change's very first pixel is a repeat like any other.
#include "support/RecordingCanvas.h"
#include "support/TextbookLine.h"

#include "platform/Canvas.h"
#include "steps/ChangeRecord.h"
#include "steps/CheckText.h"
#include "steps/SideCheck.h"
#include "steps/StepSides.h"

#include <QLine>
#include <QStringList>
#include <QTest>

#include <map>
#include <vector>

namespace {

using Moved = std::map<int, QPoint>; // the textbook's pixel K set at another pixel instead

// A side declared with these device ends and drawn as the textbook draws it, but for the pixels
// moved; then any pixels more. Its steps are its pixels, from 1.
const ChangeRecord& DrawnSide(TCanvas& Canvas, QLine Ends, const Moved& Instead,
                              const std::vector<QPoint>& After = {}) {
    Event([&] {
        Canvas.BeginSide({Ends.x1(), Ends.y1(), Ends.x2(), Ends.y2()}, "lado");
        const TextbookLine Line = Textbook(Ends.p1(), Ends.p2());
        for (int K = 0; K < static_cast<int>(Line.Pixels.size()); ++K) {
            const auto Other = Instead.find(K);
            const QPoint At =
                Other != Instead.end() ? Other->second : Line.Pixels[static_cast<std::size_t>(K)];
            Canvas.SetPixel(At.x(), At.y(), clBlack);
        }
        for (const QPoint& At : After) {
            Canvas.SetPixel(At.x(), At.y(), clBlack);
        }
    });
    return *Canvas.LastChange();
}

} // namespace

Q_DECLARE_METATYPE(Moved)

class SideEdgeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void a_pixel_off_a_straight_side_is_a_fault_data();
    void a_pixel_off_a_straight_side_is_a_fault();
    void an_end_one_past_the_picture_s_edge_is_outside_it_data();
    void an_end_one_past_the_picture_s_edge_is_outside_it();
    void a_repeat_of_the_change_s_first_pixel_is_a_repeat_data();
    void a_repeat_of_the_change_s_first_pixel_is_a_repeat();
};

void SideEdgeTest::a_pixel_off_a_straight_side_is_a_fault_data() {
    QTest::addColumn<QLine>("ends");
    QTest::addColumn<Moved>("moved");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<QList<int>>("gapSteps");
    QTest::addColumn<QStringList>("gaps");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("fault");
    // Device row 100 is Y 379; its column lacks the pixel, seen at the next step along the side
    // past it, or after the last one.
    QTest::newRow("a row drawn rightward, a pixel a row below")
        << QLine(10, 100, 20, 100) << Moved{{4, {14, 101}}} << 5
        << "fora da linha ideal: a 1,0 pixel; a regra punha X 14, Y 379" << QList<int>{6}
        << QStringList{"antes deste passo falta a coluna X 14"}
        << "lado: 1 pixel fora da linha ideal (passo 5); falta a coluna X 14"
        << "lado: passo 5 (X 14, Y 378) a 1,0 pixel da linha ideal (falta mais 1 coluna)";
    QTest::newRow("a row drawn leftward, its first pixel a row above")
        << QLine(20, 100, 10, 100) << Moved{{0, {20, 99}}} << 1
        << "fora da linha ideal: a 1,0 pixel; a regra punha X 20, Y 379" << QList<int>{2}
        << QStringList{"antes deste passo falta a coluna X 20"}
        << "lado: 1 pixel fora da linha ideal (passo 1); falta a coluna X 20"
        << "lado: passo 1 (X 20, Y 380) a 1,0 pixel da linha ideal (falta mais 1 coluna)";
    // Device rows 200 to 210 are Y 279 to 269.
    QTest::newRow("a column drawn down, its last pixel a column left")
        << QLine(50, 200, 50, 210) << Moved{{10, {49, 210}}} << 11
        << "fora da linha ideal: a 1,0 pixel; a regra punha X 50, Y 269" << QList<int>{11}
        << QStringList{"depois deste passo falta a linha Y 269"}
        << "lado: 1 pixel fora da linha ideal (passo 11); falta a linha Y 269"
        << "lado: passo 11 (X 49, Y 269) a 1,0 pixel da linha ideal (falta mais 1 linha)";
    QTest::newRow("a column drawn up, two pixels two columns right")
        << QLine(50, 210, 50, 200) << Moved{{3, {52, 207}}, {4, {52, 206}}} << 4
        << "fora da linha ideal: a 2,0 pixels; a regra punha X 50, Y 272" << QList<int>{5, 6}
        << QStringList{"antes deste passo falta a linha Y 272",
                       "antes deste passo falta a linha Y 273"}
        << "lado: 2 pixels fora da linha ideal (passos 4 e 5); faltam as linhas Y 272 e Y 273"
        << "lado: passo 4 (X 52, Y 272) a 2,0 pixels da linha ideal (e mais 1 pixel fora da "
           "linha ideal; faltam 2 linhas)";
}

// The box, the line figuras-conferir prints, and the readout at the faulty step and at the step
// where the gap it leaves is seen.
void SideEdgeTest::a_pixel_off_a_straight_side_is_a_fault() {
    QFETCH(QLine, ends);
    QFETCH(Moved, moved);
    QFETCH(int, step);
    QFETCH(QString, readout);
    QFETCH(QList<int>, gapSteps);
    QFETCH(QStringList, gaps);
    QFETCH(QString, box);
    QFETCH(QString, fault);
    const auto Canvas = RecordingCanvas();
    const StepSides Sides(DrawnSide(*Canvas, ends, moved));
    const SideCheck Check(Sides);
    QVERIFY(!Check.AllRight());
    QCOMPARE(CheckReport(Sides, Check), box);
    QCOMPARE(FaultLines(Sides, Check), QStringList(fault));
    const QStringList Said = CheckStep(Sides, Check, step).split('\n');
    QCOMPARE(Said.front(), readout);
    for (qsizetype Gap = 0; Gap < gapSteps.size(); ++Gap) {
        const QString At = CheckStep(Sides, Check, gapSteps[Gap]);
        QVERIFY2(At.split('\n').contains(gaps[Gap]), qPrintable(At));
    }
    // Every other step is right, and nothing is said of it.
    for (int Position = 1; Position <= Sides.Record().StepCount(); ++Position) {
        const bool Moved = moved.contains(Position - 1);
        QVERIFY2(Check.Faults(Position - 1) == (Moved || gapSteps.contains(Position)),
                 qPrintable(QString::number(Position)));
    }
}

void SideEdgeTest::an_end_one_past_the_picture_s_edge_is_outside_it_data() {
    QTest::addColumn<QLine>("ends");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("readout");
    const QString Outside = QStringLiteral("fora do lado: uma das suas pontas está fora da imagem");
    QTest::newRow("to the last column")
        << QLine(630, 100, 639, 100) << "lado: certa (10 pixels)" << QString();
    QTest::newRow("to one past the last column")
        << QLine(631, 100, 640, 100) << "lado: uma ponta fora da imagem: de (631, 379) a (640, 379)"
        << Outside;
    QTest::newRow("to the bottom row")
        << QLine(5, 470, 5, 479) << "lado: certa (10 pixels)" << QString();
    QTest::newRow("to one past the bottom row")
        << QLine(5, 471, 5, 480) << "lado: uma ponta fora da imagem: de (5, 8) a (5, -1)"
        << Outside;
    QTest::newRow("slanted, to the bottom-right corner")
        << QLine(600, 440, 639, 479) << "lado: certa (40 pixels)" << QString();
    QTest::newRow("slanted, to one past the bottom-right corner")
        << QLine(601, 441, 640, 480) << "lado: uma ponta fora da imagem: de (601, 38) a (640, -1)"
        << Outside;
    QTest::newRow("from the first column")
        << QLine(0, 100, 9, 100) << "lado: certa (10 pixels)" << QString();
    QTest::newRow("from one before the first column")
        << QLine(-1, 100, 8, 100) << "lado: uma ponta fora da imagem: de (-1, 379) a (8, 379)"
        << Outside;
    QTest::newRow("from the top row")
        << QLine(5, 0, 5, 9) << "lado: certa (10 pixels)" << QString();
    QTest::newRow("from one above the top row")
        << QLine(5, -1, 5, 8) << "lado: uma ponta fora da imagem: de (5, 480) a (5, 471)"
        << Outside;
}

// Drawn as the textbook draws it: the pixel outside is not set, and the others are faults.
void SideEdgeTest::an_end_one_past_the_picture_s_edge_is_outside_it() {
    QFETCH(QLine, ends);
    QFETCH(QString, box);
    QFETCH(QString, readout);
    const auto Canvas = RecordingCanvas();
    const StepSides Sides(DrawnSide(*Canvas, ends, {}));
    const SideCheck Check(Sides);
    QCOMPARE(CheckReport(Sides, Check), box);
    const bool Right = readout.isEmpty();
    QCOMPARE(Check.AllRight(), Right);
    QCOMPARE(FaultLines(Sides, Check), Right ? QStringList() : QStringList(box));
    QCOMPARE(Sides.Record().StepCount(),
             static_cast<int>(Textbook(ends.p1(), ends.p2()).Pixels.size()) - (Right ? 0 : 1));
    QCOMPARE(CheckStep(Sides, Check, 1), readout);
}

void SideEdgeTest::a_repeat_of_the_change_s_first_pixel_is_a_repeat_data() {
    QTest::addColumn<QLine>("ends");
    QTest::addColumn<Moved>("moved");
    QTest::addColumn<QPoint>("after");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("fault");
    // Its second pixel set on its first: column 11 left without one.
    QTest::newRow("a row, its first pixel at once again")
        << QLine(10, 100, 20, 100) << Moved{{1, {10, 100}}} << QPoint(-1, -1) << 2
        << "a coluna X 10 já tem um pixel do lado (passo 1)"
        << "lado: 1 pixel numa coluna que já tinha um (passo 2); falta a coluna X 11"
        << "lado: passo 2 (X 10, Y 379) numa coluna que já tinha o passo 1 (falta mais 1 coluna)";
    // A slanted side driven by rows, 5 columns by 20 rows, and its first pixel again at the end.
    QTest::newRow("slanted, its first pixel again after its last")
        << QLine(10, 100, 15, 120) << Moved{} << QPoint(10, 100) << 22
        << "a linha Y 379 já tem um pixel do lado (passo 1)"
        << "lado: 1 pixel numa linha que já tinha um (passo 22)"
        << "lado: passo 22 (X 10, Y 379) numa linha que já tinha o passo 1";
}

void SideEdgeTest::a_repeat_of_the_change_s_first_pixel_is_a_repeat() {
    QFETCH(QLine, ends);
    QFETCH(Moved, moved);
    QFETCH(QPoint, after);
    QFETCH(int, step);
    QFETCH(QString, readout);
    QFETCH(QString, box);
    QFETCH(QString, fault);
    const auto Canvas = RecordingCanvas();
    const std::vector<QPoint> More =
        after.x() >= 0 ? std::vector<QPoint>{after} : std::vector<QPoint>{};
    const StepSides Sides(DrawnSide(*Canvas, ends, moved, More));
    const SideCheck Check(Sides);
    QCOMPARE(Check.Of(step - 1).What, SideCheck::Verdict::Again);
    QCOMPARE(Check.Of(step - 1).EarlierStep, 0);
    QCOMPARE(CheckStep(Sides, Check, step).split('\n').front(), readout);
    QCOMPARE(CheckReport(Sides, Check), box);
    QCOMPARE(FaultLines(Sides, Check), QStringList(fault));
    QCOMPARE(CheckStep(Sides, Check, 1), QString());
}

QTEST_MAIN(SideEdgeTest)
#include "SideEdgeTest.moc"
