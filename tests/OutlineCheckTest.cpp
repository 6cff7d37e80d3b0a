// A figure held to the outline its points define: the faults a class makes that its declared
// sides alone hide (a figure left unfinished, a corner out of place, a side drawn against its
// declaration, a gap, the other pixel at a tie, a side far out, declarations without end), each
// held to the exact lines of the check's box, of figuras-conferir's and of the replay's readout,
// worked out here from the figure's definition.
#include "fixtures/StudentFigures.h"
#include "fixtures/StudentTriangle.h"
#include "support/Gestures.h"
#include "support/ShownWindow.h"
#include "support/TextbookLine.h"
#include "support/ViewCheck.h"

#include "platform/Application.h"
#include "steps/ChangeRecord.h"
#include "steps/CheckText.h"
#include "steps/SideCheck.h"
#include "steps/StepSides.h"
#include "view/PictureView.h"
#include "view/Replay.h"

#include <QLabel>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

class OutlineCheckTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void the_box_and_the_lines_hold_a_drawing_to_its_outline_data();
    void the_box_and_the_lines_hold_a_drawing_to_its_outline();
    void the_readout_says_it_at_the_step_data();
    void the_readout_says_it_at_the_step();
    void declarations_without_end_cost_what_is_drawn();
    void the_box_shows_a_screenful_of_sides();
    void a_change_of_no_figure_is_checked_as_declared();
    void the_check_keeps_the_points_the_command_drew_from();
    void the_value_after_a_gap_is_its_own_column_s();
    void the_faults_after_the_first_are_counted_by_kind_data();
    void the_faults_after_the_first_are_counted_by_kind();

private:
    // Figure drawn from Points as the draw command does it: one event, its figure told first.
    const ChangeRecord* Drawn(int Figure, const TFigurePoints& Points,
                              const std::function<void(TCanvas&)>& Draw);
    void Press(Qt::Key Key) { QTest::keyClick(Form->Desenha->Handle(), Key); }

    std::unique_ptr<TForm1> Form;
    PictureView* View = nullptr;
};

namespace {

// Each case: the figure, its points, the routine a student wrote.
struct Case {
    int Figure;
    TFigurePoints Points;
    std::function<void(TCanvas&, const TFigurePoints&)> Draw;
};

Case Triangle(TFigurePoints P, StudentFault Fault) {
    return {1, P, [Fault](TCanvas& Canvas, const TFigurePoints& Q) {
                DrawStudentTriangle(Canvas, Q.X1, Q.Y1, Q.X2, Q.Y2, Fault);
            }};
}

} // namespace

Q_DECLARE_METATYPE(Case)

void OutlineCheckTest::init() {
    Form = ShowNewWindow();
    QVERIFY(Form);
    View = ViewOf(Form->Image1);
}

void OutlineCheckTest::cleanup() { Form.reset(); }

const ChangeRecord* OutlineCheckTest::Drawn(int Figure, const TFigurePoints& Points,
                                            const std::function<void(TCanvas&)>& Draw) {
    CallEventHandler([](TObject*) {}, nullptr);
    CallEventHandler(
        [&](TObject*) {
            TCanvas* Canvas = Form->Image1->Canvas;
            Canvas->DrawsFigure(Figure, Points);
            Draw(*Canvas);
        },
        nullptr);
    return Form->Image1->Canvas->LastChange();
}

void OutlineCheckTest::the_box_and_the_lines_hold_a_drawing_to_its_outline_data() {
    QTest::addColumn<Case>("drawn");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("lines");
    // The trapezoid (10, 10, 60, 40, 50): its top from 10 + 60 − 50 = 20 to 50.
    QTest::newRow("a trapezoid with its base only")
        << Case{4, {10, 10, 60, 40, 50}, DrawTrapezoidBaseOnly}
        << "base: certa (51 pixels)\nfalta o lado de (20, 40) a (50, 40)\n"
           "falta o lado de (10, 10) a (20, 40)\nfalta o lado de (60, 10) a (50, 40)"
        << QStringList{"falta o lado de (20, 40) a (50, 40)", "falta o lado de (10, 10) a (20, 40)",
                       "falta o lado de (60, 10) a (50, 40)"};
    // The chevron (10, 10, 60, 40, 50): the tip at (60, 25), the notch at (20, 25); the slanted
    // sides 10 columns by 15 rows, 16 pixels each.
    QTest::newRow("a right chevron")
        << Case{5,
                {10, 10, 60, 40, 50},
                [](TCanvas& Canvas, const TFigurePoints& P) { DrawStudentChevron(Canvas, P); }}
        << "topo: certa (41 pixels)\nbase: certa (41 pixels)\nponta de cima: certa (16 pixels)\n"
           "ponta de baixo: certa (16 pixels)\nreentrância de cima: certa (16 pixels)\n"
           "reentrância de baixo: certa (16 pixels)"
        << QStringList{};
    // Its notch a column further in, at (21, 25): on row 25 the outline's sides are at column 20
    // alone, so the two sides from it are none of the outline's.
    QTest::newRow("a chevron with its notch a pixel too deep")
        << Case{5,
                {10, 10, 60, 40, 50},
                [](TCanvas& Canvas, const TFigurePoints& P) { DrawStudentChevron(Canvas, P, 1); }}
        << "topo: certa (41 pixels)\nbase: certa (41 pixels)\nponta de cima: certa (16 pixels)\n"
           "ponta de baixo: certa (16 pixels)\nfalta o lado de (20, 25) a (10, 40)\n"
           "falta o lado de (20, 25) a (10, 10)\nlado a mais: de (21, 25) a (10, 40)\n"
           "lado a mais: de (21, 25) a (10, 10)"
        << QStringList{"lado a mais: de (21, 25) a (10, 40)", "lado a mais: de (21, 25) a (10, 10)",
                       "falta o lado de (20, 25) a (10, 40)",
                       "falta o lado de (20, 25) a (10, 10)"};
    // The apex at (300 + 340) / 2 = 320; the right side declared from it, drawn up to it.
    QTest::newRow("a side drawn against its declaration")
        << Triangle({300, 50, 340, 400}, StudentFault::DrawnAgainstDeclaration)
        << "base: certa (41 pixels)\nlado esquerdo: certa (351 pixels)\n"
           "lado direito: desenhado de (340, 50) para (320, 400), ao contrário do declarado"
        << QStringList{
               "lado direito: desenhado de (340, 50) para (320, 400), ao contrário do declarado"};
    // (10 + 599) / 2 = 304.5: the apex at 304, as the routine halves; the base's column 598
    // left out, which the steep slanted sides (by rows, 391 of them) do not set.
    QTest::newRow("a side with a missing column")
        << Triangle({10, 10, 599, 400}, StudentFault::BaseColumnMissing)
        << "base: falta a coluna X 598\nlado esquerdo: certa (391 pixels)\n"
           "lado direito: certa (391 pixels)\n(X1 + X2) / 2 = 304,5: a rotina tomou X 304"
        << QStringList{"base: falta a coluna X 598"};
    // Half-way at every other column: either pixel is right.
    QTest::newRow("the other pixel at a tie")
        << Triangle({10, 10, 18, 12}, StudentFault::TieTakesTheOther)
        << "base: certa (9 pixels)\nlado esquerdo: certa (5 pixels)\nlado direito: certa (5 pixels)"
        << QStringList{};
    // H = (10 + 41) / 2 = 25.5: the rows halved on the device, (469 + 438) / 2 = 453, are Y 26.
    QTest::newRow("a half taken up")
        << Case{2, {10, 10, 60, 41, 0}, DrawRhombusHalvingDeviceRows}
        << "lado inferior direito: certa (26 pixels)\nlado superior direito: certa (26 pixels)\n"
           "lado superior esquerdo: certa (26 pixels)\nlado inferior esquerdo: certa (26 pixels)\n"
           "(Y1 + Y2) / 2 = 25,5: a rotina tomou Y 26"
        << QStringList{};
    // The trapezoid (10, 10, 40, 100, 35), its sides 5 columns by 90 rows: each declared up to
    // the row below the top, where the rule is at column 10 + 89·5/90 rounded, 15 (and 35 on
    // the right); the top's run sets the corners.
    QTest::newRow("corners left to the top")
        << Case{4, {10, 10, 40, 100, 35}, DrawTrapezoidLeavingCornersToTheTop}
        << "base: certa (31 pixels)\ntopo: certa (21 pixels)\nlado esquerdo: certa (90 pixels)\n"
           "lado direito: certa (90 pixels)"
        << QStringList{};
    // The base 100,050 columns long: no side of the outline, and beyond the rule's reach.
    QTest::newRow("a side a hundred thousand pixels out")
        << Triangle({10, 10, 60, 40}, StudentFault::BaseFarOut)
        << "falta o lado de (10, 10) a (60, 10)\nlado esquerdo: certa (31 pixels)\n"
           "lado direito: certa (31 pixels)\nbase: mais de 32 768 pixels de comprido: não se "
           "confere"
        << QStringList{"base: mais de 32 768 pixels de comprido: não se confere",
                       "falta o lado de (10, 10) a (60, 10)"};
    // Eight of the million kept, the last with the base's pixels: one side of the outline.
    QTest::newRow("a million declarations")
        << Triangle({10, 10, 60, 40}, StudentFault::EndlessDeclarations)
        << "base: certa (51 pixels)\nlado esquerdo: certa (31 pixels)\n"
           "lado direito: certa (31 pixels)\ne mais 999 992 lados"
        << QStringList{};
}

void OutlineCheckTest::the_box_and_the_lines_hold_a_drawing_to_its_outline() {
    QFETCH(Case, drawn);
    QFETCH(QString, box);
    QFETCH(QStringList, lines);
    const ChangeRecord* Record = Drawn(drawn.Figure, drawn.Points,
                                       [&](TCanvas& Canvas) { drawn.Draw(Canvas, drawn.Points); });
    QVERIFY(Record);
    const StepSides Sides(*Record);
    const SideCheck Check(Sides);
    QCOMPARE(CheckReport(Sides, Check), box);
    QCOMPARE(FaultLines(Sides, Check), lines);
    QCOMPARE(Check.AllRight(), lines.isEmpty());
}

void OutlineCheckTest::the_readout_says_it_at_the_step_data() {
    QTest::addColumn<Case>("drawn");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("said");
    // The right side's first pixel, after the base's 41 and the left side's 351, is where F
    // stops first; of a side drawn the other way, no value is worked out.
    QTest::newRow("a side drawn against its declaration")
        << Triangle({300, 50, 340, 400}, StudentFault::DrawnAgainstDeclaration) << 393
        << QStringList{"Passo 393 de 743: X 340  Y 50   coluna 340, linha 429   verde",
                       "lado direito (já no passo 41)", "Dx = 20, Dy = 350",
                       "desenhado de (340, 50) para (320, 400), ao contrário do declarado"};
    // The base's columns 10 to 597 are steps 1 to 588; 599 comes next.
    QTest::newRow("a side with a missing column")
        << Triangle({10, 10, 599, 400}, StudentFault::BaseColumnMissing) << 589
        << QStringList{"Passo 589 de 1371: X 599  Y 10   coluna 599, linha 469   verde", "base",
                       "antes deste passo falta a coluna X 598"};
    // The left side from (10, 10) to (14, 12), after the base's 9 pixels: 2·2 − 4 = 0, and the
    // routine's next pixel moves a row.
    QTest::newRow("the other pixel at a tie")
        << Triangle({10, 10, 18, 12}, StudentFault::TieTakesTheOther) << 10
        << QStringList{"Passo 10 de 19: X 10  Y 10   coluna 10, linha 469   verde",
                       "lado esquerdo (já no passo 1)", "Dx = 4, Dy = 2",
                       "p = 2·Dy − Dx = 2·2 − 4 = 0: a linha passa a meio: os dois pixels "
                       "servem; a regra fica na linha"};
    // The base's 630 pixels in the picture are its steps; the rule says nothing of them.
    QTest::newRow("a side a hundred thousand pixels out")
        << Triangle({10, 10, 60, 40}, StudentFault::BaseFarOut) << 1
        << QStringList{"Passo 1 de 692: X 10  Y 10   coluna 10, linha 469   verde", "base",
                       "base: mais de 32 768 pixels de comprido: não se confere"};
}

// F from the start of the replay stops at the step, and the readout's lines before the replay's
// pace are these.
void OutlineCheckTest::the_readout_says_it_at_the_step() {
    QFETCH(Case, drawn);
    QFETCH(int, step);
    QFETCH(QStringList, said);
    QVERIFY(Drawn(drawn.Figure, drawn.Points,
                  [&](TCanvas& Canvas) { drawn.Draw(Canvas, drawn.Points); }));
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    if (step > 1 && !said.last().startsWith("p = ")) {
        Press(Qt::Key_F);
    } else {
        for (int Position = View->Replay()->Position(); Position < step; ++Position) {
            Press(Qt::Key_Right);
        }
    }
    QCOMPARE(View->Replay()->Position(), step);
    const auto* Readout = View->findChild<QLabel*>(QStringLiteral("figuras-readout"));
    QVERIFY(Readout);
    QCOMPARE(Readout->text().split('\n').mid(0, said.size()), said);
}

// A million declarations before one pixel keep a few sides and a count, not a million.
void OutlineCheckTest::declarations_without_end_cost_what_is_drawn() {
    const ChangeRecord* Record = Drawn(1, {10, 10, 60, 40}, [](TCanvas& Canvas) {
        DrawStudentTriangle(Canvas, 10, 10, 60, 40, StudentFault::EndlessDeclarations);
    });
    QVERIFY(Record);
    QCOMPARE(Record->Sides().size(), ChangeRecord::MostSidesWithoutPixels + 2);
    QCOMPARE(Record->SidesLeftOut(), std::size_t{1000000} - ChangeRecord::MostSidesWithoutPixels);
    // The pixels are the last declaration's.
    QCOMPARE(Record->Sides()[ChangeRecord::MostSidesWithoutPixels - 1].Count(), 51);
    QCOMPARE(Record->Sides()[0].Count(), 0);
}

// A side of one pixel for each of 100 columns: 30 lines, then how many more.
void OutlineCheckTest::the_box_shows_a_screenful_of_sides() {
    const ChangeRecord* Record = Drawn(-1, {}, [](TCanvas& Canvas) {
        for (int X = 0; X < 100; ++X) {
            Canvas.BeginSide({X, 10, X, 10}, "ponto");
            Canvas.SetPixel(X, 10, clRed);
        }
    });
    QVERIFY(Record);
    const StepSides Sides(*Record);
    const QStringList Lines = CheckReport(Sides, SideCheck(Sides)).split('\n');
    QCOMPARE(Lines.size(), 31);
    QCOMPARE(Lines[29], QString("ponto: certa (1 pixel)"));
    QCOMPARE(Lines[30], QString("e mais 70 lados"));
}

// Without a figure, the declared sides are the whole story, as before: the base alone is right.
void OutlineCheckTest::a_change_of_no_figure_is_checked_as_declared() {
    const ChangeRecord* Record = Drawn(-1, {}, [](TCanvas& Canvas) {
        DrawTrapezoidBaseOnly(Canvas, {10, 10, 60, 40, 50});
    });
    QVERIFY(Record);
    const StepSides Sides(*Record);
    const SideCheck Check(Sides);
    QCOMPARE(CheckReport(Sides, Check), QString("base: certa (51 pixels)"));
    QVERIFY(Check.AllRight());
}

// Drawn with the window, then the fields changed: the check holds the drawing to the points it
// was drawn from (the parallelogram's 50, 30, 500, 400 and 300), not to what the fields now say.
void OutlineCheckTest::the_check_keeps_the_points_the_command_drew_from() {
    DrawFigure(*Form, 3, FieldTexts{"50", "30", "500", "400", "300"});
    TypeInto(Form->EdX3, "200");
    TypeInto(Form->EdY2, "100");
    const ChangeRecord* Record = Form->Image1->Canvas->LastChange();
    QVERIFY(Record);
    QCOMPARE(Record->Figure(), (TFigureDrawn{3, {50, 30, 500, 400, 300}}));
    const StepSides Sides(*Record);
    QCOMPARE(CheckReport(Sides, SideCheck(Sides)),
             QString("base: certa (201 pixels)\ntopo: certa (201 pixels)\n"
                     "lado esquerdo: certa (370 pixels)\nlado direito: certa (370 pixels)"));
}

// A side 30 columns by 10 rows whose pixel at column 15 is left out: the step after it, at
// column 16, reads the textbook's value at column 16, not the one before it.
void OutlineCheckTest::the_value_after_a_gap_is_its_own_column_s() {
    const TextbookLine Line = Textbook(QPoint(10, 469), QPoint(40, 459));
    QVERIFY(Drawn(-1, {}, [&](TCanvas& Canvas) {
        Canvas.BeginSide({10, 469, 40, 459}, "lado");
        for (std::size_t K = 0; K < Line.Pixels.size(); ++K) {
            if (K != 5) {
                Canvas.SetPixel(Line.Pixels[K].x(), Line.Pixels[K].y(), clGreen);
            }
        }
    }));
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    Press(Qt::Key_F);
    QCOMPARE(View->Replay()->Position(), 6);
    const auto* Readout = View->findChild<QLabel*>(QStringLiteral("figuras-readout"));
    QVERIFY(Readout);
    const QStringList Lines = Readout->text().split('\n');
    QVERIFY2(Lines.contains("antes deste passo falta a coluna X 15"), qPrintable(Readout->text()));
    QVERIFY2(std::any_of(Lines.begin(), Lines.end(),
                         [&](const QString& Said) {
                             return Said.startsWith("p = " + Working(Line, 6) + " ");
                         }),
             qPrintable(Readout->text() + "\nexpected p = " + Working(Line, 6)));
}

void OutlineCheckTest::the_faults_after_the_first_are_counted_by_kind_data() {
    QTest::addColumn<QLine>("side");
    QTest::addColumn<QList<QPoint>>("pixels");
    QTest::addColumn<QString>("line");
    // An upright side from row 469 (Y 10) up to row 459 (Y 20), along column 10.
    const auto Upright = [](int LastRow, QList<QPoint> Off = {}) {
        QList<QPoint> Pixels;
        for (int Row = 469; Row >= LastRow; --Row) {
            Pixels << QPoint(10, Row);
        }
        for (const QPoint& Moved : Off) {
            Pixels[469 - Moved.y()] = Moved;
        }
        return Pixels;
    };
    // Rows 461 to 459 left out: Y 18, and two more.
    QTest::newRow("three rows missing") << QLine(10, 469, 10, 459) << Upright(462)
                                        << "lado: falta a linha Y 18 (faltam mais 2 linhas)";
    QTest::newRow("two rows missing") << QLine(10, 469, 10, 459) << Upright(461)
                                      << "lado: falta a linha Y 19 (falta mais 1 linha)";
    // Rows 467 and 465 a column off, a pixel away, and so without a pixel of the side.
    QTest::newRow("two pixels off")
        << QLine(10, 469, 10, 459) << Upright(459, {QPoint(11, 467), QPoint(11, 465)})
        << "lado: passo 3 (X 11, Y 12) a 1,0 pixel da linha ideal (e mais 1 pixel fora da linha "
           "ideal; faltam 2 linhas)";
    // A run along row 469 whose columns 18 to 20 are left out.
    QList<QPoint> Run;
    for (int X = 10; X <= 17; ++X) {
        Run << QPoint(X, 469);
    }
    QTest::newRow("three columns missing")
        << QLine(10, 469, 20, 469) << Run << "lado: falta a coluna X 18 (faltam mais 2 colunas)";
}

// figuras-conferir's line of a side: its first fault in full, the others counted by kind.
void OutlineCheckTest::the_faults_after_the_first_are_counted_by_kind() {
    QFETCH(QLine, side);
    QFETCH(QList<QPoint>, pixels);
    QFETCH(QString, line);
    const ChangeRecord* Record = Drawn(-1, {}, [&](TCanvas& Canvas) {
        Canvas.BeginSide({side.x1(), side.y1(), side.x2(), side.y2()}, "lado");
        for (const QPoint& Pixel : pixels) {
            Canvas.SetPixel(Pixel.x(), Pixel.y(), clGreen);
        }
    });
    QVERIFY(Record);
    const StepSides Sides(*Record);
    QCOMPARE(FaultLines(Sides, SideCheck(Sides)), QStringList{line});
}

QTEST_MAIN(OutlineCheckTest)
#include "OutlineCheckTest.moc"
