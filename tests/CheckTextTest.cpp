// The check's texts at their bounds, each case's words worked out here by hand: steps and columns
// listed whole up to four and counted from five, in the box and in the line figuras-conferir
// prints; a pixel past a side's end, told in full where it comes first and counted where it does
// not; the box's side lines up to a screenful, then counted; and what a drawing puts on the
// picture other than pixels (a text, a fill, a painted rectangle, a clear over its pixels), which
// no side has.
#include "support/RecordingCanvas.h"
#include "support/TextbookLine.h"

#include "platform/Canvas.h"
#include "steps/ChangeRecord.h"
#include "steps/CheckText.h"
#include "steps/SideCheck.h"
#include "steps/StepSides.h"

#include <QStringList>
#include <QTest>

#include <functional>

namespace {

// Device row 100 is Y 379: a row side from column 10 to 30, 21 pixels, its steps from 1.
constexpr int Row = 100;

// The row side, as the textbook draws it.
void RowSide(TCanvas& Canvas, int Off = 0) {
    Canvas.BeginSide({10, Row, 30, Row}, "lado");
    for (int X = 10; X <= 30; ++X) {
        // Its pixels at columns 12, 14, ... a row below, as many as Off.
        const bool Below = X >= 12 && X % 2 == 0 && (X - 12) / 2 < Off;
        Canvas.SetPixel(X, Below ? Row + 1 : Row, clBlack);
    }
}

} // namespace

using Drawing = std::function<void(TCanvas&)>;
Q_DECLARE_METATYPE(Drawing)

class CheckTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void steps_and_columns_are_listed_up_to_four_data();
    void steps_and_columns_are_listed_up_to_four();
    void the_box_shows_a_screenful_of_sides_data();
    void the_box_shows_a_screenful_of_sides();
    void what_is_no_pixel_of_a_drawing_is_no_side_s_data();
    void what_is_no_pixel_of_a_drawing_is_no_side_s();
    void a_pixel_past_the_side_s_ends_is_told_data();
    void a_pixel_past_the_side_s_ends_is_told();
};

void CheckTextTest::steps_and_columns_are_listed_up_to_four_data() {
    QTest::addColumn<int>("off");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("fault");
    QTest::newRow("1") << 1 << "lado: 1 pixel fora da linha ideal (passo 3); falta a coluna X 12"
                       << "lado: passo 3 (X 12, Y 378) a 1,0 pixel da linha ideal (falta mais 1 "
                          "coluna)";
    QTest::newRow("2") << 2
                       << "lado: 2 pixels fora da linha ideal (passos 3 e 5); faltam as colunas "
                          "X 12 e X 14"
                       << "lado: passo 3 (X 12, Y 378) a 1,0 pixel da linha ideal (e mais 1 pixel "
                          "fora da linha ideal; faltam 2 colunas)";
    QTest::newRow("3") << 3
                       << "lado: 3 pixels fora da linha ideal (passos 3, 5 e 7); faltam as colunas "
                          "X 12, X 14 e X 16"
                       << "lado: passo 3 (X 12, Y 378) a 1,0 pixel da linha ideal (e mais 2 "
                          "pixels fora da linha ideal; faltam 3 colunas)";
    QTest::newRow("4, all listed")
        << 4
        << "lado: 4 pixels fora da linha ideal (passos 3, 5, 7 e 9); faltam as colunas X 12, X 14, "
           "X 16 e X 18"
        << "lado: passo 3 (X 12, Y 378) a 1,0 pixel da linha ideal (e mais 3 pixels fora da linha "
           "ideal; faltam 4 colunas)";
    QTest::newRow("5, the first counted")
        << 5
        << "lado: 5 pixels fora da linha ideal (passos 3, 5, 7, 9 e mais 1); faltam 5 colunas "
           "(X 12, X 14, X 16, X 18 e mais 1)"
        << "lado: passo 3 (X 12, Y 378) a 1,0 pixel da linha ideal (e mais 4 pixels fora da linha "
           "ideal; faltam 5 colunas)";
    QTest::newRow("6") << 6
                       << "lado: 6 pixels fora da linha ideal (passos 3, 5, 7, 9 e mais 2); faltam "
                          "6 colunas (X 12, X 14, X 16, X 18 e mais 2)"
                       << "lado: passo 3 (X 12, Y 378) a 1,0 pixel da linha ideal (e mais 5 "
                          "pixels fora da linha ideal; faltam 6 colunas)";
}

// Pixels a row below a row side: each off the line, and its column without the nearest pixel.
void CheckTextTest::steps_and_columns_are_listed_up_to_four() {
    QFETCH(int, off);
    QFETCH(QString, box);
    QFETCH(QString, fault);
    const auto Canvas = RecordingCanvas();
    Event([&] { RowSide(*Canvas, off); });
    const StepSides Sides(*Canvas->LastChange());
    const SideCheck Check(Sides);
    QCOMPARE(CheckReport(Sides, Check), box);
    QCOMPARE(FaultLines(Sides, Check), QStringList(fault));
}

void CheckTextTest::the_box_shows_a_screenful_of_sides_data() {
    QTest::addColumn<int>("sides");
    QTest::addColumn<QString>("more");
    QTest::newRow("29") << 29 << QString();
    QTest::newRow("30, a screenful") << 30 << QString();
    QTest::newRow("31, the first counted") << 31 << "e mais 1 lado";
    QTest::newRow("32") << 32 << "e mais 2 lados";
}

// Sides of one pixel each, of a change that draws no figure: a line each, thirty at most.
void CheckTextTest::the_box_shows_a_screenful_of_sides() {
    QFETCH(int, sides);
    QFETCH(QString, more);
    const auto Canvas = RecordingCanvas();
    Event([&] {
        for (int Side = 0; Side < sides; ++Side) {
            const int X = 10 + 2 * Side;
            Canvas->BeginSide({X, Row, X, Row}, "lado " + std::to_string(Side + 1));
            Canvas->SetPixel(X, Row, clBlack);
        }
    });
    const StepSides Sides(*Canvas->LastChange());
    QStringList Expected;
    for (int Side = 0; Side < std::min(sides, 30); ++Side) {
        Expected << QString("lado %1: certa (1 pixel)").arg(Side + 1);
    }
    if (!more.isEmpty()) {
        Expected << more;
    }
    QCOMPARE(CheckReport(Sides, SideCheck(Sides)), Expected.join('\n'));
}

void CheckTextTest::what_is_no_pixel_of_a_drawing_is_no_side_s_data() {
    QTest::addColumn<Drawing>("draw");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("readout");
    const QString Right = QStringLiteral("lado: certa (21 pixels)");
    QTest::newRow("a text after a right side")
        << Drawing([](TCanvas& C) {
               RowSide(C);
               C.TextOut(10, 10, "Triângulo");
           })
        << Right + "\npasso 22 escreve um texto, que não é de nenhum lado"
        << QStringList("passo 22 escreve um texto, que não é de nenhum lado") << 22
        << "não é de nenhum lado";
    QTest::newRow("a fill after a right side")
        << Drawing([](TCanvas& C) {
               RowSide(C);
               C.Brush.Color = clYellow;
               C.FloodFill(300, 300, clWhite, fsSurface);
           })
        << Right + "\npasso 22 preenche uma área, que não é de nenhum lado"
        << QStringList("passo 22 preenche uma área, que não é de nenhum lado") << 22
        << "não é de nenhum lado";
    QTest::newRow("a rectangle painted before a right side")
        << Drawing([](TCanvas& C) {
               C.Brush.Color = clYellow;
               C.FillRect(TRect(0, 0, 5, 5));
               RowSide(C);
           })
        << Right + "\npasso 1 pinta um rectângulo, que não é de nenhum lado"
        << QStringList("passo 1 pinta um rectângulo, que não é de nenhum lado") << 1
        << "não é de nenhum lado";
    QTest::newRow("the picture cleared over a right side")
        << Drawing([](TCanvas& C) {
               RowSide(C);
               C.FillRect(TRect(0, 0, 640, 480));
           })
        << Right + "\npasso 22 limpa a imagem, que não é de nenhum lado"
        << QStringList("passo 22 limpa a imagem, que não é de nenhum lado") << 22
        << "não é de nenhum lado";
    QTest::newRow("a text and a fill after a right side")
        << Drawing([](TCanvas& C) {
               RowSide(C);
               C.TextOut(10, 10, "Triângulo");
               C.Brush.Color = clYellow;
               C.FloodFill(300, 300, clWhite, fsSurface);
           })
        << Right + "\n2 passos que não põem pixels (passos 22 e 23): não são de nenhum lado"
        << QStringList("passo 22 escreve um texto, que não é de nenhum lado (e mais 1 passo que "
                       "não põe pixels)")
        << 23 << "não é de nenhum lado";
    // As Apaga Imagem does before the figure: nothing of it is left.
    QTest::newRow("the picture cleared before a right side") << Drawing([](TCanvas& C) {
        C.FillRect(TRect(0, 0, 640, 480));
        RowSide(C);
    }) << Right << QStringList() << 1 << QString();
    // A notice is no drawing.
    QTest::newRow("a text alone") << Drawing([](TCanvas& C) {
        C.FillRect(TRect(0, 0, 640, 480));
        C.TextOut(230, 130, "Não Implementado!!!...");
    }) << "A última mudança não tem lados: nada a conferir."
                                  << QStringList() << 2 << QString();
}

void CheckTextTest::what_is_no_pixel_of_a_drawing_is_no_side_s() {
    QFETCH(Drawing, draw);
    QFETCH(QString, box);
    QFETCH(QStringList, faults);
    QFETCH(int, step);
    QFETCH(QString, readout);
    const auto Canvas = RecordingCanvas();
    Event([&] { draw(*Canvas); });
    const StepSides Sides(*Canvas->LastChange());
    const SideCheck Check(Sides);
    QCOMPARE(CheckReport(Sides, Check), box);
    QCOMPARE(FaultLines(Sides, Check), faults);
    QCOMPARE(Check.AllRight(), faults.isEmpty());
    QCOMPARE(CheckStep(Sides, Check, step), readout);
}

void CheckTextTest::a_pixel_past_the_side_s_ends_is_told_data() {
    QTest::addColumn<Drawing>("draw");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("step");
    // The pixel past an end is the first fault along the steps: it is the one told in full.
    QTest::newRow("past the first end, then one off the line")
        << Drawing([](TCanvas& C) {
               C.BeginSide({10, Row, 30, Row}, "lado");
               C.SetPixel(9, Row, clBlack);
               for (int X = 10; X <= 30; ++X) {
                   C.SetPixel(X, X == 12 ? Row + 1 : Row, clBlack);
               }
           })
        << "lado: 1 pixel fora da linha ideal (passo 4); 1 pixel além das pontas (passo 1); "
           "falta a coluna X 12"
        << "lado: passo 1 (X 9, Y 379) além das pontas do lado (e mais 1 pixel fora da linha "
           "ideal; falta 1 coluna)"
        << 1;
    // Off the line first: the pixel past the end is counted after it.
    QTest::newRow("one off the line, then past the last end")
        << Drawing([](TCanvas& C) {
               RowSide(C, 1);
               C.SetPixel(31, Row, clBlack);
           })
        << "lado: 1 pixel fora da linha ideal (passo 3); 1 pixel além das pontas (passo 22); "
           "falta a coluna X 12"
        << "lado: passo 3 (X 12, Y 378) a 1,0 pixel da linha ideal (e mais 1 pixel além das "
           "pontas; falta 1 coluna)"
        << 22;
}

// A row side with a pixel in a column past one of its ends: the box, the fault line and the
// readout of the step past it.
void CheckTextTest::a_pixel_past_the_side_s_ends_is_told() {
    QFETCH(Drawing, draw);
    QFETCH(QString, box);
    QFETCH(QString, fault);
    QFETCH(int, step);
    const auto Canvas = RecordingCanvas();
    Event([&] { draw(*Canvas); });
    const StepSides Sides(*Canvas->LastChange());
    const SideCheck Check(Sides);
    QCOMPARE(CheckReport(Sides, Check), box);
    QCOMPARE(FaultLines(Sides, Check), QStringList(fault));
    QCOMPARE(CheckStep(Sides, Check, step), QStringLiteral("fora do lado: além das suas pontas"));
}

QTEST_MAIN(CheckTextTest)
#include "CheckTextTest.moc"
