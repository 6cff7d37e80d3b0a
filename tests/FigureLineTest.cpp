// The line that names, for the back of a room, the figure a change drew and the points its
// routine was given, as the fields held them.
#include "steps/FigureLine.h"

#include <QTest>

Q_DECLARE_METATYPE(TFigureDrawn)

class FigureLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void it_names_the_figure_and_its_points_data();
    void it_names_the_figure_and_its_points();
};

void FigureLineTest::it_names_the_figure_and_its_points_data() {
    QTest::addColumn<TFigureDrawn>("drawn");
    QTest::addColumn<QString>("line");
    // The four figures that take X3 say it; the two that take none do not, whatever it holds.
    QTest::newRow("the rectangle")
        << TFigureDrawn{0, {50, 30, 500, 400, 0}} << "Rectangulo · (50, 30) (500, 400)";
    QTest::newRow("the rectangle, an X3 in its field")
        << TFigureDrawn{0, {50, 30, 500, 400, 300}} << "Rectangulo · (50, 30) (500, 400)";
    QTest::newRow("the triangle") << TFigureDrawn{1, {10, 20, 100, 200, 0}}
                                  << "Triangulo · (10, 20) (100, 200)";
    QTest::newRow("the rhombus") << TFigureDrawn{2, {0, 0, 2, 2, 0}} << "Losango · (0, 0) (2, 2)";
    QTest::newRow("the parallelogram") << TFigureDrawn{3, {50, 30, 500, 400, 300}}
                                       << "Paralelogramo · (50, 30) (500, 400) · X3 300";
    QTest::newRow("the trapezoid")
        << TFigureDrawn{4, {0, 0, 3, 1, 2}} << "Trapézio · (0, 0) (3, 1) · X3 2";
    QTest::newRow("the chevron, at the picture's far corner")
        << TFigureDrawn{5, {637, 477, 639, 479, 638}} << "Divisa · (637, 477) (639, 479) · X3 638";
    // A change of no figure (a clear, an undo to before any command) names none.
    QTest::newRow("no figure") << TFigureDrawn{-1, {50, 30, 500, 400, 300}} << "";
    QTest::newRow("an index of none") << TFigureDrawn{6, {50, 30, 500, 400, 300}} << "";
}

void FigureLineTest::it_names_the_figure_and_its_points() {
    QFETCH(TFigureDrawn, drawn);
    QFETCH(QString, line);
    QCOMPARE(FigureLine(drawn), line);
}

QTEST_MAIN(FigureLineTest)
#include "FigureLineTest.moc"
