// Each figure's outline from its points, held against the definitions worked out here by hand
// (halves rounded down, either neighbour where a half is not whole), against the sides the
// shipped rectangle and parallelogram declare over every point set of figuras-conferir, and
// against what a side of no length or two corners at one point would be at each figure's
// smallest extents.
#include "app/PointSets.h"
#include "support/ShownWindow.h"

#include "platform/Application.h"
#include "steps/ChangeRecord.h"
#include "steps/FigureOutline.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using Ends = std::vector<std::array<int, 4>>;

Ends OutlineEnds(int Figure, const TFigurePoints& P, bool UpX = false, bool UpY = false) {
    const TFigureOutline& Outline = *OutlineOf(Figure);
    Ends All;
    for (int S = 0; S < Outline.SideCount; ++S) {
        const TOutlineEnds E = EndsOf(Outline.Sides[static_cast<std::size_t>(S)], P, UpX, UpY);
        All.push_back({E.X1, E.Y1, E.X2, E.Y2});
    }
    return All;
}

// The same side, whichever end comes first.
bool SameSide(std::array<int, 4> A, std::array<int, 4> B) {
    return A == B || A == std::array<int, 4>{B[2], B[3], B[0], B[1]};
}

} // namespace

Q_DECLARE_METATYPE(Ends)
Q_DECLARE_METATYPE(TFigurePoints)

class FigureOutlineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void each_outline_is_its_definition_data();
    void each_outline_is_its_definition();
    void the_shipped_figures_declare_their_outline_data();
    void the_shipped_figures_declare_their_outline();
    void no_outline_meets_itself_at_its_smallest();
    void a_half_that_is_not_whole_is_either_neighbour();
    void the_readme_and_the_guide_show_the_table_data();
    void the_readme_and_the_guide_show_the_table();
};

void FigureOutlineTest::each_outline_is_its_definition_data() {
    QTest::addColumn<int>("figure");
    QTest::addColumn<TFigurePoints>("points");
    QTest::addColumn<Ends>("ends");
    // The ends, in the person's coordinates, as the definitions give them.
    QTest::newRow("Rectangulo") << 0 << TFigurePoints{10, 20, 100, 200, 0}
                                << Ends{{10, 20, 100, 20}, {10, 200, 100, 200},
                                        {10, 20, 10, 200}, {100, 20, 100, 200},
                                        {10, 20, 10, 20},  {100, 200, 100, 200}};
    // M = (10 + 60) / 2 = 35.
    QTest::newRow("Triangulo") << 1 << TFigurePoints{10, 10, 60, 40, 0}
                               << Ends{{10, 10, 60, 10}, {10, 10, 35, 40}, {60, 10, 35, 40}};
    // M = 35, H = (10 + 40) / 2 = 25: bottom, right, top and left corners.
    QTest::newRow("Losango") << 2 << TFigurePoints{10, 10, 60, 40, 0}
                             << Ends{{35, 10, 60, 25},
                                     {60, 25, 35, 40},
                                     {35, 40, 10, 25},
                                     {10, 25, 35, 10}};
    // The lower-right corner at 10 + 60 − 35 = 35.
    QTest::newRow("Paralelogramo")
        << 3 << TFigurePoints{10, 10, 60, 40, 35}
        << Ends{{10, 10, 35, 10}, {35, 40, 60, 40}, {10, 10, 35, 40}, {35, 10, 60, 40}};
    // The top from 10 + 60 − 50 = 20 to 50.
    QTest::newRow("Trapézio") << 4 << TFigurePoints{10, 10, 60, 40, 50}
                              << Ends{{10, 10, 60, 10},
                                      {20, 40, 50, 40},
                                      {10, 10, 20, 40},
                                      {60, 10, 50, 40}};
    // The tip at (60, 25), the notch at (10 + 60 − 50, 25) = (20, 25).
    QTest::newRow("Divisa") << 5 << TFigurePoints{10, 10, 60, 40, 50}
                            << Ends{{10, 40, 50, 40}, {10, 10, 50, 10}, {60, 25, 50, 40},
                                    {60, 25, 50, 10}, {20, 25, 10, 40}, {20, 25, 10, 10}};
}

void FigureOutlineTest::each_outline_is_its_definition() {
    QFETCH(int, figure);
    QFETCH(TFigurePoints, points);
    QFETCH(Ends, ends);
    QCOMPARE(OutlineEnds(figure, points), ends);
}

void FigureOutlineTest::the_shipped_figures_declare_their_outline_data() {
    QTest::addColumn<int>("figure");
    QTest::newRow("Rectangulo") << 0;
    QTest::newRow("Paralelogramo") << 3;
}

// Side for side, in the outline's order, over figuras-conferir's point sets.
void FigureOutlineTest::the_shipped_figures_declare_their_outline() {
    QFETCH(int, figure);
    const std::unique_ptr<TForm1> Form = ShowNewWindow();
    QVERIFY(Form);
    for (const PointSet& P : PointSetsFor(figure)) {
        CallEventHandler([&](TObject*) { Form->LimpaImagem(); }, nullptr);
        CallEventHandler(
            [&](TObject*) {
                if (figure == 3) {
                    Form->DesenhaParalelogramo(P[0], P[1], P[2], P[3], P[4]);
                } else {
                    Form->DesenhaRectangulo(P[0], P[1], P[2], P[3]);
                }
            },
            nullptr);
        const ChangeRecord* Record = Form->Image1->Canvas->LastChange();
        QVERIFY(Record);
        const Ends Outline = OutlineEnds(figure, {P[0], P[1], P[2], P[3], P[4]});
        QCOMPARE(Record->Sides().size(), Outline.size());
        for (std::size_t S = 0; S < Outline.size(); ++S) {
            const TSide& Declared = Record->Sides()[S].Side;
            QVERIFY2(SameSide({Declared.X1, 479 - Declared.Y1, Declared.X2, 479 - Declared.Y2},
                              Outline[S]),
                     qPrintable(QString::fromStdString(Describe(figure, P)) +
                                QString(": side %1").arg(S)));
        }
    }
}

// Every side but a mark has a length, and corners of different definitions are different
// points, with either neighbour of each half, at the smallest extents each figure accepts.
void FigureOutlineTest::no_outline_meets_itself_at_its_smallest() {
    for (int Figure = 0; Figure < FigureCount; ++Figure) {
        const TFigureOutline& Outline = *OutlineOf(Figure);
        const TAcceptedPoints& A = Outline.Accepted;
        const int X2 = A.MinWidth, Y2 = A.MinHeight;
        const int From = !A.Point3 ? 0 : A.RightOfMiddle ? X2 / 2 + 1 : 1;
        for (int X3 = From; X3 <= (A.Point3 ? X2 - 1 : 0); ++X3) {
            for (const bool UpX : {false, true}) {
                for (const bool UpY : {false, true}) {
                    const Ends Sides = OutlineEnds(Figure, {0, 0, X2, Y2, X3}, UpX, UpY);
                    std::set<std::pair<int, int>> Points;
                    int Marks = 0;
                    for (std::size_t S = 0; S < Sides.size(); ++S) {
                        const auto& [SX1, SY1, SX2, SY2] = Sides[S];
                        const bool Mark = Outline.Sides[S].Mark;
                        Marks += Mark ? 1 : 0;
                        QVERIFY2((SX1 == SX2 && SY1 == SY2) == Mark,
                                 qPrintable(QString("%1, side %2").arg(Outline.Figure).arg(S)));
                        Points.insert({SX1, SY1});
                        Points.insert({SX2, SY2});
                    }
                    // A closed outline of N sides has N corners; a mark is at one of them.
                    QCOMPARE(static_cast<int>(Points.size()),
                             static_cast<int>(Sides.size()) - Marks);
                }
            }
        }
    }
}

// (10 + 61) / 2 = 35.5: the apex at column 35 or 36; a whole half has one value.
void FigureOutlineTest::a_half_that_is_not_whole_is_either_neighbour() {
    const TFigureOutline& Triangle = *OutlineOf(1);
    QVERIFY(HalvesColumn(Triangle, {10, 10, 61, 40, 0}));
    QVERIFY(!HalvesRow(Triangle, {10, 10, 61, 41, 0}));
    QCOMPARE(OutlineEnds(1, {10, 10, 61, 40, 0})[1], (std::array<int, 4>{10, 10, 35, 40}));
    QCOMPARE(OutlineEnds(1, {10, 10, 61, 40, 0}, true)[1], (std::array<int, 4>{10, 10, 36, 40}));
    QCOMPARE(OutlineEnds(1, {10, 10, 60, 40, 0}, true)[1], (std::array<int, 4>{10, 10, 35, 40}));
    // H = (10 + 41) / 2 = 25.5: the rhombus's side corners on row 25 or 26.
    const TFigureOutline& Rhombus = *OutlineOf(2);
    QVERIFY(HalvesRow(Rhombus, {10, 10, 60, 41, 0}));
    QCOMPARE(OutlineEnds(2, {10, 10, 60, 41, 0}, false, true)[0],
             (std::array<int, 4>{35, 10, 60, 26}));
}

void FigureOutlineTest::the_readme_and_the_guide_show_the_table_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("README") << "README.md";
    QTest::newRow("the guide") << "docs/exercicio.md";
}

// Each figure's row of the document's table of outlines is the table's own formulas.
void FigureOutlineTest::the_readme_and_the_guide_show_the_table() {
    QFETCH(QString, file);
    QFile Document(QStringLiteral(FIGURAS_SOURCE_DIR "/") + file);
    if (!Document.exists()) {
        QSKIP("The source tree is not where the test was built (under Wine)");
    }
    QVERIFY(Document.open(QIODevice::ReadOnly));
    const QStringList Lines = QString::fromUtf8(Document.readAll()).split('\n');
    for (int Figure = 0; Figure < FigureCount; ++Figure) {
        const TFigureOutline& Outline = *OutlineOf(Figure);
        const QString Row = QString("| %1 | %2 |")
                                .arg(QString::fromUtf8(Outline.Figure),
                                     QString::fromStdString(OutlineFormulas(Outline)));
        QVERIFY2(Lines.contains(Row), qPrintable(file + ": no row " + Row));
    }
}

QTEST_MAIN(FigureOutlineTest)
#include "FigureOutlineTest.moc"
