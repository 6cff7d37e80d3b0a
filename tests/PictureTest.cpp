/*
 * Checks the form's picture through its canvas: its size and white start, the turning of user
 * heights into device rows, the clear button, the two drawing styles, and rectangles. Rectangles
 * are compared pixel by pixel and also by the number of pixel calls, taken as a difference because
 * the canvas keeps a running count. The last test counts repaints and so needs the window really
 * shown and the event loop running. A new window is made before each test and dropped after it.
 */
#include "support/Gestures.h"
#include "support/PictureCheck.h"
#include "support/ShownWindow.h"
#include "window/Form1.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

#include <memory>

class PictureTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void picture_is_640_by_480_and_starts_white();
    void user_points_map_to_device_rows_data();
    void user_points_map_to_device_rows();
    void clear_button_empties_the_picture_and_nothing_else_data();
    void clear_button_empties_the_picture_and_nothing_else();
    void style_clears_only_under_apaga_imagem_data();
    void style_clears_only_under_apaga_imagem();
    void rectangle_data();
    void rectangle();
    void largest_rectangle_costs_one_repaint();

private:
    // Asks the form each time, since init puts a new one in place for every test; it must not be
    // called while Form is empty.
    TCanvas* Picture() { return Form->Image1->Canvas; }
    std::unique_ptr<TForm1> Form;
};

void PictureTest::init() {
    Form = ShowNewWindow();
    // A failure here makes Qt Test leave out the test function, so no test goes on with a null
    // form.
    QVERIFY(Form);
}

void PictureTest::cleanup() { Form.reset(); }

void PictureTest::picture_is_640_by_480_and_starts_white() {
    QCOMPARE(Form->Image1->GetWidth(), 640);
    QCOMPARE(Form->Image1->GetHeight(), 480);
    QCOMPARE(Picture()->Width(), 640);
    QCOMPARE(Picture()->Height(), 480);
    const std::string Differences = PictureDifferences(*Picture(), {});
    QVERIFY2(Differences.empty(), Differences.c_str());
}

// User heights count up from the bottom and device rows down from the top, so row = 479 - y: 240
// gives 239.
void PictureTest::user_points_map_to_device_rows_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("row");
    QTest::newRow("bottom row") << 0 << 479;
    QTest::newRow("top row") << 479 << 0;
    QTest::newRow("middle") << 240 << 239;
}

void PictureTest::user_points_map_to_device_rows() {
    QFETCH(int, y);
    QFETCH(int, row);
    QCOMPARE(int(TForm1::LinhaDispositivo(static_cast<std::uint16_t>(y))), row);
}

void PictureTest::clear_button_empties_the_picture_and_nothing_else_data() {
    QTest::addColumn<bool>("apagaImagem");
    QTest::newRow("Desenha por Cima") << false;
    QTest::newRow("Apaga Imagem") << true;
}

void PictureTest::clear_button_empties_the_picture_and_nothing_else() {
    QFETCH(bool, apagaImagem);
    ClickOption(apagaImagem ? Form->RadioButton2 : Form->RadioButton1);
    QCOMPARE(Form->RadioButton2->GetChecked(), apagaImagem);
    Form->DesenhaRectangulo(10, 20, 100, 200);
    // Both texts are set to something a handler could not leave there by chance. "12abc" is no
    // whole number, so it would also show if the button read the field and wrote it back as one.
    Form->Mensagem->SetText("Figura \nDesenhada");
    Form->EdX1->SetText("12abc");

    QTest::mouseClick(Form->BitBtn1->Handle(), Qt::LeftButton);

    const std::string Differences = PictureDifferences(*Picture(), {});
    QVERIFY2(Differences.empty(), Differences.c_str());
    QCOMPARE(Form->Mensagem->GetText(), String("Figura \nDesenhada"));
    QCOMPARE(Form->EdX1->GetText(), String("12abc"));
    QCOMPARE(Form->RadioButton2->GetChecked(), apagaImagem);
}

void PictureTest::style_clears_only_under_apaga_imagem_data() {
    QTest::addColumn<bool>("apagaImagem");
    QTest::newRow("Desenha por Cima keeps the picture") << false;
    QTest::newRow("Apaga Imagem clears it") << true;
}

void PictureTest::style_clears_only_under_apaga_imagem() {
    QFETCH(bool, apagaImagem);
    ClickOption(apagaImagem ? Form->RadioButton2 : Form->RadioButton1);
    Form->DesenhaRectangulo(0, 0, 1, 1);
    Form->AplicaEstilo();
    ExpectedPicture Expected;
    // Under the clearing style the map stays empty, which expects a fully white picture.
    if (!apagaImagem) {
        Expect(Expected, {{0, 479}, {1, 478}}, clBlack);
        Expect(Expected, {{1, 479}, {0, 478}}, clRed);
    }
    const std::string Differences = PictureDifferences(*Picture(), Expected);
    QVERIFY2(Differences.empty(), Differences.c_str());
}

void PictureTest::rectangle_data() {
    QTest::addColumn<QList<int>>("points");
    QTest::addColumn<ExpectedPicture>("expected");
    QTest::addColumn<int>("pixelCalls");

    ExpectedPicture Smallest;
    Expect(Smallest, {{0, 479}, {1, 478}}, clBlack);
    Expect(Smallest, {{1, 479}, {0, 478}}, clRed);
    QTest::newRow("smallest, bottom-left") << QList<int>{0, 0, 1, 1} << Smallest << 10;

    // User heights 478 and 479 are rows 1 and 0, so this touches the last column and the top row.
    ExpectedPicture TopRight;
    Expect(TopRight, {{638, 1}, {639, 0}}, clBlack);
    Expect(TopRight, {{639, 1}, {638, 0}}, clRed);
    QTest::newRow("smallest, top-right") << QList<int>{638, 478, 639, 479} << TopRight << 10;

    ExpectedPicture Small;
    Expect(Small, {{11, 459}, {12, 459}, {13, 459}, {10, 457}, {11, 457}, {12, 457}}, clRed);
    Expect(Small, {{10, 458}, {13, 458}, {13, 459}}, clRed);
    // Black marks the two corners that were passed in: (10, 20) is row 479 - 20 = 459 and (13, 22)
    // is row 457. The rest of the outline is red, the other two corners included.
    Expect(Small, {{10, 459}, {13, 457}}, clBlack);
    QTest::newRow("small") << QList<int>{10, 20, 13, 22} << Small << 16;

    // The calls exceed the outline's pixels by 6 in each row here: the outline has 2 x (639 + 479)
    // = 2236 pixels and takes 2242 calls, as the small one has 10 and takes 16.
    QTest::newRow("largest, the picture's border")
        << QList<int>{0, 0, 639, 479} << LargestRectangle() << 2242;
}

void PictureTest::rectangle() {
    QFETCH(QList<int>, points);
    QFETCH(ExpectedPicture, expected);
    QFETCH(int, pixelCalls);
    const std::uint64_t CallsBefore = Picture()->PixelCalls();
    Form->DesenhaRectangulo(points[0], points[1], points[2], points[3]);
    QCOMPARE(Picture()->PixelCalls() - CallsBefore, std::uint64_t(pixelCalls));
    const std::string Differences = PictureDifferences(*Picture(), expected);
    QVERIFY2(Differences.empty(), Differences.c_str());
}

void PictureTest::largest_rectangle_costs_one_repaint() {
    // Let the first showing settle before counting.
    QTRY_VERIFY(Form->Image1->PaintCount() > 0);
    QTest::qWait(20);
    const int PaintsBefore = Form->Image1->PaintCount();

    // Drawn from an event's handler, as the program draws.
    CallEventHandler([this](TObject*) { Form->DesenhaRectangulo(0, 0, 639, 479); }, nullptr);
    QTRY_COMPARE(Form->Image1->PaintCount() - PaintsBefore, 1);
    // The check above passes as soon as the count reaches 1. Waiting and comparing again catches a
    // second repaint that arrives late.
    QTest::qWait(50);
    QCOMPARE(Form->Image1->PaintCount() - PaintsBefore, 1);

    // That repaint showed the new picture, so the next change is painted again.
    CallEventHandler([this](TObject*) { Form->DesenhaRectangulo(10, 20, 13, 22); }, nullptr);
    QTRY_COMPARE(Form->Image1->PaintCount() - PaintsBefore, 2);
}

QTEST_MAIN(PictureTest)
#include "PictureTest.moc"
