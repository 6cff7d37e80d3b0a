// On a screen of twice the density (run with QT_SCALE_FACTOR=2), the picture is shown crisp:
// each of its pixels is exactly a 2 x 2 block of screen pixels, with no smoothing.
#include "support/ShownWindow.h"

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <memory>

class HiDpiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void each_picture_pixel_is_a_sharp_two_by_two_block();
};

void HiDpiTest::each_picture_pixel_is_a_sharp_two_by_two_block() {
    const std::unique_ptr<TForm1> Form = ShowNewWindow();
    QVERIFY(Form);
    QWidget* Window = Form->Handle();
    QCOMPARE(Window->devicePixelRatio(), 2.0);

    // Straight runs, slanted sides, single marked pixels and text: every kind of pixel there is.
    Form->DesenhaRectangulo(50, 30, 500, 400);
    Form->DesenhaParalelogramo(0, 0, 639, 479, 7);
    Form->DesenhaTrapezio(10, 20, 100, 200, 60);

    // The picture painted as it is for the screen, in the screen's own pixels.
    const QImage Shown = Form->Image1->Handle()->grab().toImage();
    const TCanvas& Canvas = *Form->Image1->Canvas;
    QCOMPARE(Shown.size(), QSize(2 * Canvas.Width(), 2 * Canvas.Height()));
    int Differing = 0;
    QString First;
    for (int Y = 0; Y < 2 * Canvas.Height(); ++Y) {
        for (int X = 0; X < 2 * Canvas.Width(); ++X) {
            const QRgb Seen = Shown.pixel(X, Y) & 0xFFFFFF;
            const TColor Pixel = Canvas.GetPixel(X / 2, Y / 2);
            const QRgb Drawn = qRgb(Pixel & 0xFF, (Pixel >> 8) & 0xFF, (Pixel >> 16) & 0xFF);
            if (Seen != (Drawn & 0xFFFFFF) && Differing++ == 0) {
                First = QString("screen pixel (%1, %2) is %3, its picture pixel %4")
                            .arg(X)
                            .arg(Y)
                            .arg(Seen, 6, 16, QChar('0'))
                            .arg(Drawn & 0xFFFFFF, 6, 16, QChar('0'));
            }
        }
    }
    QVERIFY2(Differing == 0, qPrintable(QString::number(Differing) + " differ; " + First));
}

QTEST_MAIN(HiDpiTest)
#include "HiDpiTest.moc"
