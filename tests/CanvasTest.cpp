/*
 * Checks the canvas by drawing on it and comparing the whole picture with what each test expects.
 * An expected picture lists only the pixels that are not white, so an empty one stands for an
 * all-white picture, and an empty difference text means the two agree. Drawing only marks the
 * canvas as changed: the handler given to SetOnChange runs later, when ReportChanges is called or
 * an event run by CallEventHandler ends. Each test makes its own canvas, but the application's
 * error handler is shared and has to be put back.
 */
#include "platform/Canvas.h"
#include "platform/Application.h"
#include "support/PictureCheck.h"

#include <QTest>

#include <cstdlib>

class CanvasTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void starts_white_and_ignores_points_outside();
    void fill_rect_is_clipped_to_the_picture();
    void flood_of_white_with_white_ends();
    void flood_stays_inside_a_closed_outline_data();
    void flood_stays_inside_a_closed_outline();
    void text_sits_on_an_opaque_box();
    void a_burst_of_changes_is_reported_once();
};

void CanvasTest::starts_white_and_ignores_points_outside() {
    TCanvas Canvas(640, 480);
    QCOMPARE(Canvas.Width(), 640);
    QCOMPARE(Canvas.Height(), 480);
    // The first four points lie one step past each edge, the last far beyond two of them.
    for (const auto& [X, Y] : {std::pair{-1, 0}, {0, -1}, {640, 0}, {0, 480}, {-70000, 70000}}) {
        Canvas.SetPixel(X, Y, clRed);
    }
    // Calls outside are counted among all the pixel calls as well as on their own.
    QCOMPARE(Canvas.PixelCalls(), 5u);
    QCOMPARE(Canvas.OutsidePixelCalls(), 5u);
    Canvas.SetPixel(639, 479, clRed);
    QCOMPARE(Canvas.OutsidePixelCalls(), 5u);
    // Putting white back lets the comparison below show that the five calls outside left no trace.
    Canvas.SetPixel(639, 479, clWhite);
    const std::string Differences = PictureDifferences(Canvas, {});
    QVERIFY2(Differences.empty(), Differences.c_str());
}

void CanvasTest::fill_rect_is_clipped_to_the_picture() {
    TCanvas Canvas(4, 3);
    Canvas.Brush.Color = clBlue;
    // Right and bottom are exclusive: columns 2 to 9 and rows -5 to 1, cut to a 4 by 3 picture,
    // leave columns 2 and 3 of rows 0 and 1.
    Canvas.FillRect(TRect(2, -5, 10, 2));
    ExpectedPicture Expected;
    Expect(Expected, {{2, 0}, {3, 0}, {2, 1}, {3, 1}}, clBlue);
    const std::string Differences = PictureDifferences(Canvas, Expected);
    QVERIFY2(Differences.empty(), Differences.c_str());
}

// White on white changes no pixel, whatever else the picture holds, and is reported as a change
// only when the starting pixel is white.
void CanvasTest::flood_of_white_with_white_ends() {
    TCanvas Canvas(640, 480);
    int Reports = 0;
    Canvas.SetOnChange([&Reports] { ++Reports; });
    // Filled pixels still have the colour being looked for, so a fill that stopped only when none
    // was left would never end.
    Canvas.FloodFill(0, 0, clWhite, fsSurface);
    TCanvas::ReportChanges();
    QCOMPARE(Reports, 1);
    std::string Differences = PictureDifferences(Canvas, {});
    QVERIFY2(Differences.empty(), Differences.c_str());

    ExpectedPicture Expected;
    for (int X = 0; X < 640; ++X) {
        Canvas.SetPixel(X, 200, clRed);
        Expected[{X, 200}] = clRed;
    }
    TCanvas::ReportChanges();
    QCOMPARE(Reports, 2);
    Canvas.FloodFill(5, 5, clWhite, fsSurface);
    TCanvas::ReportChanges();
    QCOMPARE(Reports, 3);
    // This point is on the red row, so a fill over white has nowhere to start and the count stays
    // at 3.
    Canvas.FloodFill(5, 200, clWhite, fsSurface);
    TCanvas::ReportChanges();
    QCOMPARE(Reports, 3);
    Differences = PictureDifferences(Canvas, Expected);
    QVERIFY2(Differences.empty(), Differences.c_str());
}

void CanvasTest::flood_stays_inside_a_closed_outline_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<TColor>("colour");
    // With fsSurface the colour is the one the fill spreads over, with fsBorder the one it stops
    // at; both must give the same picture.
    QTest::newRow("surface of white") << int(fsSurface) << clWhite;
    QTest::newRow("bounded by red") << int(fsBorder) << clRed;
}

// A diamond whose sides are diagonal steps: a fill that crossed corners would leak out of it.
void CanvasTest::flood_stays_inside_a_closed_outline() {
    QFETCH(int, style);
    QFETCH(TColor, colour);
    constexpr int CenterX = 320, CenterY = 240, Radius = 100;
    TCanvas Canvas(640, 480);
    ExpectedPicture Expected;
    for (int Y = CenterY - Radius; Y <= CenterY + Radius; ++Y) {
        for (int X = CenterX - Radius; X <= CenterX + Radius; ++X) {
            // Columns plus rows from the centre: (320, 140) and (321, 141) are both at 100, so
            // neighbours on the outline touch only at their corners.
            const int Distance = std::abs(X - CenterX) + std::abs(Y - CenterY);
            if (Distance == Radius) {
                Canvas.SetPixel(X, Y, clRed);
                Expected[{X, Y}] = clRed;
            } else if (Distance < Radius) {
                Expected[{X, Y}] = clBlue;
            }
        }
    }
    Canvas.Brush.Color = clBlue;
    Canvas.FloodFill(CenterX, CenterY, colour, static_cast<TFillStyle>(style));
    const std::string Differences = PictureDifferences(Canvas, Expected);
    QVERIFY2(Differences.empty(), Differences.c_str());
}

void CanvasTest::text_sits_on_an_opaque_box() {
    TCanvas Canvas(640, 480);
    Canvas.Brush.Color = clRed;
    // On a red ground, any pixel the text's box paints beyond its measured size shows up.
    Canvas.FillRect(TRect(0, 0, 640, 480));
    Canvas.Brush.Color = clWhite;
    const String Text = "Não Implementado!!!...";
    Canvas.TextOut(230, 130, Text);

    const TRect Box(230, 130, 230 + Canvas.TextWidth(Text), 130 + Canvas.TextHeight(Text));
    QVERIFY(Box.Width() > 0 && Box.Height() > 0);
    int Black = 0;
    for (int Row = 0; Row < 480; ++Row) {
        for (int Col = 0; Col < 640; ++Col) {
            const TColor Pixel = Canvas.GetPixel(Col, Row);
            const bool Inside =
                Col >= Box.Left && Col < Box.Right && Row >= Box.Top && Row < Box.Bottom;
            if (!Inside) {
                QVERIFY2(Pixel == clRed, qPrintable(QString("(%1, %2) outside").arg(Col).arg(Row)));
            } else {
                QVERIFY2(
                    Pixel == clWhite || Pixel == clBlack,
                    qPrintable(QString("(%1, %2) is 0x%3").arg(Col).arg(Row).arg(Pixel, 0, 16)));
                Black += Pixel == clBlack;
            }
        }
    }
    // A blank white box would pass the loop above; black pixels prove the text was drawn.
    QVERIFY(Black > 0);
}

// Changes are reported when the handler that made them ends, once for all of them; an event
// that sets no pixel inside the picture reports nothing; and an error is reported only after the
// changes made before it.
void CanvasTest::a_burst_of_changes_is_reported_once() {
    TCanvas Canvas(640, 480);
    int Reports = 0;
    Canvas.SetOnChange([&Reports] { ++Reports; });
    // No count can be -1, so a handler that never ran fails the check.
    int ReportsInside = -1;
    CallEventHandler(
        [&](TObject*) {
            for (int X = 0; X < 640; ++X) {
                Canvas.SetPixel(X, 0, clRed);
            }
            Canvas.FillRect(TRect(0, 0, 10, 10));
            ReportsInside = Reports;
        },
        nullptr);
    QCOMPARE(ReportsInside, 0);
    QCOMPARE(Reports, 1);

    CallEventHandler([&](TObject*) { Canvas.SetPixel(-1, 5, clRed); }, nullptr);
    CallEventHandler([&](TObject*) { (void)Canvas.GetPixel(1, 1); }, nullptr);
    QCOMPARE(Reports, 1);
    CallEventHandler([&](TObject*) { Canvas.SetPixel(1, 1, clRed); }, nullptr);
    QCOMPARE(Reports, 2);

    int ReportsAtError = -1;
    Application->OnException = [&](TObject*, const Exception&) { ReportsAtError = Reports; };
    CallEventHandler(
        [&](TObject*) {
            Canvas.FillRect(TRect(0, 0, 640, 480));
            throw EConvertError("erro");
        },
        nullptr);
    // The handler refers to this test's locals, so it is removed before the checks, which return
    // early when they fail.
    Application->OnException = nullptr;
    QCOMPARE(ReportsAtError, 3);
    QCOMPARE(Reports, 3);
}

QTEST_MAIN(CanvasTest)
#include "CanvasTest.moc"
