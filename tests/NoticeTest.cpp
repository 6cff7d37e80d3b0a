/*
 * Checks that four of the form's drawing routines write one fixed notice, each on its own row of
 * the picture. A table pairs each routine with its row, and the expected pixels come from writing
 * the same text on a separate canvas, so the comparison does not depend on how the font looks. The
 * tests then cover one notice alone, several kept together, and the last one left after clearing.
 * Every test starts with a newly shown window.
 */
#include "support/Gestures.h"
#include "support/PictureCheck.h"
#include "support/ShippedFigures.h"
#include "support/ShownWindow.h"
#include "window/Form1.h"

#include <QTest>

#include <functional>
#include <memory>

namespace {

const String Notice = "Não Implementado!!!...";

using Routine = std::function<void(TForm1&)>;

struct Figure {
    const char* Name;
    Routine Draw;
    int Row;
    int Index;
};

// Index is the number given to SKIP_UNLESS_SHIPPED. Rows go up by 20 with the index, and the table
// has no entry for 3, so none for row 170.
const Figure Figures[] = {
    {"Triangulo", [](TForm1& F) { F.DesenhaTriangulo(10, 20, 100, 200); }, 130, 1},
    {"Losango", [](TForm1& F) { F.DesenhaLosango(10, 20, 100, 200); }, 150, 2},
    {"Trapézio", [](TForm1& F) { F.DesenhaTrapezio(10, 20, 100, 200, 60); }, 190, 4},
    {"Divisa", [](TForm1& F) { F.DesenhaDivisa(10, 20, 100, 200, 50); }, 210, 5},
};

// The notice written alone at (230, Row) on a white picture, as every pixel should then be.
ExpectedPicture NoticeAlone(int Row) {
    TCanvas Reference(640, 480);
    Reference.TextOut(230, Row, Notice);
    ExpectedPicture Picture;
    for (int R = 0; R < 480; ++R) {
        for (int C = 0; C < 640; ++C) {
            // Only pixels that are not white are recorded; the comparison expects white wherever
            // the map has no entry.
            if (Reference.GetPixel(C, R) != clWhite) {
                Picture[{C, R}] = Reference.GetPixel(C, R);
            }
        }
    }
    return Picture;
}

} // namespace

class NoticeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        Form = ShowNewWindow();
        QVERIFY(Form);
    }
    void cleanup() { Form.reset(); }

    void a_line_of_text_fits_between_two_notices();
    void each_notice_is_written_on_its_row_data();
    void each_notice_is_written_on_its_row();
    void notices_accumulate_under_desenha_por_cima();
    void only_the_latest_shows_under_apaga_imagem();

private:
    std::unique_ptr<TForm1> Form;
};

void NoticeTest::a_line_of_text_fits_between_two_notices() {
    TCanvas* Picture = Form->Image1->Canvas;
    const int Height = Picture->TextHeight(Notice);
    // The closest rows are 20 apart, so a line of 20 starting at 130 ends at 149, just before the
    // next at 150. The accumulating test needs this: a taller line could cover part of its
    // neighbour.
    QVERIFY2(Height > 0 && Height <= 20, qPrintable(QString("line height %1").arg(Height)));
    // The whole notice lies inside the picture, right of the panel's side of it.
    QVERIFY(230 + Picture->TextWidth(Notice) <= 640);
}

void NoticeTest::each_notice_is_written_on_its_row_data() {
    QTest::addColumn<int>("figure");
    for (int I = 0; I < 4; ++I) {
        QTest::newRow(Figures[I].Name) << I;
    }
}

void NoticeTest::each_notice_is_written_on_its_row() {
    QFETCH(int, figure);
    const Figure& F = Figures[figure];
    SKIP_UNLESS_SHIPPED(F.Index);
    F.Draw(*Form);
    const ExpectedPicture Expected = NoticeAlone(F.Row);
    QVERIFY(!Expected.empty());
    const std::string Differences = PictureDifferences(*Form->Image1->Canvas, Expected);
    QVERIFY2(Differences.empty(), Differences.c_str());
}

void NoticeTest::notices_accumulate_under_desenha_por_cima() {
    for (const Figure& F : Figures) {
        SKIP_UNLESS_SHIPPED(F.Index);
    }
    // A new window starts with this option on, so the test only confirms it and clicks nothing.
    QVERIFY(Form->RadioButton1->GetChecked());
    Form->DesenhaRectangulo(0, 0, 639, 479);
    ExpectedPicture Expected = LargestRectangle();
    for (const Figure& F : Figures) {
        F.Draw(*Form);
        // Each notice is written whole, over anything, and no later one covers it.
        for (const auto& Pixel : NoticeAlone(F.Row)) {
            Expected.insert(Pixel);
        }
    }
    Figures[0].Draw(*Form); // the same notice again lands exactly on itself
    const std::string Differences = PictureDifferences(*Form->Image1->Canvas, Expected);
    QVERIFY2(Differences.empty(), Differences.c_str());
}

void NoticeTest::only_the_latest_shows_under_apaga_imagem() {
    SKIP_UNLESS_SHIPPED(Figures[0].Index);
    SKIP_UNLESS_SHIPPED(Figures[3].Index);
    // With this option each drawing clears the picture first, so neither the rectangle nor the
    // notice at row 130 may be left, only the one at 210.
    ClickOption(Form->RadioButton2);
    QVERIFY(Form->RadioButton2->GetChecked());
    Form->DesenhaRectangulo(10, 20, 100, 200);
    Figures[0].Draw(*Form);
    Figures[3].Draw(*Form);
    const std::string Differences =
        PictureDifferences(*Form->Image1->Canvas, NoticeAlone(Figures[3].Row));
    QVERIFY2(Differences.empty(), Differences.c_str());
}

QTEST_MAIN(NoticeTest)
#include "NoticeTest.moc"
