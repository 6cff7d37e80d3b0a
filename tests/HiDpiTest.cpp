// On a screen of higher density (run with QT_SCALE_FACTOR=2, and 1.5), the picture is shown crisp:
// each of its pixels is a square of the most whole screen pixels that fit (2 x 2, and 1 x 1 with
// the picture centred), with no smoothing, and magnified by the view's factors from there.
#include "support/Gestures.h"
#include "support/ShownWindow.h"
#include "support/ViewCheck.h"

#include "view/PictureView.h"

#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>

class HiDpiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void each_picture_pixel_is_a_sharp_square_of_whole_screen_pixels();
};

void HiDpiTest::each_picture_pixel_is_a_sharp_square_of_whole_screen_pixels() {
    const std::unique_ptr<TForm1> Form = ShowNewWindow();
    QVERIFY(Form);
    const double Ratio = Form->Handle()->devicePixelRatioF();
    QVERIFY(Ratio > 1.0);

    // Straight runs, slanted sides, single marked pixels and text: every kind of pixel there is.
    Form->DesenhaRectangulo(50, 30, 500, 400);
    Form->DesenhaParalelogramo(0, 0, 639, 479, 7);
    Form->DesenhaTrapezio(10, 20, 100, 200, 60);

    PictureView* View = ViewOf(Form->Image1);
    const int Whole = static_cast<int>(std::floor(Ratio));
    QCOMPARE(View->CellSize(), Whole);
    // Where the whole pixels do not fill the control, the picture is centred in it.
    const int Spare = static_cast<int>(std::lround(640 * Ratio)) - 640 * Whole;
    QCOMPARE(View->Origin().x(), -Spare / 2);
    for (const int Notches : {0, 1, 3}) { // 1x, 2x, 8x with the grid
        Wheel(View, QPoint(100, 79), Notches);
        QCOMPARE(View->CellSize(), Whole << Notches);
        const QString Differences = ViewDifferences(Form->Image1);
        QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
        Wheel(View, QPoint(100, 79), -Notches);
    }
}

QTEST_MAIN(HiDpiTest)
#include "HiDpiTest.moc"
